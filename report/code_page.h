// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// The report's code page, Windows-1252: Latin-1 but for 0x80 to 0x9F, which hold the euro sign,
// typographic quotes and a few more letters. The report's text stays in these bytes; only
// what is shown to the user is turned into Unicode.

/// The Unicode character of one byte. The five bytes the code page leaves undefined map to the
/// control characters of the same number, as Windows itself maps them.
constexpr char16_t Windows1252ToUnicode(unsigned char byte) {
    constexpr char16_t kHigh[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    return byte >= 0x80 && byte <= 0x9F ? kHigh[byte - 0x80] : char16_t{byte};
}

/// Report text as UTF-8, for failure descriptions that quote it.
std::string Windows1252ToUtf8(std::string_view bytes);
