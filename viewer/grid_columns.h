// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "path_entry.h"
#include "user_grid.h"

#include <array>

// Window measures are in twips, a twentieth of a point: 15 to a pixel at 96 dots per inch.
constexpr int Pixels(int twips) {
    return twips / 15;
}

inline constexpr int kClientWidth = 12060;
inline constexpr int kClientHeight = 7620;
inline constexpr int kLabelHeight = 255;
inline constexpr int kTitleTop = 360;
constexpr int RowTop(int row) {
    return 600 + 240 * row;
}

enum class TextColour { Light, Orange, Red };

// One column of the grid: its labels, its title and where it stands. Every column but the
// level and the path shows one right of an entry as a mark.
struct GridColumn {
    const char* name; // the object name of its labels, "LabelPath_3" for row 3
    UserGrid::Column UserGrid::*labels;
    const char* title;
    int titleIndex; // into LabelTitle
    int left;
    int width;
    TextColour colour;
    EntryFlag flag; // null for the level and the path
};

inline constexpr std::array<GridColumn, 12> kGridColumns{{
    {"LabelLevel", &UserGrid::LabelLevel, "Level", 11, 60, 915, TextColour::Light, nullptr},
    {"LabelPath", &UserGrid::LabelPath, "Path", 0, 960, 3135, TextColour::Light, nullptr},
    {"LabelRoot", &UserGrid::LabelRoot, "Root?", 1, 4080, 675, TextColour::Light, &PathEntry::Root},
    {"LabelHome", &UserGrid::LabelHome, "Home?", 2, 4740, 735, TextColour::Light, &PathEntry::Home},
    {"LabelCreate", &UserGrid::LabelCreate, "Create Dirs?", 3, 5460, 855, TextColour::Orange,
     &PathEntry::Create},
    {"LabelRemove", &UserGrid::LabelRemove, "Remove Dirs?", 4, 6300, 1035, TextColour::Red,
     &PathEntry::Remove},
    {"LabelRead", &UserGrid::LabelRead, "Read Files?", 5, 7320, 675, TextColour::Light,
     &PathEntry::Read},
    {"LabelWrite", &UserGrid::LabelWrite, "Write Files?", 6, 7980, 735, TextColour::Orange,
     &PathEntry::Write},
    {"LabelDelete", &UserGrid::LabelDelete, "Del Files?", 7, 8700, 615, TextColour::Red,
     &PathEntry::Delete},
    {"LabelList", &UserGrid::LabelList, "List?", 8, 9300, 615, TextColour::Light, &PathEntry::List},
    {"LabelExecute", &UserGrid::LabelExecute, "Execute?", 9, 9900, 975, TextColour::Red,
     &PathEntry::Execute},
    {"LabelRecurse", &UserGrid::LabelRecurse, "Recursive?", 10, 10860, 1155, TextColour::Light,
     &PathEntry::Recurse},
}};
