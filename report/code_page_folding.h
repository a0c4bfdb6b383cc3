// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "code_page.h"

#include <array>
#include <optional>

// Case folding within the report's code page, so that report text is compared in its own
// bytes, as fast as they can be read, and in any case as the window shows it: each byte to the
// byte of its folded character ("A" to "a", "É" to "é", "Š" to "š", "Ÿ" to "ÿ"). A character
// whose folded form the code page lacks ("µ", whose fold is Greek) stays as it is, and "ß"
// stays one letter, as a simple folding has it.

/// The simple case folding of a character the code page holds, in Unicode.
constexpr char16_t FoldCodePageCharacter(char16_t c) {
    if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return static_cast<char16_t>(c + 0x20);
    switch (c) {
    case 0x00B5:
        return 0x03BC;
    case 0x0152:
        return 0x0153;
    case 0x0160:
        return 0x0161;
    case 0x0178:
        return 0x00FF;
    case 0x017D:
        return 0x017E;
    default:
        return c;
    }
}

/// The byte that stands for `c` in the code page, if it holds the character.
constexpr std::optional<unsigned char> Windows1252ByteOf(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<unsigned char>(c);
    for (int b = 0x80; b <= 0x9F; ++b)
        if (Windows1252ToUnicode(static_cast<unsigned char>(b)) == c)
            return static_cast<unsigned char>(b);
    return std::nullopt;
}

/// Each byte's folded byte.
inline constexpr std::array<unsigned char, 256> kWindows1252Fold = [] {
    std::array<unsigned char, 256> fold{};
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        fold[byte] =
            Windows1252ByteOf(FoldCodePageCharacter(Windows1252ToUnicode(byte))).value_or(byte);
    }
    return fold;
}();

constexpr unsigned char FoldWindows1252(unsigned char byte) {
    return kWindows1252Fold[byte];
}
