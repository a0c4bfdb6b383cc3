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

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Most lines are shorter than a hundred bytes, so one pass over them that looks for CR and LF
// at once costs less than a call of memchr for each. The bytes are looked at sixteen in one
// vector, and each lane's answer gathered into one bit.

// Bit i is set where byte i of the sixteen at `p` is CR or LF. The compiler's vector types do it
// without any platform's own instructions.
inline std::uint32_t PortableLineEndBits(const char* p) {
    using Bytes16 = unsigned char __attribute__((vector_size(16)));
    Bytes16 bytes;
    std::memcpy(&bytes, p, 16);
    const Bytes16 ends = reinterpret_cast<Bytes16>((bytes == '\r') | (bytes == '\n')) & 1;
    std::uint64_t halves[2];
    std::memcpy(halves, &ends, 16);
    if constexpr (std::endian::native == std::endian::big) {
        halves[0] = std::byteswap(halves[0]);
        halves[1] = std::byteswap(halves[1]);
    }
    // Each lane is 0 or 1; the multiply gathers lane i's bit into bit 56 + i.
    constexpr std::uint64_t kGather = 0x0102040810204080;
    return static_cast<std::uint32_t>(((halves[0] * kGather) >> 56) |
                                      (((halves[1] * kGather) >> 56) << 8));
}

// The same, with SSE2 where there is SSE2, as on every x86-64 processor: one instruction gathers
// the bits there.
inline std::uint32_t LineEndBits(const char* p) {
#if defined(__SSE2__)
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i ends = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')),
                                      _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')));
    return static_cast<std::uint32_t>(_mm_movemask_epi8(ends));
#else
    return PortableLineEndBits(p);
#endif
}

// Where the first CR or LF stands at or after `from`, or the text's end. Thirty-two bytes are
// looked at a turn: one test for both halves costs little more than one for each.
inline std::size_t FindLineEnd(std::string_view text, std::size_t from) {
    std::size_t at = from;
    for (; text.size() - at >= 32; at += 32) {
        const std::uint32_t bits =
            LineEndBits(text.data() + at) | LineEndBits(text.data() + at + 16) << 16;
        if (bits != 0)
            return at + static_cast<std::size_t>(std::countr_zero(bits));
    }
    if (text.size() - at >= 16) {
        if (const std::uint32_t bits = LineEndBits(text.data() + at); bits != 0)
            return at + static_cast<std::size_t>(std::countr_zero(bits));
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
