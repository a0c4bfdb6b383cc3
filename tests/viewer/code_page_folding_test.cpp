// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// The report's case folding, which find and the path view share, against Qt's folding of the
// same characters.

#include "code_page_folding.h"

#include <QChar>
#include <gtest/gtest.h>

TEST(CodePageFolding, AsQtFoldsEveryByte) {
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        const char16_t folded = QChar(Windows1252ToUnicode(byte)).toCaseFolded().unicode();
        const unsigned char expected = Windows1252ByteOf(folded).value_or(byte);
        EXPECT_EQ(FoldWindows1252(byte), expected) << "byte " << b;
    }
}

TEST(CodePageFolding, ByteOfEveryCharacterTheCodePageHolds) {
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        EXPECT_EQ(Windows1252ByteOf(Windows1252ToUnicode(byte)), byte) << "byte " << b;
    }
    EXPECT_EQ(Windows1252ByteOf(u'\u20AC'), 0x80); // the euro sign
    EXPECT_EQ(Windows1252ByteOf(u'\u0100'), std::nullopt);
    EXPECT_EQ(Windows1252ByteOf(u'\u03BC'), std::nullopt);
}
