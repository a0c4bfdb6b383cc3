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

} // namespace

void CutPath(std::string_view path, PathParts& into) {
    into.names.clear();
    const std::size_t start = path.find_first_not_of(' ');
    path.remove_prefix(start == std::string_view::npos ? path.size() : start);
    // The names of the root, which no `..` climbs above.
    std::size_t rootNames = 0;
    if (path.size() >= 2 && IsLetter(path[0]) && path[1] == ':') {
        into.root = PathParts::Root::Drive;
        into.names.push_back(path.substr(0, 2));
        path.remove_prefix(2);
        rootNames = 1;
    } else if (path.size() >= 3 && IsSeparator(path[0]) && IsSeparator(path[1]) &&
               !IsSeparator(path[2])) {
        into.root = PathParts::Root::Share;
        path.remove_prefix(2);
        // The server and the share, if named: a bare `\\server` holds every share of it.
        for (int part = 0; part < 2 && !path.empty(); ++part)
            if (const std::string_view name = DropTrailing(TakeName(path), " ."); !name.empty())
                into.names.push_back(name);
        rootNames = into.names.size();
    } else {
        into.root = !path.empty() && IsSeparator(path[0]) ? PathParts::Root::Separator
                                                          : PathParts::Root::Relative;
    }
    while (!path.empty()) {
        const std::string_view name = DropTrailing(TakeName(path), " ");
        if (name.empty() || name == ".")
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
        if (const std::string_view kept = DropTrailing(name, " ."); !kept.empty())
            into.names.push_back(kept);
    }
}

PathReach ReachOf(const PathParts& entry, const PathParts& asked) {
    const auto namesFolder = [](const PathParts& parts) {
        return !parts.names.empty() || parts.root == PathParts::Root::Separator;
    };
    if (entry.root != asked.root || !namesFolder(entry) || !namesFolder(asked) ||
        entry.names.size() > asked.names.size())
        return PathReach::None;
    for (std::size_t i = 0; i < entry.names.size(); ++i)
        if (!SameName(entry.names[i], asked.names[i]))
            return PathReach::None;
    return entry.names.size() == asked.names.size() ? PathReach::Same : PathReach::Above;
}

PathReach ReachOf(std::string_view entry, std::string_view asked) {
    PathParts entryParts;
    PathParts askedParts;
    CutPath(entry, entryParts);
    CutPath(asked, askedParts);
    return ReachOf(entryParts, askedParts);
}
