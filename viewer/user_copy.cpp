// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "user_copy.h"

#include "code_page.h"
#include "grid_columns.h"

#include <QLocale>
#include <string_view>

namespace {

// The mark of a granted right, as the window shows it.
constexpr char16_t kMark = 0x00A4;

// How HTML writes a character of report text that would otherwise be read as markup; empty
// for every other character, which stands as itself.
std::string_view EntityOf(char byte) {
    switch (byte) {
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '&':
        return "&amp;";
    case '"':
        return "&quot;";
    default:
        return {};
    }
}

// Tabs and line ends inside a report text would break the table's rows and columns apart.
char16_t OnOneCell(char16_t c) {
    return c == u'\t' || c == u'\r' || c == u'\n' ? u' ' : c;
}

// Where a copy is written: first to count its characters, then to append them into room made
// for exactly that many. Both take the one writing below, so the count is the text's own.
struct Count {
    qsizetype size = 0;
    void Ascii(std::string_view text) { size += static_cast<qsizetype>(text.size()); }
    void Mark() { ++size; }
    void OneCell(std::string_view bytes) { size += static_cast<qsizetype>(bytes.size()); }
    void Escaped(std::string_view bytes) {
        for (const char byte : bytes) {
            const std::string_view entity = EntityOf(byte);
            size += entity.empty() ? 1 : static_cast<qsizetype>(entity.size());
        }
    }
};

struct Append {
    QString& out;
    void Ascii(std::string_view text) { out.append(QLatin1StringView(text)); }
    void Mark() { out.append(QChar(kMark)); }
    void OneCell(std::string_view bytes) {
        for (const char byte : bytes)
            out.append(QChar(OnOneCell(Windows1252ToUnicode(static_cast<unsigned char>(byte)))));
    }
    void Escaped(std::string_view bytes) {
        for (const char byte : bytes) {
            const std::string_view entity = EntityOf(byte);
            if (entity.empty())
                out.append(QChar(Windows1252ToUnicode(static_cast<unsigned char>(byte))));
            else
                out.append(QLatin1StringView(entity));
        }
    }
};

// A cell's report text, as the window shows it; a right's column has none.
std::string_view CellText(const GridColumn& column, const UserRecord& user, std::size_t k) {
    return column.labels == &UserGrid::LabelLevel ? user.Entries[k].Level : user.Paths[k];
}

template <typename Out> void WriteText(const UserRecord& user, Out& out) {
    out.OneCell(user.Name);
    const char* between = "\n";
    for (const GridColumn& column : kGridColumns) {
        out.Ascii(between);
        out.Ascii(column.title);
        between = "\t";
    }
    out.Ascii("\n");
    const auto count = static_cast<std::size_t>(EntryCount(user));
    for (std::size_t k = 1; k <= count; ++k) {
        between = "";
        for (const GridColumn& column : kGridColumns) {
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

// A refusal is a bound like the report's own on its items, and is told as that one is.
LoadFailure TooBig(qsizetype bytes) {
    constexpr qsizetype kMiB = qsizetype{1} << 20;
    const QLocale locale;
    return {LoadFailure::Kind::IndexOutOfRange,
            QStringLiteral("The user on show is too big to copy: as text and as HTML it would "
                           "take %1 MiB, and Ctrl+C copies at most %2 MiB. Nothing was copied; "
                           "the clipboard holds what it held before.")
                .arg(locale.toString((bytes + kMiB - 1) / kMiB),
                     locale.toString(kMostCopiedBytes / kMiB))
                .toStdString()};
}

} // namespace

std::expected<CopiedUser, LoadFailure> CopyUser(const UserRecord& user) {
    Count text;
    Count html;
    WriteText(user, text);
    WriteHtml(user, html);
    const qsizetype bytes = (text.size + html.size) * static_cast<qsizetype>(sizeof(QChar));
    if (bytes > kMostCopiedBytes)
        return std::unexpected(TooBig(bytes));

    CopiedUser copied;
    copied.text.reserve(text.size);
    copied.html.reserve(html.size);
    Append textOut{copied.text};
    Append htmlOut{copied.html};
    WriteText(user, textOut);
    WriteHtml(user, htmlOut);
    return copied;
}
