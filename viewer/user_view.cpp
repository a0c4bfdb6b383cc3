// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "user_view.h"

#include "code_page_text.h"
#include "grid_columns.h"
#include "row_marks.h"
#include "user_list.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTextDocument>
#include <array>
#include <string>

namespace {

// The mark for a right that is granted.
const QString kMark = QString(QChar(0x00A4));

// Report text as shown in a cell. No cell shows more than a few dozen characters, but laying
// out a text costs time for all of it, and a report line may be megabytes long: beyond this
// length the text is cut, and its tooltip ends in an ellipsis.
constexpr std::size_t kLongestShown = 1000;

QString CellText(std::string_view bytes) {
    if (bytes.size() <= kLongestShown)
        return FromWindows1252(bytes);
    return FromWindows1252(bytes.substr(0, kLongestShown)) + QChar(0x2026);
}

} // namespace

QString ShownReportText(std::string_view bytes) {
    return CellText(bytes);
}

void SetCellText(QLabel* cell, const QString& text) {
    cell->setText(text);
    // Measuring shapes the text, which costs more than setting it; a text short enough to fit
    // even in the font's widest characters needs no measuring.
    const QFontMetrics metrics = cell->fontMetrics();
    const int room = cell->contentsRect().width();
    const bool clipped =
        text.size() * metrics.maxWidth() > room && metrics.horizontalAdvance(text) > room;
    // A text too wide for its cell keeps its beginning in sight, and shows whole as a tooltip.
    // Tooltips guess at markup, so the text goes in escaped.
    cell->setAlignment(clipped ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    if (clipped)
        cell->setToolTip(
            QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped()));
    else if (!cell->toolTip().isEmpty())
        cell->setToolTip(QString());
}

namespace {

// What a screen reader says for a cell of each column: a mark cell, granted and not, or a
// text cell, its column's title before the text.
struct ReaderNames {
    std::array<QString, kGridColumns.size()> granted, notGranted;
    std::array<QString, kGridColumns.size()> titled; // "Path: %1", for the text columns
};
const ReaderNames& ReaderNamesOfColumns() {
    static const ReaderNames names = [] {
        ReaderNames made;
        for (std::size_t c = 0; c < kGridColumns.size(); ++c) {
            const QString title = QString::fromLatin1(kGridColumns[c].title);
            made.granted[c] = title + QStringLiteral(" granted");
            made.notGranted[c] = title + QStringLiteral(" not granted");
            made.titled[c] = title + QStringLiteral(": %1");
        }
        return made;
    }();
    return names;
}

// Qt tells a screen reader of every name and description set, changed or not: these only set
// what changed, so that a step tells a reader of the cells it changed alone.
void SetReaderName(QLabel* cell, const QString& name) {
    if (cell->accessibleName() != name)
        cell->setAccessibleName(name);
}
void SetReaderDescription(QLabel* cell, const QString& description) {
    if (cell->accessibleDescription() != description)
        cell->setAccessibleDescription(description);
}

// Writes rows 1 to 28 once each: an entry's texts and marks, or empty past the last entry (all
// of them without a user). Every cell of an entry is named for a screen reader with its
// column, and a mark cell with whether the right is granted, as a reader would read the mark
// as "currency sign"; the cells of a marked row are described by why it is marked. The rows
// past the last entry are hidden, so that a reader does not walk them: shown once filled,
// hidden before they are emptied.
void ShowRows(UserGrid& grid, const UserRecord* user) {
    const int entries = user != nullptr ? EntryCount(*user) : 0;
    const ReaderNames& names = ReaderNamesOfColumns();
    for (int k = 1; k < UserGrid::kRows; ++k) {
        const auto row = static_cast<std::size_t>(k);
        const PathEntry* entry = k <= entries ? &user->Entries[row] : nullptr;
        const QString marks = entry == nullptr ? QString() : RowMarkWords(grid, k);
        for (std::size_t c = 0; c < kGridColumns.size(); ++c) {
            const GridColumn& column = kGridColumns[c];
            QLabel* cell = (grid.*column.labels)[row];
            if (entry == nullptr && !cell->isHidden())
                cell->hide();
            if (column.flag == nullptr) {
                const bool level = column.labels == &UserGrid::LabelLevel;
                const QString text = entry == nullptr ? QString()
                                     : level          ? CellText(entry->Level)
                                                      : CellText(user->Paths[row]);
                SetCellText(cell, text);
                SetReaderName(cell, entry == nullptr ? QString() : names.titled[c].arg(text));
            } else {
                const bool granted = entry && entry->*column.flag;
                cell->setText(granted ? kMark : QString());
                SetReaderName(cell, entry == nullptr ? QString()
                                    : granted        ? names.granted[c]
                                                     : names.notGranted[c]);
            }
            SetReaderDescription(cell, marks);
            if (entry != nullptr && cell->isHidden())
                cell->show();
        }
    }
}

// Says on the user name where the view stands, how many of its paths the grid shows when it
// cannot show them all, and how to move: as its tooltip (after the whole name, when the name
// is cut) and as its description for a screen reader.
void ShowPosition(UserGrid& grid, int entries) {
    constexpr int rows = UserGrid::kRows - 1;
    grid.CutNote =
        entries > rows ? QStringLiteral("%1 of %2 paths shown").arg(rows).arg(entries) : QString();
    QLabel* name = grid.LabelUser;
    const QString notes =
        grid.ReportNotes.isEmpty() ? QString() : grid.ReportNotes.join(QStringLiteral(". ")) + '.';
    const QString position =
        UserCount() == 0
            ? notes
            : QStringLiteral("User %1 of %2. %3%4%5Click or press Space for the next user, "
                             "Backspace for the one before, or type the first letters of a name.")
                  .arg(QString::number(grid.CurrentUser), QString::number(UserCount()),
                       grid.FindNote.isEmpty() ? QString() : grid.FindNote + QLatin1Char(' '),
                       grid.CutNote.isEmpty() ? QString() : grid.CutNote + QStringLiteral(". "),
                       notes.isEmpty() ? QString() : notes + QLatin1Char(' '));
    SetReaderDescription(name, position);
    if (position.isEmpty())
        return;
    // The find note quotes what was typed, which a tooltip might take for markup.
    const QString cut = name->toolTip(); // the whole name, when it does not fit
    if (cut.isEmpty() && !Qt::mightBeRichText(position))
        name->setToolTip(position);
    else
        name->setToolTip(cut + QStringLiteral("<p>%1</p>").arg(position.toHtmlEscaped()));
}

} // namespace

std::expected<void, LoadFailure> ShowUser(UserGrid& grid) {
    auto found = FindUser(grid.CurrentUser);
    if (!found)
        return std::unexpected(std::move(found.error()));
    const UserRecord& user = **found;
    const int entries = EntryCount(user);
    SetCellText(grid.LabelUser, CellText(user.Name));
    ShowPosition(grid, entries);
    ShowRows(grid, &user);
    if (entries >= UserGrid::kRows)
        return std::unexpected(
            LoadFailure{LoadFailure::Kind::NoSuchRow,
                        // One pass over all three: a name holding "%2" stays as it is.
                        QStringLiteral("User %1 has %2 paths, but the window has rows for the "
                                       "first %3 only.")
                            .arg(CellText(user.Name), QString::number(entries),
                                 QString::number(UserGrid::kRows - 1))
                            .toStdString()});
    return {};
}

void ShowNoUser(UserGrid& grid) {
    SetCellText(grid.LabelUser, QString());
    ShowRows(grid, nullptr);
    ShowPosition(grid, 0);
}
