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

// PERMORA_PORTABLE_LANES has a build take the portable way where it has SSE2, so that tests can
// run the way no x86-64 build takes.
#if defined(__SSE2__) && !defined(PERMORA_PORTABLE_LANES)
#define PERMORA_SSE2_LANES 1
#include <emmintrin.h>
#endif

/// Cuts report text held whole in memory into items; each item is a view into the text. A fresh
/// cutter starts at the text's beginning.
///
/// An item ends at a comma or a line end (CR LF, lone CR or lone LF), which is consumed with
/// it; blanks in front of it are dropped, and so are blanks at the end of an unquoted item. An
/// item that opens with a double quote is the text up to the next quote or its line's end; the
/// rest of its line up to the next comma or line end is dropped. A line end behind the last
/// item adds no empty item.
struct ItemCutter {
    static constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);

    std::string_view text;
    std::size_t pos = 0;
    // The block of 64 bytes that was last looked at for delimiters (CR, LF and comma), and a bit
    // for each of its bytes that is one, so that each byte is looked at once however many items
    // a block holds.
    std::size_t block = kUnknown;
    std::uint64_t delimiters = 0;
    // Where the next CR, LF and quote stand at or after where each was last searched from, for
    // quoted items, whose commas do not end them.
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

// Most lines are shorter than a hundred bytes, so one pass over them that looks for CR, LF and
// comma at once costs less than a call of memchr for each. The bytes are looked at sixteen in
// one vector, and each lane's answer gathered into one bit.

// Bit i is set where byte i of the sixteen at `p` is CR, LF or comma. The compiler's vector
// types do it without any platform's own instructions.
inline std::uint32_t PortableDelimiterBits16(const char* p) {
    using Bytes16 = unsigned char __attribute__((vector_size(16)));
    Bytes16 bytes;
    std::memcpy(&bytes, p, 16);
    const Bytes16 found =
        reinterpret_cast<Bytes16>((bytes == '\r') | (bytes == '\n') | (bytes == ',')) & 1;
    std::uint64_t halves[2];
    std::memcpy(halves, &found, 16);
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
inline std::uint32_t DelimiterBits16(const char* p) {
#if defined(PERMORA_SSE2_LANES)
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i found = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')),
                                                    _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))),
                                       _mm_cmpeq_epi8(bytes, _mm_set1_epi8(',')));
    return static_cast<std::uint32_t>(_mm_movemask_epi8(found));
#else
    return PortableDelimiterBits16(p);
#endif
}

// A bit for each of the 64 bytes at `p`, which must all be there, that is CR, LF or comma.
inline std::uint64_t DelimiterBits64(const char* p) {
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < 64; i += 16)
        bits |= std::uint64_t{DelimiterBits16(p + i)} << i;
    return bits;
}

// The same for the 64 bytes from `block` on; none past the text. The text's last block, which
// may be shorter, is copied over 64 zero bytes first, so that the lanes look at every byte of
// every text, whatever its size.
inline std::uint64_t DelimiterBits64(std::string_view text, std::size_t block) {
    if (text.size() - block >= 64)
        return DelimiterBits64(text.data() + block);
    char last[64] = {};
    std::memcpy(last, text.data() + block, text.size() - block);
    return DelimiterBits64(last);
}

// Where the first CR, LF or comma stands at or after `from`, or the text's end. The text is
// looked at in blocks of 64 bytes from its beginning on; the cutter keeps the last one's bits.
inline std::size_t NextDelimiter(ItemCutter& cutter, std::size_t from) {
    const std::string_view text = cutter.text;
    if (from >= text.size())
        return text.size();
    std::size_t block = from & ~std::size_t{63};
    if (block != cutter.block) {
        cutter.block = block;
        cutter.delimiters = DelimiterBits64(text, block);
    }
    std::uint64_t bits = cutter.delimiters & (~std::uint64_t{0} << (from - block));
    while (bits == 0) {
        block += 64;
        if (block >= text.size())
            return text.size();
        cutter.block = block;
        cutter.delimiters = bits = DelimiterBits64(text, block);
    }
    return block + static_cast<std::size_t>(std::countr_zero(bits));
}

} // namespace item_cutter

/// The next item, or nullopt when no text is left. Always inline, as the reader calls it for
/// every item of the report.
[[gnu::always_inline]] inline std::optional<std::string_view> CutItem(ItemCutter& cutter) {
    using item_cutter::Next;
    using item_cutter::NextDelimiter;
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
    std::size_t stop;
    std::size_t delimiter;
    if (quoted) {
        const std::size_t lineEnd = std::min(Next(text, cutter.nextCr, '\r', begin),
                                             Next(text, cutter.nextLf, '\n', begin));
        stop = delimiter = std::min(Next(text, cutter.nextQuote, '"', begin), lineEnd);
        if (stop < lineEnd)
            delimiter = NextDelimiter(cutter, stop + 1);
    } else {
        stop = delimiter = NextDelimiter(cutter, begin);
    }

    std::string_view item(text.data() + begin, stop - begin);
    if (!quoted)
        while (!item.empty() && IsBlank(item.back()))
            item.remove_suffix(1);

    // The delimiter goes with the item; a CR LF is one line end.
    pos = delimiter;
    if (pos < text.size())
        pos += text.substr(pos).starts_with("\r\n") ? 2 : 1;
    cutter.pos = pos;
    return item;
}
