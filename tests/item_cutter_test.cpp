// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "item_cutter.h"
#include "report_reader.h"
#include "temp_report.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Items = std::vector<std::string>;
using namespace std::string_literals;

Items CutAll(std::string_view text) {
    ItemCutter cutter{.text = text};
    Items items;
    while (const auto item = CutItem(cutter))
        items.emplace_back(*item);
    return items;
}

Items ReadAll(std::string_view bytes) {
    TempReport report(bytes);
    ReportReader reader;
    EXPECT_TRUE(reader.open(report.path()));
    Items items;
    while (const auto item = reader.ReadItem().value())
        items.emplace_back(*item);
    return items;
}

struct CutCase {
    const char* name;
    std::string bytes;
    Items items;
};

// The loader cuts the report whole in memory, the reader a file chunk by chunk; each case must
// give the same items both ways.
TEST(CutItem, CutsAsTheReaderReads) {
    const CutCase cases[] = {
        {"empty text", "", {}},
        {"lines of every end", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"empty lines", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"CR CR LF", "a\r\r\nb", {"a", "", "b"}},
        {"LF CR", "a\n\rb", {"a", "", "b"}},
        {"blank line at the end", "a\r\n  ", {"a", ""}},
        {"commas", "a, b,,c,\r\nd,", {"a", "b", "", "c", "", "d"}},
        {"blanks and tabs", "  [1] /pub: Read \t\r\n\t alice", {"[1] /pub: Read", "alice"}},
        {"quoted", "\"Smith, John\",bob\r\n  \" x \"", {"Smith, John", "bob", " x "}},
        {"text after a closing quote", "\"a\"junk,b\r\n\"c\" d\r\ne", {"a", "b", "c", "e"}},
        {"unclosed quotes", "\"abc, d\r\ndef\r\n\"ghi", {"abc, d", "def", "ghi"}},
        {"quote inside an item", "a\"b,c", {"a\"b", "c"}},
        {"NUL and 8-bit bytes", "a\0b\r\nJ\xf6rg"s, {"a\0b"s, "J\xf6rg"}},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CutAll(c.bytes), c.items);
        EXPECT_EQ(ReadAll(c.bytes), c.items);
    }
}

TEST(CutItem, ItemsAreViewsIntoTheText) {
    const std::string text = "alice,\"bob\"\r\n  [1] /a: Read";
    ItemCutter cutter{.text = text};
    while (const auto item = CutItem(cutter)) {
        EXPECT_GE(item->data(), text.data());
        EXPECT_LE(item->data() + item->size(), text.data() + text.size());
    }
}

} // namespace
