// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

/// The access level and rights of one path assigned to a user. A new entry is all false.
struct PathEntry {
    bool Create = false;
    bool Delete = false;
    bool Execute = false;
    bool List = false;
    bool Read = false;
    bool Remove = false;
    bool Write = false;
    bool Recurse = false; ///< the rights apply to subdirectories too
    bool Root = false;
    bool Home = false;
    std::string Level;

    bool operator==(const PathEntry&) const = default;
};
