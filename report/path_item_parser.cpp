// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "path_item_parser.h"

#include "code_page.h"

#include <cstddef>
#include <cstring>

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

template <std::size_t N> bool StandsAt(const char* p, const char* end, const char (&keyword)[N]) {
    return static_cast<std::size_t>(end - p) >= N - 1 && std::memcmp(p, keyword, N - 1) == 0;
}

// Sets each right to whether its keyword stands anywhere in the rights text, in one pass: each
// keyword is compared only where its first character stands, with its length known to the
// compiler, so the pass costs little more than reading the text once.
void ReadRights(std::string_view rights, PathEntry& entry) {
    entry.Create = entry.Delete = entry.Execute = entry.List = entry.Read = entry.Remove =
        entry.Write = entry.Recurse = false;
    const char* const end = rights.data() + rights.size();
    for (const char* p = rights.data(); p != end; ++p) {
        switch (*p) {
        case 'C':
            entry.Create = entry.Create || StandsAt(p, end, "Create");
            break;
        case 'D':
            entry.Delete = entry.Delete || StandsAt(p, end, "Delete");
            break;
        case 'E':
            entry.Execute = entry.Execute || StandsAt(p, end, "Execute");
            break;
        case 'L':
            entry.List = entry.List || StandsAt(p, end, "List");
            break;
        case 'R':
            entry.Read = entry.Read || StandsAt(p, end, "Read");
            entry.Remove = entry.Remove || StandsAt(p, end, "Remove");
            break;
        case 'W':
            entry.Write = entry.Write || StandsAt(p, end, "Write");
            break;
        case '+':
            entry.Recurse = entry.Recurse || StandsAt(p, end, "+ Applies for subdirs");
            break;
        default:
            break;
        }
    }
}

// What is wrong with a path item that has no path: no ":" behind its level at all, or one
// right behind the "]", with no room for a path in between.
enum class Missing { Colon, Room };

LoadFailure NoPath(std::string_view item, Missing missing) {
    // A report line can be megabytes long; the message box needs only enough to find it.
    constexpr std::size_t kShown = 80;
    std::string shown = Windows1252ToUtf8(item.substr(0, kShown));
    if (item.size() > kShown)
        shown += "...";
    return {LoadFailure::Kind::InvalidArgument,
            "The report holds a path item without a path: \"" + shown +
                (missing == Missing::Colon
                     ? "\" has no \":\" after its level."
                     : "\" leaves no room for a path between its level and its \":\".")};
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
        return std::unexpected(NoPath(item, Missing::Colon));
    entry.Level.assign(item.substr(levelBegin, levelEnd - levelBegin));

    // The path ends at the last ":", not the first: a server on Windows names its paths with a
    // drive letter, and the rights text never holds a colon. One separator character after "]"
    // is skipped unread.
    const std::size_t pathEnd = item.rfind(':');
    const std::size_t pathBegin = levelEnd + 2;
    if (pathEnd == std::string_view::npos || pathEnd < levelEnd)
        return std::unexpected(NoPath(item, Missing::Colon));
    if (pathEnd < pathBegin)
        return std::unexpected(NoPath(item, Missing::Room));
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
