// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "user_copy.h"

#include "copy_writers.h"
#include "grid_columns.h"

#include <QLocale>
#include <string_view>

namespace {

using namespace copy_out;

// A cell's report text, as the window shows it; a right's column has none.
std::string_view CellText(const GridColumn& column, const UserRecord& user, std::size_t k) {
    // Asked only for columns without a flag: any such column other than the level one is taken for
    // the path, so a further text column needs a case of its own here.
    return column.labels == &UserGrid::LabelLevel ? user.Entries[k].Level : user.Paths[k];
}

template <typename Out> void WriteText(const UserRecord& user, Out& out) {
    out.OneCell(user.Name);
    // The first separator ends the name's line; from the second title on it is a tab, so the
    // header line does not start with one.
    const char* between = "\n";
    for (const GridColumn& column : kGridColumns) {
        out.Ascii(between);
        out.Ascii(column.title);
        between = "\t";
    }
    out.Ascii("\n");
    const auto count = static_cast<std::size_t>(EntryCount(user));
    // Entries count from 1, and the grid's 28 rows set no limit here: 35 entries give 35 lines,
    // none gives the header alone.
    for (std::size_t k = 1; k <= count; ++k) {
        between = "";
        for (const GridColumn& column : kGridColumns) {
            // The tab goes out before the cell is looked at, so a right that is not granted leaves
            // an empty field and later columns stay under their titles.
            out.Ascii(between);
            between = "\t";
            if (column.flag == nullptr)
                out.OneCell(CellText(column, user, k));
            else if (user.Entries[k].*column.flag)
                out.Mark();
        }
        out.Ascii("\n");
    }
}

template <typename Out> void WriteHtml(const UserRecord& user, Out& out) {
    out.Ascii("<p>");
    out.Escaped(user.Name);
    out.Ascii("</p>\n<table>\n<tr>");
    for (const GridColumn& column : kGridColumns) {
        out.Ascii("<th>");
        out.Escaped(column.title);
        out.Ascii("</th>");
    }
    out.Ascii("</tr>\n");
    const auto count = static_cast<std::size_t>(EntryCount(user));
    for (std::size_t k = 1; k <= count; ++k) {
        out.Ascii("<tr>");
        for (const GridColumn& column : kGridColumns) {
            // Written for a right that is not granted too, so that each row has as many cells as
            // the header.
            out.Ascii("<td>");
            if (column.flag == nullptr)
                out.Escaped(CellText(column, user, k));
            else if (user.Entries[k].*column.flag)
                out.Mark();
            out.Ascii("</td>");
        }
        out.Ascii("</tr>\n");
    }
    out.Ascii("</table>\n");
}

} // namespace

std::expected<CopiedUser, LoadFailure> CopyUser(const UserRecord& user) {
    return CountThenCopy(
        [&](auto& out) { WriteText(user, out); }, [&](auto& out) { WriteHtml(user, out); },
        QStringLiteral("The user on show is too big to copy"), QStringLiteral("it"));
}
