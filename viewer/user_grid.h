// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

class QLabel;

// The labels that show one user, and which user that is: the name of the user on show above a
// title row over twelve columns of 29 rows each. Row 0 of every column stays empty under the
// titles; rows 1 to 28 show a user's entries 1 to 28. The window owns the labels; this record
// only points at them, so that showing a user needs nothing of the window.
struct UserGrid {
    static constexpr int kRows = 29;
    using Column = std::array<QLabel*, kRows>;

    QLabel* LabelUser = nullptr;
    std::array<QLabel*, 13> LabelTitle{}; // 0 to 11 over the columns, 12 reads "User:"
    Column LabelLevel{}, LabelPath{}, LabelRoot{}, LabelHome{}, LabelCreate{}, LabelRemove{},
        LabelRead{}, LabelWrite{}, LabelDelete{}, LabelList{}, LabelExecute{}, LabelRecurse{};

    // The number of the user on show; 1 at start and never reset by loading.
    std::int16_t CurrentUser = 1;

    // "28 of 35 paths shown" while the user on show has more paths than the grid has rows,
    // else empty: the window shows it beside the name.
    QString CutNote;

    // What the window tells of the report itself, beside the name after the cut note and in
    // the name's tooltip and description: that it waits for the report to be written, that it
    // shows an older read, what the last reload changed. Each a sentence without its stop.
    QStringList ReportNotes;

    // Which match of a search the user on show is, while the window marks its matching rows,
    // else empty: the name's tooltip and description tell it.
    QString FindNote;

    // A mark on a row: who made it, and the words that tell a screen reader why the row bears
    // it. A search frames its matching rows, and so does the path view its entry (one frame,
    // one at a time); a reload marks the rows it changed.
    struct RowMark {
        enum class Kind { Frame, Change };
        Kind kind;
        QString words;
    };
    // The marks on rows 1 to 28 (row_marks.h); the rows' cells carry them as their description.
    std::array<std::vector<RowMark>, kRows> RowMarks{};
};
