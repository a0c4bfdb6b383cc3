// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "grid_columns.h"
#include "path_table.h"
#include "user_list.h"

#include <QString>
#include <string_view>

// The columns of the path view: the user's name, then the grid's twelve with their titles and
// marks (the level, the path and the rights of the closest entry), then the user's other
// entries that reach the folder.
namespace path_columns {

inline constexpr int kUser = 0;
inline constexpr int kFirstGrid = 1;
inline constexpr int kOthers = kFirstGrid + static_cast<int>(kGridColumns.size());
inline constexpr int kCount = kOthers + 1;

inline constexpr const char* kUserTitle = "User";
inline constexpr const char* kOthersTitle = "Also reached through";

// The grid's column that column `column` shows, or null for the name and the others.
inline const GridColumn* GridColumnAt(int column) {
    return column >= kFirstGrid && column < kOthers
               ? &kGridColumns[static_cast<std::size_t>(column - kFirstGrid)]
               : nullptr;
}

inline QString Title(int column) {
    if (const GridColumn* grid = GridColumnAt(column))
        return QString::fromLatin1(grid->title);
    return QString::fromLatin1(column == kUser ? kUserTitle : kOthersTitle);
}

// The report text of a text column of the grid for entry `k` of `user`.
inline std::string_view GridText(const GridColumn& column, const UserRecord& user, std::size_t k) {
    return column.labels == &UserGrid::LabelLevel ? user.Entries[k].Level : user.Paths[k];
}

// The user of a row, if the list still holds it and its entries.
inline const UserRecord* UserOf(const PathRow& row) {
    const auto user = FindUser(row.user);
    if (!user || row.entry < 1 || row.entry > EntryCount(**user))
        return nullptr;
    for (const std::int16_t other : row.others)
        if (other < 1 || other > EntryCount(**user))
            return nullptr;
    return *user;
}

// The others of a row as one cell, closest first: "C:\ftp (level 2); C:\ (level 1)", written
// through a copy's writer (copy_writers.h) with `text` for the report's text, so that the view
// and its copies say the same.
template <typename Out>
void WriteOthers(const UserRecord& user, const PathRow& row, Out& out,
                 void (Out::*text)(std::string_view)) {
    const char* between = "";
    for (const std::int16_t other : row.others) {
        const auto k = static_cast<std::size_t>(other);
        out.Ascii(between);
        (out.*text)(user.Paths[k]);
        out.Ascii(" (level ");
        (out.*text)(user.Entries[k].Level);
        out.Ascii(")");
        between = "; ";
    }
}

} // namespace path_columns
