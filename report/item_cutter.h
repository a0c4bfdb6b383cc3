// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

/// Cuts report text held whole in memory into items, by the rules ReportReader reads a file
/// with; each item is a view into the text. A fresh cutter starts at the text's beginning.
struct ItemCutter {
    static constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);

    std::string_view text;
    std::size_t pos = 0;
    // Where the next comma, CR, LF and quote stand at or after where each was last searched
    // from, so that each byte is searched once per character however many items a line holds.
    std::size_t nextComma = kUnknown;
    std::size_t nextCr = kUnknown;
    std::size_t nextLf = kUnknown;
    std::size_t nextQuote = kUnknown;
};

/// The next item, or nullopt when no text is left.
std::optional<std::string_view> CutItem(ItemCutter& cutter);
