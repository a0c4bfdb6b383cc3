// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "clipboard_copy.h"
#include "code_page.h"
#include "load_failure.h"

#include <QString>
#include <expected>
#include <string_view>

// The writing of a copy for the clipboard, shared by the copies of a user (Ctrl+C in the
// window) and of the path view's rows: report text in one cell of a text table, or escaped in
// HTML, and the mark of a granted right.

namespace copy_out {

// The mark of a granted right, as the window shows it.
inline constexpr char16_t kMark = 0x00A4;

// How HTML writes a character of report text that would otherwise be read as markup; empty
// for every other character, which stands as itself.
inline std::string_view EntityOf(char byte) {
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
inline char16_t OnOneCell(char16_t c) {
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
    // The program's own text, or what the user typed, rather than the report's.
    void Typed(const QString& text) { size += text.size(); }
    void EscapedTyped(const QString& text) { size += text.toHtmlEscaped().size(); }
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
    void Typed(const QString& text) {
        for (const QChar c : text)
            out.append(QChar(OnOneCell(c.unicode())));
    }
    void EscapedTyped(const QString& text) { out.append(text.toHtmlEscaped()); }
};

// A copy written by `writeText` and `writeHtml`, each called with a Count first and then with
// an Append into room made for exactly that count; or, past kMostCopiedBytes, the refusal
// (TooBigToCopy with `tooBig` and `it`), with nothing built.
template <typename WriteText, typename WriteHtml>
std::expected<ClipboardCopy, LoadFailure> CountThenCopy(const WriteText& writeText,
                                                        const WriteHtml& writeHtml,
                                                        const QString& tooBig, const QString& it) {
    Count text;
    Count html;
    writeText(text);
    writeHtml(html);
    const qsizetype bytes = (text.size + html.size) * static_cast<qsizetype>(sizeof(QChar));
    if (bytes > kMostCopiedBytes)
        return std::unexpected(TooBigToCopy(tooBig, it, bytes));
    ClipboardCopy copied;
    copied.text.reserve(text.size);
    copied.html.reserve(html.size);
    Append textOut{copied.text};
    Append htmlOut{copied.html};
    writeText(textOut);
    writeHtml(htmlOut);
    return copied;
}

} // namespace copy_out
