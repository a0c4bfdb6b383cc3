// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

/// What stopped a load or a display. The description is a sentence for the user, in UTF-8.
struct LoadFailure {
    enum class Kind {
        OpenFailed,      ///< the report cannot be opened or read
        IndexOutOfRange, ///< a slot past the end of a table: the item table, the user list
        InvalidArgument, ///< a path item whose path length comes out negative
        NoSuchRow,       ///< a grid row beyond the last one
        Changing,        ///< the report changed across its read: it is being written
    };

    Kind kind;
    std::string description;
};
