// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

/// The access level and rights of one path assigned to a user. A new entry is all false. The
/// flags are bits, and the level and the path are where they stand in the texts the user list
/// keeps rather than views, so that an entry with its path takes 16 bytes; LevelOf and PathOf
/// in user_list.h read them.
struct PathEntry {
    bool Create : 1 = false;
    bool Delete : 1 = false;
    bool Execute : 1 = false;
    bool List : 1 = false;
    bool Read : 1 = false;
    bool Remove : 1 = false;
    bool Write : 1 = false;
    bool Recurse : 1 = false; ///< the rights apply to subdirectories too
    bool Root : 1 = false;
    bool Home : 1 = false;
    /// The level and the path lie where 32-bit offsets into the report cannot reach them (a
    /// caller's text, or beyond 4 GiB); LevelAt is then their slot in the list's views.
    bool Aside : 1 = false;
    std::uint32_t LevelAt = 0; ///< where the level begins in the report's bytes
    std::uint32_t LevelSize = 0;
    std::uint32_t PathSize = 0; ///< the path begins two bytes behind the level's end

    bool operator==(const PathEntry&) const = default;
};

/// Reads one flag of an entry: a bit-field cannot be named by a member pointer.
using EntryFlag = bool (*)(const PathEntry&);

namespace entry_flag {
inline constexpr EntryFlag Create = [](const PathEntry& e) -> bool { return e.Create; };
inline constexpr EntryFlag Delete = [](const PathEntry& e) -> bool { return e.Delete; };
inline constexpr EntryFlag Execute = [](const PathEntry& e) -> bool { return e.Execute; };
inline constexpr EntryFlag List = [](const PathEntry& e) -> bool { return e.List; };
inline constexpr EntryFlag Read = [](const PathEntry& e) -> bool { return e.Read; };
inline constexpr EntryFlag Remove = [](const PathEntry& e) -> bool { return e.Remove; };
inline constexpr EntryFlag Write = [](const PathEntry& e) -> bool { return e.Write; };
inline constexpr EntryFlag Recurse = [](const PathEntry& e) -> bool { return e.Recurse; };
inline constexpr EntryFlag Root = [](const PathEntry& e) -> bool { return e.Root; };
inline constexpr EntryFlag Home = [](const PathEntry& e) -> bool { return e.Home; };
} // namespace entry_flag

static_assert(sizeof(PathEntry) == 16);
