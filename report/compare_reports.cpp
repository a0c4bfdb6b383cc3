// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "compare_reports.h"

#include <algorithm>
#include <unordered_map>

std::string CopyCut(std::string_view text) {
    if (text.size() <= kLongestCopied)
        return std::string(text);
    std::string cut(text.substr(0, kLongestCopied));
    cut += '\x85';
    return cut;
}

namespace {

// The next link of a chain whose links have all been paired: no slot of a list is this one.
constexpr std::size_t kUsedUp = static_cast<std::size_t>(-1);

PathState StateOf(const UserRecord& user, std::size_t entry) {
    PathState state{user.Entries[entry], std::string(user.Entries[entry].Level)};
    state.flags.Level = {};
    return state;
}

// Pairs the items of two lists that bear the same key, the k-th of a key before with the k-th
// after: `pair(b, a)` for each pair found, and `matched[b]` set. Slot 0 of both is passed over.
// Lists whose keys agree slot for slot, as a reload's nearly always do up to a change, pair by
// place; past the first slot that differs, the old list's items of each key are chained from
// the first to the last in a table of their own, and each item after takes the next link of
// its key. A short list is searched instead, which costs less than a table.
template <class KeyBefore, class KeyAfter, class Pair>
void PairByKey(std::size_t beforeSize, std::size_t afterSize, KeyBefore keyBefore,
               KeyAfter keyAfter, std::vector<char>& matched, Pair pair) {
    matched.assign(beforeSize, 0);
    std::size_t same = 1;
    while (same < beforeSize && same < afterSize && keyBefore(same) == keyAfter(same)) {
        matched[same] = 1;
        pair(same, same);
        ++same;
    }
    if (same >= beforeSize || same >= afterSize)
        return; // the rest of the longer list pairs with nothing
    const std::size_t left = beforeSize - same;
    if (left * (afterSize - same) <= 256) {
        for (std::size_t a = same; a < afterSize; ++a)
            for (std::size_t b = same; b < beforeSize; ++b)
                if (!matched[b] && keyBefore(b) == keyAfter(a)) {
                    matched[b] = 1;
                    pair(b, a);
                    break;
                }
        return;
    }
    // Open addressing over a power of two at least twice the keys: no allocation per key.
    struct Chain {
        std::string_view key;
        std::size_t last = 0, next = 0; // the chain's last link so far, and the next to pair
    };
    std::size_t size = 16;
    while (size < 2 * left)
        size *= 2;
    std::vector<Chain> chains(size);
    std::vector<std::size_t> following(beforeSize, 0);
    const std::hash<std::string_view> hash;
    auto slotOf = [&](std::string_view key) {
        std::size_t slot = hash(key) & (size - 1);
        while (chains[slot].next != 0 && chains[slot].key != key)
            slot = (slot + 1) & (size - 1);
        return slot;
    };
    for (std::size_t b = same; b < beforeSize; ++b) {
        Chain& chain = chains[slotOf(keyBefore(b))];
        if (chain.next == 0)
            chain = {keyBefore(b), b, b};
        else {
            following[chain.last] = b;
            chain.last = b;
        }
    }
    for (std::size_t a = same; a < afterSize; ++a) {
        Chain& chain = chains[slotOf(keyAfter(a))];
        if (chain.next == 0 || chain.key != keyAfter(a))
            continue;
        const std::size_t b = chain.next;
        if (b == kUsedUp)
            continue;
        // A chain used up keeps its key, so that the slots after it are still found.
        chain.next = following[b] != 0 ? following[b] : kUsedUp;
        matched[b] = 1;
        pair(b, a);
    }
}

// Whether two users hold the same paths with the same levels and rights, slot for slot: one
// pass over both, as this is asked of every user of a reload.
bool SameSlots(const UserRecord& before, const UserRecord& after) {
    for (std::size_t k = 1; k < before.Entries.size(); ++k)
        if (before.Paths[k] != after.Paths[k] || before.Entries[k] != after.Entries[k])
            return false;
    return true;
}

// The paths of one user that differ, or nothing when they are the same slot for slot, as they
// are for nearly every user of a reload.
std::vector<PathChange> ComparePaths(const UserRecord& before, const UserRecord& after) {
    std::vector<PathChange> changes;
    const std::size_t was = before.Entries.size(), is = after.Entries.size();
    if (was == is && SameSlots(before, after))
        return changes;
    std::vector<std::int16_t> pairedWith(is, 0); // the entry before of each entry after
    std::vector<char> matched;
    changes.reserve(std::max(was, is));
    PairByKey(
        was, is, [&](std::size_t b) { return before.Paths[b]; },
        [&](std::size_t a) { return after.Paths[a]; }, matched,
        [&](std::size_t b, std::size_t a) { pairedWith[a] = static_cast<std::int16_t>(b); });
    for (std::size_t a = 1; a < is; ++a) {
        const auto b = static_cast<std::size_t>(pairedWith[a]);
        if (b != 0 && before.Entries[b] == after.Entries[a])
            continue;
        PathChange change{CopyCut(after.Paths[a]), std::nullopt, StateOf(after, a),
                          static_cast<std::int16_t>(a)};
        if (b != 0)
            change.was = StateOf(before, b);
        changes.push_back(std::move(change));
    }
    for (std::size_t b = 1; b < was; ++b)
        if (!matched[b])
            changes.push_back({CopyCut(before.Paths[b]), StateOf(before, b), std::nullopt, 0});
    return changes;
}

} // namespace

ReportChanges CompareReports(std::span<const UserRecord> before,
                             std::span<const UserRecord> after) {
    ReportChanges report;
    std::vector<std::size_t> pairedWith(after.size(), 0);
    std::vector<char> matched;
    PairByKey(
        before.size(), after.size(), [&](std::size_t b) { return before[b].Name; },
        [&](std::size_t a) { return after[a].Name; }, matched,
        [&](std::size_t b, std::size_t a) { pairedWith[a] = b; });
    for (std::size_t a = 1; a < after.size(); ++a) {
        const auto user = static_cast<std::int16_t>(a);
        if (pairedWith[a] == 0) {
            report.users.push_back(
                {UserChange::Kind::Added, CopyCut(after[a].Name), user, EntryCount(after[a]), {}});
            ++report.added;
            continue;
        }
        std::vector<PathChange> changes = ComparePaths(before[pairedWith[a]], after[a]);
        if (changes.empty())
            continue;
        report.users.push_back({UserChange::Kind::Changed, CopyCut(after[a].Name), user,
                                EntryCount(after[a]), std::move(changes)});
        ++report.changed;
    }
    for (std::size_t b = 1; b < before.size(); ++b)
        if (!matched[b]) {
            report.users.push_back(
                {UserChange::Kind::Removed, CopyCut(before[b].Name), 0, EntryCount(before[b]), {}});
            ++report.removed;
        }
    return report;
}
