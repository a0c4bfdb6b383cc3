// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "code_page_text.h"

#include "code_page.h"

// Decodes report bytes one to one into UTF-16 units, so the string is made at its final size and
// filled in place.
QString FromWindows1252(std::string_view bytes) {
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes)
        *out++ = QChar(Windows1252ToUnicode(static_cast<unsigned char>(c)));
    return text;
}
