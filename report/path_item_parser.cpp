#include "path_item_parser.h"

#include <cstddef>

namespace {

// A path item's "[" belongs at the third character, behind a two-character flag field of
// blanks, "R" and "H". The loader drops leading blanks, so "[1] /pub: Read" arrives without its
// two and "H[1] /pub: Read" without one. Rather than copying the item to put them back, count
// how many are missing and shift every position by that much.
std::size_t MissingBlanks(std::string_view item) {
    if (item.starts_with('['))
        return 2;
    if (item.starts_with("H[") || item.starts_with("R["))
        return 1;
    return 0;
}

// Sets each right whose keyword stands anywhere in the rights text, in one pass over it: at
// each character only the keywords that begin with it are compared.
void ReadRights(std::string_view rights, PathEntry& entry) {
    struct Keyword {
        std::string_view text;
        bool PathEntry::*right;
    };
    static constexpr Keyword kByFirst[][2] = {
        {{"Create", &PathEntry::Create}, {}},
        {{"Delete", &PathEntry::Delete}, {}},
        {{"Execute", &PathEntry::Execute}, {}},
        {{"List", &PathEntry::List}, {}},
        {{"Read", &PathEntry::Read}, {"Remove", &PathEntry::Remove}},
        {{"Write", &PathEntry::Write}, {}},
        {{"+ Applies for subdirs", &PathEntry::Recurse}, {}},
    };
    auto candidates = [](char c) -> const Keyword* {
        switch (c) {
        case 'C': return kByFirst[0];
        case 'D': return kByFirst[1];
        case 'E': return kByFirst[2];
        case 'L': return kByFirst[3];
        case 'R': return kByFirst[4];
        case 'W': return kByFirst[5];
        case '+': return kByFirst[6];
        default: return nullptr;
        }
    };
    entry.Create = entry.Delete = entry.Execute = entry.List = entry.Read = entry.Remove =
        entry.Write = entry.Recurse = false;
    for (std::size_t i = 0; i < rights.size(); ++i) {
        const Keyword* keywords = candidates(rights[i]);
        if (keywords == nullptr)
            continue;
        const std::string_view rest = rights.substr(i);
        for (const Keyword* k = keywords; k != keywords + 2 && k->right != nullptr; ++k)
            if (rest.starts_with(k->text))
                entry.*k->right = true;
    }
}

LoadFailure NoPath(std::string_view item) {
    // A report line can be megabytes long; the message box needs only enough to find it.
    constexpr std::size_t kShown = 80;
    std::string shown(item.substr(0, kShown));
    if (item.size() > kShown)
        shown += "...";
    return {LoadFailure::Kind::InvalidArgument,
            "The report holds a path item without a path: \"" + shown +
                "\" has no \":\" after its level."};
}

} // namespace

std::expected<void, LoadFailure> ParsePathItem(std::string_view item, PathEntry& entry,
                                               std::string& path) {
    const std::size_t missing = MissingBlanks(item);

    const std::size_t levelEnd = item.find(']');
    if (levelEnd == std::string_view::npos)
        return {}; // not a failure: the user simply gets a blank row

    // The level runs from the character after "[" to the first "]". Only an item that is no path
    // item at all can have its "]" in front of that.
    const std::size_t levelBegin = 3 - missing;
    if (levelEnd < levelBegin)
        return std::unexpected(NoPath(item));
    entry.Level.assign(item.substr(levelBegin, levelEnd - levelBegin));

    // The path ends at the last ":", not the first: a server on Windows names its paths with a
    // drive letter, and the rights text never holds a colon. One separator character after "]"
    // is skipped unread.
    const std::size_t pathEnd = item.rfind(':');
    const std::size_t pathBegin = levelEnd + 2;
    if (pathEnd == std::string_view::npos || pathEnd < pathBegin)
        return std::unexpected(NoPath(item));
    path.assign(item.substr(pathBegin, pathEnd - pathBegin));

    ReadRights(item.substr(pathEnd + 1), entry);

    // The flag field is the first two characters once the missing blanks are back in front.
    const std::string_view flags = item.substr(0, 2 - missing);
    if (flags.contains('R'))
        entry.Root = true;
    if (flags.contains('H'))
        entry.Home = true;
    return {};
}
