// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "path_copy.h"

#include "copy_writers.h"
#include "path_columns.h"
#include "user_copy.h"

#include <QLocale>

namespace {

using namespace copy_out;
using namespace path_columns;

// The line both forms of the copy begin with, so that pasted rows tell which question they answer.
QString AskedLine(const QString& asked) {
    return asked.isEmpty() ? QStringLiteral("Every path of every user")
                           : QStringLiteral("Who reaches: %1").arg(asked);
}

// Rows whose user the list no longer holds (the report read again since) are left out.
template <typename Out>
void WriteText(const QString& asked, std::span<const PathRow> rows, Out& out) {
    out.Typed(AskedLine(asked));
    // The first separator ends the line of the path asked about; the later ones are the tabs
    // between titles, with none left over at the end.
    const char* between = "\n";
    for (int column = 0; column < kCount; ++column) {
        out.Ascii(between);
        out.Typed(Title(column));
        between = "\t";
    }
    out.Ascii("\n");
    for (const PathRow& row : rows) {
        const UserRecord* user = UserOf(row);
        // The rows hold numbers of users and entries, not the records, so each is looked up again
        // before anything of it is written.
        if (user == nullptr)
            continue;
        const auto k = static_cast<std::size_t>(row.entry);
        out.OneCell(user->Name);
        for (const GridColumn& column : kGridColumns) {
            out.Ascii("\t");
            // A grid column without a flag is text, the level or the path. A right that is not
            // granted writes nothing after its tab, so the cells behind it keep their columns.
            if (column.flag == nullptr)
                out.OneCell(GridText(column, *user, k));
            else if (user->Entries[k].*column.flag)
                out.Mark();
        }
        out.Ascii("\t");
        WriteOthers(*user, row, out, &Out::OneCell);
        out.Ascii("\n");
    }
}

// Leaves out the same rows and writes the same cells in the same order as WriteText, so that both
// forms paste as one table. Report text and typed text go through the escaping writers here; a
// change to the columns has to be made in both.
template <typename Out>
void WriteHtml(const QString& asked, std::span<const PathRow> rows, Out& out) {
    out.Ascii("<p>");
    out.EscapedTyped(AskedLine(asked));
    out.Ascii("</p>\n<table>\n<tr>");
    for (int column = 0; column < kCount; ++column) {
        out.Ascii("<th>");
        out.EscapedTyped(Title(column));
        out.Ascii("</th>");
    }
    out.Ascii("</tr>\n");
    for (const PathRow& row : rows) {
        const UserRecord* user = UserOf(row);
        if (user == nullptr)
            continue;
        const auto k = static_cast<std::size_t>(row.entry);
        out.Ascii("<tr><td>");
        out.Escaped(user->Name);
        out.Ascii("</td>");
        for (const GridColumn& column : kGridColumns) {
            out.Ascii("<td>");
            if (column.flag == nullptr)
                out.Escaped(GridText(column, *user, k));
            else if (user->Entries[k].*column.flag)
                out.Mark();
            // Closed for an empty cell too, or the rest of the row would move one column to the
            // left.
            out.Ascii("</td>");
        }
        out.Ascii("<td>");
        WriteOthers(*user, row, out, &Out::Escaped);
        out.Ascii("</td></tr>\n");
    }
    out.Ascii("</table>\n");
}

} // namespace

std::expected<CopiedRows, LoadFailure> CopyPathRows(const QString& asked,
                                                    std::span<const PathRow> rows) {
    // The lambdas take any writer, so one body serves whichever kinds CountThenCopy hands them.
    // They change nothing but `out`, so running one again gives the same text.
    return CountThenCopy([&](auto& out) { WriteText(asked, rows, out); },
                         [&](auto& out) { WriteHtml(asked, rows, out); },
                         QStringLiteral("These rows are too many to copy"), QStringLiteral("they"));
}
