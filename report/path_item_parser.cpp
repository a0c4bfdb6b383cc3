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

// Sets each right to whether its keyword stands anywhere in the rights text. Each search is a
// memchr for the keyword's first character and a compare where it stands.
void ReadRights(std::string_view rights, PathEntry& entry) {
    entry.Create = rights.contains("Create");
    entry.Delete = rights.contains("Delete");
    entry.Execute = rights.contains("Execute");
    entry.List = rights.contains("List");
    entry.Read = rights.contains("Read");
    entry.Remove = rights.contains("Remove");
    entry.Write = rights.contains("Write");
    entry.Recurse = rights.contains("+ Applies for subdirs");
}

// The last ":" at or after `from`, or npos. The rights text never holds a colon, so hopping from
// one colon to the next finds it in a search or two of memchr, however long the path.
std::size_t LastColon(std::string_view item, std::size_t from) {
    std::size_t last = std::string_view::npos;
    for (std::size_t at = item.find(':', from); at != std::string_view::npos;
         at = item.find(':', at + 1))
        last = at;
    return last;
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
                                               std::string_view& path) {
    const std::size_t missing = MissingBlanks(item);

    const std::size_t levelEnd = item.find(']');
    if (levelEnd == std::string_view::npos)
        return {}; // not a failure: the user simply gets a blank row

    // The level runs from the character after "[" to the first "]". Only an item that is no path
    // item at all can have its "]" in front of that.
    const std::size_t levelBegin = 3 - missing;
    if (levelEnd < levelBegin)
        return std::unexpected(NoPath(item, Missing::Colon));
    entry.Level = item.substr(levelBegin, levelEnd - levelBegin);

    // The path ends at the last ":", not the first: a server on Windows names its paths with a
    // drive letter, and the rights text never holds a colon. One separator character after "]"
    // is skipped unread.
    const std::size_t pathEnd = LastColon(item, levelEnd + 1);
    const std::size_t pathBegin = levelEnd + 2;
    if (pathEnd == std::string_view::npos)
        return std::unexpected(NoPath(item, Missing::Colon));
    if (pathEnd < pathBegin)
        return std::unexpected(NoPath(item, Missing::Room));
    path = item.substr(pathBegin, pathEnd - pathBegin);

    ReadRights(item.substr(pathEnd + 1), entry);

    // The flag field is the first two characters once the missing blanks are back in front.
    const std::string_view flags = item.substr(0, 2 - missing);
    if (flags.contains('R'))
        entry.Root = true;
    if (flags.contains('H'))
        entry.Home = true;
    return {};
}
