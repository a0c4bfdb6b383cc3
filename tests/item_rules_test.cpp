// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// The rules a report is cut into items by, read from files through the reader the loader uses.
// This file is built twice: once as the program is, and once with the cutter's portable lanes
// (PERMORA_PORTABLE_LANES), the way every processor without SSE2 takes.
#include "report_reader.h"
#include "temp_report.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#if defined(PERMORA_PORTABLE_LANES) && defined(PERMORA_SSE2_LANES)
#error "the portable build of the item rules must not take the SSE2 lanes"
#endif

namespace {

using Items = std::vector<std::string>;

// Writes the bytes to a temporary report, opens it and collects what ReadItem gives until it gives
// nothing. A failed open is recorded with EXPECT_TRUE, because GoogleTest's ASSERT macros return
// without a value and can't stand in a function that returns Items.
Items ReadAll(std::string_view bytes) {
    TempReport report(bytes);
    ReportReader reader;
    // Keep this result named until the loop is done: the items are views into it, which is why
    // each is copied into a string of its own.
    const auto opened = reader.open(report.path()); // the block the items view
    EXPECT_TRUE(opened) << opened.error().description;
    Items items;
    // The loop ends when there is no item, not when an item is empty, so "a,,b" still gives three.
    while (const auto item = reader.ReadItem())
        items.emplace_back(*item);
    return items;
}

// One input and the items it must give; the bytes are a std::string so that a NUL can stand among
// them.
struct CutCase {
    const char* name;
    std::string bytes;
    Items items;
};

// GoogleTest finds this by the argument's type and prints the case's name in a failure, not its
// raw members.
void PrintTo(const CutCase& c, std::ostream* os) {
    *os << c.name;
}

class ItemRules : public ::testing::TestWithParam<CutCase> {};

// Every case is read alone, and behind a line of 0 to 64 bytes, so that its bytes stand at
// every place in the cutter's blocks of 64 and lanes of 16, and its items, line ends and quotes
// fall across their edges.
TEST_P(ItemRules, GiveTheItems) {
    const CutCase& c = GetParam();
    EXPECT_EQ(ReadAll(c.bytes), c.items);
    // With before = 1 the line is a bare LF and adds one empty item; with before = 64 it is 63
    // letters and an LF, so the case starts exactly at offset 64.
    for (std::size_t before = 1; before <= 64; ++before) {
        Items expected{std::string(before - 1, 'f')};
        expected.insert(expected.end(), c.items.begin(), c.items.end());
        EXPECT_EQ(ReadAll(std::string(before - 1, 'f') + "\n" + c.bytes), expected)
            << "behind a line of " << before << " bytes";
    }
}

using namespace std::string_literals;

// "a\r\n" ends without a further item, but "a\r\n  " gives an empty one, since the blanks after
// the line end begin a new line. The suites name their tests by index because GoogleTest allows no
// spaces in test names.
INSTANTIATE_TEST_SUITE_P(
    Lines, ItemRules,
    ::testing::Values(CutCase{"empty file", "", {}},
                      CutCase{"last line without line end", "a\r\nb", {"a", "b"}},
                      CutCase{"final line end adds no item", "a\r\nb\r\n", {"a", "b"}},
                      CutCase{"empty lines are empty items", "a\r\n\r\nb\r\n", {"a", "", "b"}},
                      CutCase{"lone LF ends a line", "a\nb\n", {"a", "b"}},
                      CutCase{"lone CR ends a line", "a\rb\r", {"a", "b"}},
                      CutCase{"every line end", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
                      CutCase{"CR CR LF is a lone CR and a CR LF", "a\r\r\nb", {"a", "", "b"}},
                      CutCase{"LF CR is two line ends", "a\n\rb", {"a", "", "b"}},
                      CutCase{"blank line at the end is an empty item", "a\r\n  ", {"a", ""}}),
    [](const auto& param) { return std::to_string(param.index); });

// A comma before a line end leaves an empty item, while one at the end of the file leaves none:
// "c,\r\nd," gives "c", "", "d". The reader cuts at a comma within the rights too, so "Write"
// comes out as an item of its own.
INSTANTIATE_TEST_SUITE_P(
    Commas, ItemRules,
    ::testing::Values(
        CutCase{"comma cuts", "a, b\r\n", {"a", "b"}},
        CutCase{"nothing between commas", "a,,b", {"a", "", "b"}},
        CutCase{"comma before line end", "a,\r\nb", {"a", "", "b"}},
        CutCase{"comma at end of file", "a,", {"a"}},
        CutCase{"commas and line ends", "a, b,,c,\r\nd,", {"a", "b", "", "c", "", "d"}},
        CutCase{"rights cut at comma", "R[2] /x: Read, Write\r\n", {"R[2] /x: Read", "Write"}},
        CutCase{
            "whole path item", "RH[2] /incoming: Read Write\r\n", {"RH[2] /incoming: Read Write"}}),
    [](const auto& param) { return std::to_string(param.index); });

INSTANTIATE_TEST_SUITE_P(
    Blanks, ItemRules,
    ::testing::Values(CutCase{"leading blanks dropped",
                              "  [1] /pub: Read\r\n H[2] /: List\r\n",
                              {"[1] /pub: Read", "H[2] /: List"}},
                      CutCase{"tabs are blanks", "\t alice \t\r\n", {"alice"}},
                      CutCase{"trailing blanks dropped", "alice  ,bob \r\n", {"alice", "bob"}},
                      CutCase{"blank line is empty item", "   \r\nx", {"", "x"}}),
    [](const auto& param) { return std::to_string(param.index); });

// A quote opens a quoted item only as its first character after any blanks; in a"b it is plain
// text. Without a closing quote the item keeps its commas but stops at the line end, so the next
// line is cut as usual.
INSTANTIATE_TEST_SUITE_P(
    Quotes, ItemRules,
    ::testing::Values(
        CutCase{"comma inside quotes", "\"Smith, John\",bob\r\n", {"Smith, John", "bob"}},
        CutCase{"quoted item keeps its blanks", "  \" x \"\r\n", {" x "}},
        CutCase{"text after closing quote dropped",
                "\"a\"junk,b\r\n\"c\" d\r\ne",
                {"a", "b", "c", "e"}},
        CutCase{"empty quoted item", "\"\",x", {"", "x"}},
        CutCase{"unclosed quote ends at its line", "\"abc, d\r\ndef\r\n", {"abc, d", "def"}},
        CutCase{"unclosed quote at end of file", "x\r\n\"abc", {"x", "abc"}},
        CutCase{"quote inside an unquoted item", "a\"b,c", {"a\"b", "c"}}),
    [](const auto& param) { return std::to_string(param.index); });

// The s suffix keeps the literal's full length; without it the string would stop at the NUL and
// hold just "a".
INSTANTIATE_TEST_SUITE_P(
    Bytes, ItemRules,
    ::testing::Values(CutCase{"NUL is a character", "a\0b\r\n"s, {"a\0b"s}},
                      CutCase{"8-bit bytes kept", "J\xf6rg\r\n\x80\x9f", {"J\xf6rg", "\x80\x9f"}}),
    [](const auto& param) { return std::to_string(param.index); });

// Read alone, the first comma stands at 70, in the second block. The quoted text runs from 134 to
// 195 across the edge at 192, with its own comma at 135, and the 64 blanks from 200 to 263 cross
// the edge at 256.
INSTANTIATE_TEST_SUITE_P(Blocks, ItemRules,
                         ::testing::Values(CutCase{
                             "items across blocks of 64 bytes",
                             std::string(70, 'x') + "," + std::string(60, 'y') + "\r\n\"q," +
                                 std::string(60, 'z') + "\",w\r" + std::string(64, ' ') + "v",
                             {std::string(70, 'x'), std::string(60, 'y'),
                              "q," + std::string(60, 'z'), "w", "v"}}),
                         [](const auto& param) { return std::to_string(param.index); });

} // namespace
