// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "user_copy.h"

#include "grid_columns.h"
#include "windows1252.h"

#include <QStringList>

namespace {

// A cell as copied: the report's text as the window shows it, a granted right as its mark.
QString CellOf(const GridColumn& column, const UserRecord& user, std::size_t k) {
    if (column.flag != nullptr)
        return column.flag(user.Entries[k]) ? QString(QChar(0x00A4)) : QString();
    return FromWindows1252(column.labels == &UserGrid::LabelLevel ? LevelOf(user.Entries[k])
                                                                  : PathOf(user, k));
}

// Tabs and line ends inside a report text would break the table's rows and columns apart.
QString OnOneCell(QString text) {
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

} // namespace

CopiedUser CopyUser(const UserRecord& user) {
    const QString name = FromWindows1252(user.Name);
    QStringList titles;
    for (const GridColumn& column : kGridColumns)
        titles << QString::fromLatin1(column.title);

    CopiedUser copied;
    copied.text =
        OnOneCell(name) + QLatin1Char('\n') + titles.join(QLatin1Char('\t')) + QLatin1Char('\n');
    copied.html = QStringLiteral("<p>%1</p>\n<table>\n<tr>").arg(name.toHtmlEscaped());
    for (const QString& title : titles)
        copied.html += QStringLiteral("<th>%1</th>").arg(title.toHtmlEscaped());
    copied.html += QStringLiteral("</tr>\n");

    const int count = EntryCount(user);
    for (int k = 1; k <= count; ++k) {
        QStringList cells;
        copied.html += QStringLiteral("<tr>");
        for (const GridColumn& column : kGridColumns) {
            const QString cell = CellOf(column, user, static_cast<std::size_t>(k));
            cells << OnOneCell(cell);
            copied.html += QStringLiteral("<td>%1</td>").arg(cell.toHtmlEscaped());
        }
        copied.text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
        copied.html += QStringLiteral("</tr>\n");
    }
    copied.html += QStringLiteral("</table>\n");
    return copied;
}
