// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "item_class.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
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

namespace item_cutter {

// Where `c` next stands at or after `from`, or the text's end; `cache` keeps the answer for the
// items that follow.
inline std::size_t Next(std::string_view text, std::size_t& cache, char c, std::size_t from) {
    if (cache == ItemCutter::kUnknown || cache < from) {
        const void* found =
            from < text.size() ? std::memchr(text.data() + from, c, text.size() - from) : nullptr;
        cache = found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data())
                      : text.size();
    }
    return cache;
}

} // namespace item_cutter

/// The next item, or nullopt when no text is left. Inline, as the loader calls it for every
/// item of the report.
inline std::optional<std::string_view> CutItem(ItemCutter& cutter) {
    using item_cutter::Next;
    const std::string_view text = cutter.text;
    std::size_t pos = cutter.pos;
    if (pos == text.size())
        return std::nullopt;
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;

    // A quoted item never runs past its line; whatever stands between its closing quote and the
    // delimiter is dropped.
    const bool quoted = pos < text.size() && text[pos] == '"';
    const std::size_t begin = quoted ? pos + 1 : pos;
    const std::size_t lineEnd =
        std::min(Next(text, cutter.nextCr, '\r', begin), Next(text, cutter.nextLf, '\n', begin));
    std::size_t stop = lineEnd;
    std::size_t delimiter = lineEnd;
    if (quoted) {
        stop = std::min(Next(text, cutter.nextQuote, '"', begin), lineEnd);
        if (stop < lineEnd)
            delimiter = std::min(Next(text, cutter.nextComma, ',', stop + 1), lineEnd);
    } else {
        stop = delimiter = std::min(Next(text, cutter.nextComma, ',', begin), lineEnd);
    }

    std::string_view item(text.data() + begin, stop - begin);
    if (!quoted)
        while (!item.empty() && IsBlank(item.back()))
            item.remove_suffix(1);

    // The delimiter goes with the item; a CR LF is one line end.
    pos = delimiter;
    if (pos < text.size() && text[pos++] == '\r' && pos < text.size() && text[pos] == '\n')
        ++pos;
    cutter.pos = pos;
    return item;
}
