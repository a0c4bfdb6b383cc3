// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "path_reach.h"

#include "code_page_folding.h"

#include <cstddef>

namespace {

constexpr bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

constexpr bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The name that starts `rest`, taken off it with the separator after it.
std::string_view TakeName(std::string_view& rest) {
    std::size_t end = 0;
    while (end < rest.size() && !IsSeparator(rest[end]))
        ++end;
    const std::string_view name = rest.substr(0, end);
    rest.remove_prefix(end < rest.size() ? end + 1 : end);
    return name;
}

std::string_view DropTrailing(std::string_view name, std::string_view dropped) {
    const std::size_t last = name.find_last_not_of(dropped);
    return last == std::string_view::npos ? std::string_view() : name.substr(0, last + 1);
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (FoldWindows1252(static_cast<unsigned char>(a[i])) !=
            FoldWindows1252(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Reads the root off the front of `path`, handing each of its names to `name`, and says which
// kind it is.
template <typename Name> PathParts::Root TakeRoot(std::string_view& path, Name&& name) {
    const std::size_t start = path.find_first_not_of(' ');
    path.remove_prefix(start == std::string_view::npos ? path.size() : start);
    if (path.size() >= 2 && IsLetter(path[0]) && path[1] == ':') {
        name(path.substr(0, 2));
        path.remove_prefix(2);
        return PathParts::Root::Drive;
    }
    if (path.size() >= 3 && IsSeparator(path[0]) && IsSeparator(path[1]) && !IsSeparator(path[2])) {
        path.remove_prefix(2);
        // The server and the share, if named: a bare `\\server` holds every share of it.
        for (int part = 0; part < 2 && !path.empty(); ++part)
            if (const std::string_view server = DropTrailing(TakeName(path), " ."); !server.empty())
                name(server);
        return PathParts::Root::Share;
    }
    return !path.empty() && IsSeparator(path[0]) ? PathParts::Root::Separator
                                                 : PathParts::Root::Relative;
}

// The next folder's name off the front of `path`, as it counts: "." for a `.` or a name of
// blanks and dots that Windows drops, else the name without its trailing blanks (and, but for
// "..", its trailing dots).
std::string_view TakeFolder(std::string_view& path) {
    const std::string_view name = DropTrailing(TakeName(path), " ");
    if (name == "..")
        return name;
    const std::string_view kept = DropTrailing(name, " .");
    return kept.empty() ? std::string_view(".") : kept;
}

} // namespace

void CutPath(std::string_view path, PathParts& into) {
    into.names.clear();
    into.root = TakeRoot(path, [&](std::string_view name) { into.names.push_back(name); });
    // The names of the root, which no `..` climbs above.
    const std::size_t rootNames = into.names.size();
    while (!path.empty()) {
        const std::string_view name = TakeFolder(path);
        if (name == ".")
            continue;
        if (name == "..") {
            if (into.names.size() > rootNames && into.names.back() != "..")
                into.names.pop_back();
            // A relative path's leading `..` leads out of what it is relative to, which no
            // other path here names: it stays, so that it matches only its like.
            else if (into.root == PathParts::Root::Relative)
                into.names.push_back(name);
            continue;
        }
        into.names.push_back(name);
    }
}

bool NamesFolder(const PathParts& parts) {
    return !parts.names.empty() || parts.root == PathParts::Root::Separator;
}

PathReach ReachOf(const PathParts& entry, const PathParts& asked) {
    if (entry.root != asked.root || !NamesFolder(entry) || !NamesFolder(asked) ||
        entry.names.size() > asked.names.size())
        return PathReach::None;
    for (std::size_t i = 0; i < entry.names.size(); ++i)
        if (!SameName(entry.names[i], asked.names[i]))
            return PathReach::None;
    return entry.names.size() == asked.names.size() ? PathReach::Same : PathReach::Above;
}

PathReach ReachOf(std::string_view entry, const PathParts& asked, std::size_t& depth) {
    // A `..` may climb back out of names that differ, so a path that may hold one is cut
    // whole; any other is compared name by name as it is read, and most differ early.
    if (entry.find("..") != std::string_view::npos) {
        PathParts parts;
        CutPath(entry, parts);
        depth = parts.names.size();
        return ReachOf(parts, asked);
    }
    if (!NamesFolder(asked))
        return PathReach::None;
    std::size_t at = 0; // the names of the entry so far, and of the asked path compared
    bool same = true;
    const auto compare = [&](std::string_view name) {
        same = same && at < asked.names.size() && SameName(name, asked.names[at]);
        ++at;
    };
    if (TakeRoot(entry, compare) != asked.root || !same)
        return PathReach::None;
    while (!entry.empty()) {
        const std::string_view name = TakeFolder(entry);
        if (name == ".")
            continue;
        compare(name);
        if (!same)
            return PathReach::None;
    }
    depth = at;
    if (at == 0 && asked.root != PathParts::Root::Separator)
        return PathReach::None; // the entry names no folder
    return at == asked.names.size() ? PathReach::Same : PathReach::Above;
}

PathReach ReachOf(std::string_view entry, std::string_view asked) {
    PathParts askedParts;
    CutPath(asked, askedParts);
    std::size_t depth = 0;
    return ReachOf(entry, askedParts, depth);
}
