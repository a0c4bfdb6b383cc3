// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "path_item_parser.h"

#include "code_page.h"
#include "item_class.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::string_view kRecurse = "+ Applies for subdirs";

// A path item's "[" belongs at the third character, behind a two-character flag field of
// blanks, "R" and "H". The loader drops leading blanks, so "[1] /pub: Read" arrives without its
// two and "H[1] /pub: Read" without one. Rather than copying the item to put them back, count
// how many are missing and shift every position by that much.
std::size_t MissingBlanks(std::size_t bracket) {
    return bracket == std::string_view::npos ? 0 : 2 - bracket;
}

// The rights text and the colon in front of it are searched eight bytes at a time, each byte
// of a 64-bit word one lane: the text is short, so a call of memchr for each keyword would
// cost more than the search itself.
constexpr std::uint64_t kOnes = 0x0101010101010101;
constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7F;

// `count` bytes (at most eight) from `p` on as one word, byte i in lane i (bits 8i to 8i + 7);
// lanes past them are 0.
std::uint64_t Lanes(const char* p, std::size_t count) {
    std::uint64_t bytes = 0;
    if (count == 8)
        std::memcpy(&bytes, p, 8); // one load
    else
        std::memcpy(&bytes, p, count);
    if constexpr (std::endian::native == std::endian::big)
        bytes = std::byteswap(bytes);
    return bytes;
}

// Bit 7 of each lane is set where that byte is `c`, and only there.
constexpr std::uint64_t Equals(std::uint64_t x, char c) {
    const std::uint64_t zero = x ^ (kOnes * static_cast<unsigned char>(c));
    return ~(((zero & kLow7) + kLow7) | zero | kLow7);
}

// Bit 7 of each lane is set where that byte lies between "+" and "Z": where a keyword may
// begin (with a capital or "+"), or the colon in front of the rights may stand. The rights
// text holds few such bytes besides, as it is words of small letters.
constexpr std::uint64_t Marks(std::uint64_t x) {
    const std::uint64_t ascii = x & kLow7;
    const std::uint64_t fromPlus = ascii + kOnes * (0x80 - '+');  // bit 7: at least "+"
    const std::uint64_t pastZ = ascii + kOnes * (0x80 - 'Z' - 1); // bit 7: beyond "Z"
    return fromPlus & ~pastZ & ~x & ~kLow7;
}

// Where the first "]" stands, or npos. A level is short, and nearly always one digit: behind
// the "[" at `bracket` the next two bytes are looked at first, then the item's first eight all
// at once, before memchr is called for the rest. Nothing in front of the "[" is a "]".
[[gnu::always_inline]] inline std::size_t LevelEnd(std::string_view item, std::size_t bracket) {
    if (bracket != std::string_view::npos && bracket + 2 < item.size()) {
        if (item[bracket + 1] == ']')
            return bracket + 1;
        if (item[bracket + 2] == ']')
            return bracket + 2;
    }
    const std::size_t count = std::min<std::size_t>(8, item.size());
    const std::uint64_t brackets = Equals(Lanes(item.data(), count), ']');
    if (brackets != 0)
        return static_cast<std::size_t>(std::countr_zero(brackets)) / 8;
    return item.find(']', count);
}

bool StandsAt(std::string_view text, std::size_t at, std::string_view keyword) {
    return text.size() - at >= keyword.size() &&
           std::memcmp(text.data() + at, keyword.data(), keyword.size()) == 0;
}

// Sets the right whose keyword may begin at `at`, or tells that `at` is the colon in front of
// the rights instead: the one look at the byte decides both. The rights text runs to the item's
// end.
bool ReadKeyword(std::string_view item, std::size_t at, PathEntry& entry) {
    switch (item[at]) {
    case ':':
        return true;
    case 'C':
        if (StandsAt(item, at, "Create"))
            entry.Create = true;
        break;
    case 'D':
        if (StandsAt(item, at, "Delete"))
            entry.Delete = true;
        break;
    case 'E':
        if (StandsAt(item, at, "Execute"))
            entry.Execute = true;
        break;
    case 'L':
        if (StandsAt(item, at, "List"))
            entry.List = true;
        break;
    case 'R':
        if (StandsAt(item, at, "Read"))
            entry.Read = true;
        if (StandsAt(item, at, "Remove"))
            entry.Remove = true;
        break;
    case 'W':
        if (StandsAt(item, at, "Write"))
            entry.Write = true;
        break;
    case '+':
        if (StandsAt(item, at, kRecurse))
            entry.Recurse = true;
        break;
    default:
        break;
    }
    return false;
}

// Reads the item back from its end to its last ":" at or after `from`, and returns where that
// stands, or npos. The rights text never holds a colon, so the search ends where the rights
// begin, however long the path; on the way, each right is set whose keyword stands in them.
// Eight bytes are looked at a time, and only where one of them may begin a keyword or be the
// colon is it read. Apart from the parser, which needs it only for rights the server did not
// write.
[[gnu::noinline]] std::size_t ReadRightsBack(std::string_view item, std::size_t from,
                                             PathEntry& entry) {
    std::size_t end = item.size();
    while (end > from) {
        const std::size_t count = std::min<std::size_t>(8, end - from);
        const std::size_t chunk = end - count;
        // Byte-reversed, the chunk's last byte is lane 0: the lowest mark is the last one, and
        // taking marks lowest first is cheap.
        const std::uint64_t reversed = std::byteswap(Lanes(item.data() + chunk, count));
        for (std::uint64_t marks = Marks(reversed); marks != 0; marks &= marks - 1) {
            const std::size_t at =
                chunk + 7 - static_cast<std::size_t>(std::countr_zero(marks)) / 8;
            if (ReadKeyword(item, at, entry))
                return at;
        }
        end = chunk;
    }
    return std::string_view::npos;
}

// The server writes the rights one way: ": ", then the keywords it grants one blank apart, in
// any order. Read back from the item's end, each keyword is known by the eight bytes that end
// with it, which hold the blank in front of it too (the longest keyword has seven letters). The
// fourth byte from a keyword's end is another for each keyword (Cr[e]ate, De[l]ete, Exe[c]ute,
// [L]ist, [R]ead, Re[m]ove, W[r]ite), so it alone picks the keyword's slot in a table, and one
// masked word compare tells whether that keyword ends there.
struct RightsKeyword {
    std::uint64_t lanes = 0;      // the keyword's lanes and the blank's in front of them
    std::uint64_t afterBlank = 1; // a blank and the keyword in those lanes; unmatched where none
    std::uint8_t step = 0;        // the keyword's size and its blank's
    EntryFlag right = nullptr;    // the flag it sets
};

// The slot of a keyword that ends just in front of `end`: the fourth byte from its end, which
// every keyword has.
constexpr std::size_t SlotOf(const char* end) {
    return static_cast<unsigned char>(end[-4]);
}

constexpr auto kRightsKeywords = [] {
    constexpr std::pair<std::string_view, EntryFlag> kKeywords[] = {
        {"Create", &PathEntry::Create},   {"Delete", &PathEntry::Delete},
        {"Execute", &PathEntry::Execute}, {"List", &PathEntry::List},
        {"Read", &PathEntry::Read},       {"Remove", &PathEntry::Remove},
        {"Write", &PathEntry::Write},
    };
    std::array<RightsKeyword, 256> table{};
    for (const auto& [text, right] : kKeywords) {
        RightsKeyword keyword{.lanes = 0,
                              .afterBlank = 0,
                              .step = static_cast<std::uint8_t>(text.size() + 1),
                              .right = right};
        for (std::size_t i = 0; i <= text.size(); ++i) {
            const unsigned char byte = i == 0 ? ' ' : static_cast<unsigned char>(text[i - 1]);
            const std::size_t lane = 7 - text.size() + i;
            keyword.afterBlank |= std::uint64_t{byte} << (8 * lane);
            keyword.lanes |= std::uint64_t{0xFF} << (8 * lane);
        }
        RightsKeyword& slot = table[SlotOf(text.data() + text.size())];
        if (slot.step != 0)
            throw "two keywords share a slot"; // stops the build
        slot = keyword;
    }
    return table;
}();

// Reads the rights back from the item's end if they are in the server's form, sets them, and
// returns where the colon in front of them stands; npos where they are not, and ReadRightsBack
// must read them. Where they are, the keywords found are exactly those ReadRightsBack would
// find, as nothing else stands between colon and end. Where they are not, the rights set on the
// way stand behind the last colon all the same, and ReadRightsBack sets them again, or the
// parse fails and blanks them. Each is set as it is found: one store, where gathering bits
// would cost one for every right. The item holds its
// level's "]", which is neither a keyword's letter, nor a blank, nor a colon, so every look
// back from the end stops behind it without being told.
[[gnu::always_inline]] inline std::size_t ReadServerRights(std::string_view item,
                                                           PathEntry& entry) {
    std::size_t end = item.size();
    if (item[end - 1] == ' ')
        --end; // the blank in front of "+ Applies for subdirs", or the one behind the colon
    if (item[end - 1] == ':')
        return end - 1; // no rights
    while (end >= 8) {
        const std::uint64_t word = Lanes(item.data() + end - 8, 8);
        const RightsKeyword& keyword = kRightsKeywords[SlotOf(item.data() + end)];
        if ((word & keyword.lanes) != keyword.afterBlank)
            break;
        entry.*keyword.right = true;
        end -= keyword.step; // the keyword's blank
        if (item[end - 1] == ':')
            return end - 1;
    }
    return std::string_view::npos;
}

// What is wrong with a path item that has no path: no ":" behind its level at all, or one
// right behind the "]", with no room for a path in between.
enum class Missing { Colon, Room };

// The failure whole, returned as is: apart and cold, as nearly every item has its path.
[[gnu::cold]] std::expected<void, LoadFailure> NoPath(std::string_view item, Missing missing) {
    // A report line can be megabytes long; the message box needs only enough to find it.
    constexpr std::size_t kShown = 80;
    std::string shown = Windows1252ToUtf8(item.substr(0, kShown));
    if (item.size() > kShown)
        shown += "...";
    return std::unexpected(
        LoadFailure{LoadFailure::Kind::InvalidArgument,
                    "The report holds a path item without a path: \"" + shown +
                        (missing == Missing::Colon
                             ? "\" has no \":\" after its level."
                             : "\" leaves no room for a path between its level and its \":\".")});
}

} // namespace

std::expected<void, LoadFailure> ParsePathItem(std::string_view item, PathEntry& entry,
                                               std::string_view& path) {
    const std::size_t bracket = PathItemBracket(item);
    const std::size_t missing = MissingBlanks(bracket);

    const std::size_t levelEnd = LevelEnd(item, bracket);
    if (levelEnd == std::string_view::npos)
        return {}; // not a failure: the user simply gets a blank row

    // The level runs from the character after "[" to the first "]". Only an item that is no path
    // item at all can have its "]" in front of that.
    const std::size_t levelBegin = 3 - missing;
    if (levelEnd < levelBegin)
        return NoPath(item, Missing::Colon);
    // Views made in place: the positions lie in the item, so substr's check is not needed.
    entry.Level = std::string_view(item.data() + levelBegin, levelEnd - levelBegin);

    // The server ends the rights with "+ Applies for subdirs" where it writes it at all. That
    // phrase holds no colon, no "]" and no part of another keyword, so it is taken off whole,
    // and the search goes on in front of it.
    std::string_view searched = item;
    if (searched.ends_with(kRecurse)) {
        entry.Recurse = true;
        searched.remove_suffix(kRecurse.size());
    }
    // The path ends at the last ":", not the first: a server on Windows names its paths with a
    // drive letter, and the rights text never holds a colon. One separator character after "]"
    // is skipped unread.
    std::size_t pathEnd = ReadServerRights(searched, entry);
    if (pathEnd == std::string_view::npos)
        pathEnd = ReadRightsBack(searched, levelEnd + 1, entry);
    const std::size_t pathBegin = levelEnd + 2;
    if (pathEnd == std::string_view::npos || pathEnd < pathBegin) {
        // The level alone: the rights read so far are dropped.
        entry = PathEntry{.Level = entry.Level};
        return NoPath(item, pathEnd == std::string_view::npos ? Missing::Colon : Missing::Room);
    }
    path = std::string_view(item.data() + pathBegin, pathEnd - pathBegin);

    // The flag field is the first two characters once the missing blanks are back in front. In
    // a path item that is what stands in front of its "[", which finding the "[" has already
    // read: an "R", an "H" or both, in that order.
    if (bracket != std::string_view::npos) {
        if (bracket > 0 && item[0] == 'R')
            entry.Root = true;
        if (bracket > 0 && item[bracket - 1] == 'H')
            entry.Home = true;
        return {};
    }
    for (const char flag : std::string_view(item.data(), 2)) {
        if (flag == 'R')
            entry.Root = true;
        if (flag == 'H')
            entry.Home = true;
    }
    return {};
}
