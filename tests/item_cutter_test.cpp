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
        {"items across blocks of 64 bytes",
         std::string(70, 'x') + "," + std::string(60, 'y') + "\r\n\"q," + std::string(60, 'z') +
             "\",w\r" + std::string(64, ' ') + "v",
         {std::string(70, 'x'), std::string(60, 'y'), "q," + std::string(60, 'z'), "w", "v"}},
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

// Delimiters are looked for in blocks of 64 bytes whose bits the cutter keeps, and the last
// block byte by byte: each must be found, in order, wherever it stands in or across blocks,
// and asking again from further back must not be answered from a later block.
TEST(NextDelimiter, FindsEveryDelimiterInOrderAcrossBlocks) {
    const std::size_t places[] = {0, 5, 63, 64, 65, 127, 128, 150, 190, 191, 199};
    const std::string_view delimiters = "\r\n,";
    for (const std::size_t size : {192, 200}) {
        std::string text(size, 'a');
        std::vector<std::size_t> expected;
        for (std::size_t k = 0; k < std::size(places); ++k)
            if (places[k] < size) {
                text[places[k]] = delimiters[k % delimiters.size()];
                expected.push_back(places[k]);
            }
        expected.push_back(size); // none left: the text's end

        ItemCutter cutter{.text = text};
        std::vector<std::size_t> found;
        for (std::size_t from = 0; from <= size; from = found.back() + 1)
            found.push_back(item_cutter::NextDelimiter(cutter, from));
        EXPECT_EQ(found, expected) << size;
        EXPECT_EQ(item_cutter::NextDelimiter(cutter, 6), 63u) << size;
    }
}

// The portable way to gather the lanes' bits is the one every platform without SSE2 takes; it
// must answer as the SSE2 one does, for every lane and for bytes near those looked for.
TEST(NextDelimiter, BothWaysOfGatheringAgree) {
    const char near[] = {'\r', '\n', ',', '\x0b', '\x8d', '\xac', '\0', 'a'};
    std::uint64_t state = 1; // a fixed sequence of picks, the same on every run
    for (int round = 0; round < 4096; ++round) {
        char bytes[16];
        std::uint32_t expected = 0;
        for (std::size_t lane = 0; lane < 16; ++lane) {
            state = state * 6364136223846793005u + 1442695040888963407u;
            bytes[lane] = near[state >> 61];
            if (bytes[lane] == '\r' || bytes[lane] == '\n' || bytes[lane] == ',')
                expected |= 1u << lane;
        }
        EXPECT_EQ(item_cutter::PortableDelimiterBits16(bytes), expected);
        EXPECT_EQ(item_cutter::DelimiterBits16(bytes), expected);
    }
}

} // namespace
