// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "path_table_model.h"

#include "code_page_text.h"
#include "copy_writers.h"
#include "path_columns.h"
#include "user_view.h"

#include <algorithm>

using namespace path_columns;

namespace {

// Tooltips guess at markup, so report text goes in escaped.
QString PlainToolTip(const QString& text) {
    // The escaping makes "a<b" read as typed instead of starting a tag, and the pre style keeps
    // runs of spaces and stops the text from wrapping.
    return QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped());
}

// The others as one text, cut as a cell's report text is (ShownReportText).
QString OthersText(const UserRecord& user, const PathRow& row) {
    QString text;
    copy_out::Append out{text};
    WriteOthers(user, row, out, &copy_out::Append::OneCell);
    constexpr qsizetype kLongestShown = 1000;
    // A text of 1000 characters stays whole; one of 1001 becomes its first 1000 and an ellipsis.
    // The tooltip is made from the cut text as well.
    return text.size() <= kLongestShown ? text : text.left(kLongestShown) + QChar(0x2026);
}

// Levels sort as numbers where they are ("2" before "10"), and before those that are not.
QString LevelKey(std::string_view level) {
    // The first character parts the two groups, "0" for numbers and "1" for the rest, and numbers
    // are padded to nine digits: "2" gives "0000000002" and "10" gives "0000000010". An empty
    // level or one of more than nine digits sorts as text, after the numbers.
    const bool number = !level.empty() && level.size() <= 9 &&
                        std::ranges::all_of(level, [](char c) { return c >= '0' && c <= '9'; });
    if (number)
        return QStringLiteral("0%1").arg(
            QString::fromLatin1(level.data(), static_cast<qsizetype>(level.size())), 9,
            QLatin1Char('0'));
    return QLatin1Char('1') + FromWindows1252(level).toCaseFolded();
}

} // namespace

void PathTableModel::SetRows(std::vector<PathRow> rows) {
    // The rows change between these two calls, so that views and the sorting proxy drop the
    // indexes they hold into the old ones.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int PathTableModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int PathTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kCount;
}

QVariant PathTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const PathRow& row = m_rows[static_cast<std::size_t>(index.row())];
    const UserRecord* user = UserOf(row);
    // Until SetRows brings new rows, a row whose user or entries are gone stays in the table with
    // blank cells.
    if (user == nullptr)
        return {};
    const auto k = static_cast<std::size_t>(row.entry);
    const int column = index.column();
    const GridColumn* grid = GridColumnAt(column);
    // Columns of rights are answered completely in this block. Below it, `grid` is either null,
    // for the name and the others, or a text column, which GridText relies on.
    if (grid != nullptr && grid->flag != nullptr) {
        const bool granted = user->Entries[k].*grid->flag;
        switch (role) {
        case Qt::DisplayRole:
            return granted ? QString(QChar(copy_out::kMark)) : QString();
        case Qt::AccessibleTextRole:
            return granted ? QStringLiteral("granted") : QStringLiteral("not granted");
        case SortRole:
            return granted ? 1 : 0;
        case Qt::TextAlignmentRole:
            return Qt::AlignCenter;
        default:
            return {};
        }
    }
    // A number, so that the proxy compares counts and not the text of the cell.
    if (column == kOthers && role == SortRole)
        return static_cast<int>(row.others.size());
    if (grid != nullptr && grid->labels == &UserGrid::LabelLevel && role == SortRole)
        return LevelKey(user->Entries[k].Level);
    // Views ask for many roles for a cell; the rest leave here before any text is built.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != SortRole)
        return {};
    const QString text = column == kUser     ? ShownReportText(user->Name)
                         : column == kOthers ? OthersText(*user, row)
                                             : ShownReportText(GridText(*grid, *user, k));
    // Case is folded for sorting alone; the cell keeps the report's own.
    if (role == SortRole)
        return text.toCaseFolded();
    if (role == Qt::ToolTipRole)
        return text.isEmpty() ? QVariant() : QVariant(PlainToolTip(text));
    return text;
}

QVariant PathTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && section >= 0 && section < kCount &&
        (role == Qt::DisplayRole || role == Qt::AccessibleTextRole))
        return Title(section);
    // Rows are numbered from 1 for whoever reads them.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return section + 1;
    return QAbstractTableModel::headerData(section, orientation, role);
}
