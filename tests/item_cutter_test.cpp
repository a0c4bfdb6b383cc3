// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "item_cutter.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Delimiters are looked for in blocks of 64 bytes whose bits the cutter keeps, the last one
// copied over zeros first: each must be found, in order, wherever it stands in or across blocks,
// and asking again from further back must not be answered from a later block.
TEST(NextDelimiter, FindsEveryDelimiterInOrderAcrossBlocks) {
    const std::size_t places[] = {0, 5, 63, 64, 65, 127, 128, 150, 190, 191, 199};
    const std::string_view delimiters = "\r\n,";
    for (const std::size_t size : {std::size_t{192}, std::size_t{200}}) {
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
