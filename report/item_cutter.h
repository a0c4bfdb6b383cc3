// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "item_class.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

/// Cuts report text held whole in memory into items, by the rules ReportReader reads a file
/// with; each item is a view into the text. A fresh cutter starts at the text's beginning.
struct ItemCutter {
    static constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);

    std::string_view text;
    std::size_t pos = 0;
    // Where the next comma, line end (CR or LF) and quote stand at or after where each was last
    // searched from, so that each byte is searched once however many items a line holds.
    std::size_t nextComma = kUnknown;
    std::size_t nextLineEnd = kUnknown;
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

// Sixteen bytes in one vector, a byte a lane. Most lines are shorter than a hundred bytes, so
// one pass over them that looks for CR and LF at once costs less than a call of memchr for
// each; the compiler's vector types do it without any platform's own instructions.
using Bytes16 = unsigned char __attribute__((vector_size(16)));

// The lanes of the sixteen bytes at `p` that hold CR or LF, all bits set; the others 0.
inline Bytes16 LineEndLanes(const char* p) {
    Bytes16 bytes;
    std::memcpy(&bytes, p, 16);
    return reinterpret_cast<Bytes16>((bytes == '\r') | (bytes == '\n'));
}

// The first lane of `lanes` that is set, or 16.
inline std::size_t FirstLane(Bytes16 lanes) {
    std::uint64_t halves[2];
    std::memcpy(halves, &lanes, 16);
    if constexpr (std::endian::native == std::endian::big) {
        halves[0] = std::byteswap(halves[0]);
        halves[1] = std::byteswap(halves[1]);
    }
    if (halves[0] != 0)
        return static_cast<std::size_t>(std::countr_zero(halves[0])) / 8;
    return halves[1] != 0 ? 8 + static_cast<std::size_t>(std::countr_zero(halves[1])) / 8 : 16;
}

// Where the first CR or LF stands at or after `from`, or the text's end. Thirty-two bytes are
// looked at a turn: one test for both vectors costs little more than one for each.
inline std::size_t FindLineEnd(std::string_view text, std::size_t from) {
    std::size_t at = from;
    for (; text.size() - at >= 32; at += 32) {
        const Bytes16 first = LineEndLanes(text.data() + at);
        const Bytes16 second = LineEndLanes(text.data() + at + 16);
        std::uint64_t any[2];
        const Bytes16 both = first | second;
        std::memcpy(any, &both, 16);
        if ((any[0] | any[1]) == 0)
            continue;
        const std::size_t lane = FirstLane(first);
        return at + (lane < 16 ? lane : 16 + FirstLane(second));
    }
    if (text.size() - at >= 16) {
        const std::size_t lane = FirstLane(LineEndLanes(text.data() + at));
        if (lane < 16)
            return at + lane;
        at += 16;
    }
    while (at < text.size() && text[at] != '\r' && text[at] != '\n')
        ++at;
    return at;
}

// Where the line that `from` is on ends; `cache` keeps the answer for the items that follow.
inline std::size_t NextLineEnd(std::string_view text, std::size_t& cache, std::size_t from) {
    if (cache == ItemCutter::kUnknown || cache < from)
        cache = FindLineEnd(text, from);
    return cache;
}

} // namespace item_cutter

/// The next item, or nullopt when no text is left. Inline, as the loader calls it for every
/// item of the report.
inline std::optional<std::string_view> CutItem(ItemCutter& cutter) {
    using item_cutter::Next;
    using item_cutter::NextLineEnd;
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
    const std::size_t lineEnd = NextLineEnd(text, cutter.nextLineEnd, begin);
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
