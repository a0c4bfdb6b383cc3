// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

/// A path cut into the names Windows reads in it, each a view into the path: first its root's
/// (the drive "C:", or a share's server and share name), then its folders. What does not name
/// a folder is left out: separators, `.`, a `..` with the folder before it, and the blanks and
/// dots a name ends in.
struct PathParts {
    enum class Root : unsigned char {
        Relative,  ///< "ftp\pub", and an empty path
        Separator, ///< "\ftp\pub": on whatever drive is current
        Drive,     ///< "C:\ftp\pub", and "C:ftp" alike
        Share,     ///< "\\server\share\pub"
    };
    Root root = Root::Relative;
    std::vector<std::string_view> names;
};

/// Cuts `path` into `into`, reusing its room. The rules, as Windows reads a path:
/// - `\` and `/` both separate names; doubled and trailing separators change nothing;
/// - a letter and a colon at the start are a drive, part of the path (`C:` is not `D:`); a
///   bare drive is that drive's root, and `C:ftp` reads as `C:\ftp`, as a server's settings
///   mean no current folder;
/// - two separators and a name at the start are a share: `\\server\share` is the root of the
///   paths under it, and a `..` never climbs above it, nor above a drive;
/// - `.` is the folder itself and `..` the one above it;
/// - blanks in front of the path, and blanks and dots at the end of a name are dropped, as
///   Windows drops them and no folder on it can be named so (`C:\ftp ` is `C:\ftp`);
///   blanks anywhere else are part of the name.
void CutPath(std::string_view path, PathParts& into);

/// Whether `parts` name a folder at all: an empty path, or one of blanks, dots and `.` alone,
/// names none (and the path view then lists every path); `\` alone is the current drive's root.
bool NamesFolder(const PathParts& parts);

/// How an entry's folder stands to the folder asked about.
enum class PathReach {
    None,  ///< elsewhere, or deeper down
    Same,  ///< the very folder
    Above, ///< a folder that holds it, at any depth
};

/// How `entry` stands to `asked`, comparing names in any case by the report's code page. An
/// empty path (or one of blanks, dots and `.` alone) names no folder and so stands to none;
/// `\` alone is the current drive's root. Whether an entry above reaches the folder is for its
/// "Recursive?" mark to say.
PathReach ReachOf(const PathParts& entry, const PathParts& asked);

/// ReachOf for an entry's path as it is written, against a path cut once: what the table of
/// who reaches a folder asks of every entry, comparing names as it reads them. `depth` is set
/// to the number of names in `entry` when it reaches `asked`.
PathReach ReachOf(std::string_view entry, const PathParts& asked, std::size_t& depth);

/// ReachOf two paths as they are written.
PathReach ReachOf(std::string_view entry, std::string_view asked);
