// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "form_main.h"
#include "path_entry.h"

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
    FormMain::Column FormMain::*labels;
    const char* title;
    int titleIndex; // into LabelTitle
    int left;
    int width;
    TextColour colour;
    bool PathEntry::*flag; // null for the level and the path
};

inline constexpr std::array<GridColumn, 12> kGridColumns{{
    {"LabelLevel", &FormMain::LabelLevel, "Level", 11, 60, 915, TextColour::Light, nullptr},
    {"LabelPath", &FormMain::LabelPath, "Path", 0, 960, 3135, TextColour::Light, nullptr},
    {"LabelRoot", &FormMain::LabelRoot, "Root?", 1, 4080, 675, TextColour::Light, &PathEntry::Root},
    {"LabelHome", &FormMain::LabelHome, "Home?", 2, 4740, 735, TextColour::Light, &PathEntry::Home},
    {"LabelCreate", &FormMain::LabelCreate, "Create Dirs?", 3, 5460, 855, TextColour::Orange,
     &PathEntry::Create},
    {"LabelRemove", &FormMain::LabelRemove, "Remove Dirs?", 4, 6300, 1035, TextColour::Red,
     &PathEntry::Remove},
    {"LabelRead", &FormMain::LabelRead, "Read Files?", 5, 7320, 675, TextColour::Light,
     &PathEntry::Read},
    {"LabelWrite", &FormMain::LabelWrite, "Write Files?", 6, 7980, 735, TextColour::Orange,
     &PathEntry::Write},
    {"LabelDelete", &FormMain::LabelDelete, "Del Files?", 7, 8700, 615, TextColour::Red,
     &PathEntry::Delete},
    {"LabelList", &FormMain::LabelList, "List?", 8, 9300, 615, TextColour::Light, &PathEntry::List},
    {"LabelExecute", &FormMain::LabelExecute, "Execute?", 9, 9900, 975, TextColour::Red,
     &PathEntry::Execute},
    {"LabelRecurse", &FormMain::LabelRecurse, "Recursive?", 10, 10860, 1155, TextColour::Light,
     &PathEntry::Recurse},
}};
