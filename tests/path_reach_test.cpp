// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// How an entry's path stands to a folder asked about, by the rules Windows reads paths by.

#include "path_reach.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* entry;
    const char* asked;
    PathReach reach;
};

// "\xC9" and "\xE9" are "É" and "é" in the report's code page, "\x8A" and "\x9A" "Š" and "š".
constexpr Case kCases[] = {
    {"C:\\ftp", "C:\\ftp", PathReach::Same},
    {"C:\\ftp", "C:\\ftp\\pub", PathReach::Above},
    {"C:\\ftp", "C:\\ftp\\pub\\upload", PathReach::Above},
    {"C:\\ftp\\pub", "C:\\ftp", PathReach::None}, // deeper down
    {"C:\\ftp", "C:\\ftpx", PathReach::None},     // a name, not a prefix
    {"C:\\ftpx", "C:\\ftp", PathReach::None},
    {"C:\\ftp", "D:\\ftp", PathReach::None}, // the drive is part of the path
    {"C:\\ftp\\pub", "C:\\ftp\\pu", PathReach::None},
    // Case, in the report's code page too.
    {"c:\\FTP\\Pub", "C:\\ftp\\pub", PathReach::Same},
    {"C:\\Caf\xC9", "c:\\caf\xE9\\x", PathReach::Above},
    {"C:\\\x8A", "C:\\\x9A", PathReach::Same},
    {"C:\\caf\xE9", "C:\\cafe", PathReach::None}, // an accent is not folded away
    // Either separator, doubled and trailing ones, and `.`.
    {"C:/ftp/pub", "C:\\ftp\\pub", PathReach::Same},
    {"C:\\ftp\\", "C:\\ftp\\pub", PathReach::Above},
    {"C:\\ftp\\\\pub\\", "C:\\ftp/pub//", PathReach::Same},
    {"C:\\.\\ftp\\.\\pub", "C:\\ftp\\pub", PathReach::Same},
    // `..` climbs one folder, never above the drive or share.
    {"C:\\ftp\\old\\..\\pub", "C:\\ftp\\pub", PathReach::Same},
    {"C:\\..\\..\\ftp", "C:\\ftp", PathReach::Same},
    {"\\\\srv\\share\\..\\x", "\\\\srv\\share\\x", PathReach::Same},
    // A relative path's leading `..` stays: it matches only the same path.
    {"..\\ftp", "ftp", PathReach::None},
    {"..\\ftp", "..\\ftp\\pub", PathReach::Above},
    {"..\\a\\..\\..\\b", "..\\..\\b", PathReach::Same},
    // A bare drive is its root; `C:ftp` reads as `C:\ftp`.
    {"C:", "C:\\ftp", PathReach::Above},
    {"C:\\", "C:", PathReach::Same},
    {"c:", "C:\\", PathReach::Same},
    {"C:", "D:\\ftp", PathReach::None},
    {"C:ftp", "C:\\ftp\\pub", PathReach::Above},
    // A share is the root of its paths; `\\server` alone holds its shares.
    {"\\\\server\\share", "\\\\server\\share\\pub", PathReach::Above},
    {"//SERVER/Share/", "\\\\server\\share", PathReach::Same},
    {"\\\\server\\share", "\\\\server\\sharex", PathReach::None},
    {"\\\\server\\share", "\\\\other\\share", PathReach::None},
    {"\\\\server", "\\\\server\\share\\pub", PathReach::Above},
    {"\\\\server\\share", "\\server\\share", PathReach::None}, // a folder on the current drive
    {"\\\\server\\share", "C:\\server\\share", PathReach::None},
    // A leading separator: the current drive's root, which is no drive named.
    {"\\ftp", "\\ftp\\pub", PathReach::Above},
    {"\\", "\\ftp", PathReach::Above},
    {"\\ftp", "C:\\ftp", PathReach::None},
    {"/home/alice", "/home/alice/docs", PathReach::Above},
    // Relative paths compare as they stand.
    {"ftp", "ftp\\pub", PathReach::Above},
    {"ftp", "C:\\ftp", PathReach::None},
    // Blanks in front and at a name's end, and dots at its end, are dropped; others count.
    {"C:\\ftp ", "C:\\ftp\\pub", PathReach::Above},
    {" C:\\ftp", "C:\\ftp", PathReach::Same},
    {"C:\\ftp \\pub", "C:\\ftp\\pub", PathReach::Same},
    {"C:\\ftp.", "C:\\ftp", PathReach::Same},
    {"C:\\ftp\\...", "C:\\ftp", PathReach::Same},
    {"C:\\old share", "C:\\old share", PathReach::Same},
    {"C:\\old share", "C:\\oldshare", PathReach::None},
    {"C:\\ ftp", "C:\\ftp", PathReach::None},
    {"C:\\ftp\t", "C:\\ftp", PathReach::None}, // a tab is no blank to Windows
    // An empty path names no folder: neither reaches nor is reached.
    {"", "C:\\ftp", PathReach::None},
    {"C:\\ftp", "", PathReach::None},
    {"", "", PathReach::None},
    {"  .", "", PathReach::None},
};

// Each case both ways: the entry compared as it is read, and both paths cut first.
TEST(ReachOf, TheWindowsRules) {
    for (const Case& c : kCases) {
        EXPECT_EQ(ReachOf(c.entry, c.asked), c.reach)
            << "entry \"" << c.entry << "\", asked \"" << c.asked << "\"";
        PathParts entry;
        PathParts asked;
        CutPath(c.entry, entry);
        CutPath(c.asked, asked);
        EXPECT_EQ(ReachOf(entry, asked), c.reach)
            << "cut: entry \"" << c.entry << "\", asked \"" << c.asked << "\"";
        std::size_t depth = 99;
        if (ReachOf(c.entry, asked, depth) != PathReach::None) {
            EXPECT_EQ(depth, entry.names.size()) << c.entry;
        }
    }
}

// What a path is cut into: the deepest names the closest entry, so its count matters.
TEST(CutPath, NamesAndRoot) {
    struct Cut {
        const char* path;
        PathParts::Root root;
        std::vector<std::string_view> names;
    };
    const Cut cuts[] = {
        {"C:\\ftp\\pub\\", PathParts::Root::Drive, {"C:", "ftp", "pub"}},
        {"\\\\srv\\share\\pub", PathParts::Root::Share, {"srv", "share", "pub"}},
        {"\\\\\\ftp", PathParts::Root::Separator, {"ftp"}}, // three: no server named
        {"/a/./b/../c", PathParts::Root::Separator, {"a", "c"}},
        {"ftp\\pub. \\x", PathParts::Root::Relative, {"ftp", "pub", "x"}},
        {"", PathParts::Root::Relative, {}},
    };
    PathParts parts;
    parts.names = {"left over from before"};
    for (const Cut& cut : cuts) {
        CutPath(cut.path, parts);
        EXPECT_EQ(parts.root, cut.root) << cut.path;
        EXPECT_EQ(parts.names, cut.names) << cut.path;
    }
}

} // namespace
