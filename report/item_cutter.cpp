// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "item_cutter.h"

#include "item_class.h"

#include <algorithm>
#include <cstring>

namespace {

// Where `c` next stands at or after `from`, or the text's end; `cache` keeps the answer for the
// items that follow.
std::size_t Next(std::string_view text, std::size_t& cache, char c, std::size_t from) {
    if (cache == ItemCutter::kUnknown || cache < from) {
        const void* found =
            from < text.size() ? std::memchr(text.data() + from, c, text.size() - from) : nullptr;
        cache = found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data())
                      : text.size();
    }
    return cache;
}

} // namespace

std::optional<std::string_view> CutItem(ItemCutter& cutter) {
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

    std::string_view item = text.substr(begin, stop - begin);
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
