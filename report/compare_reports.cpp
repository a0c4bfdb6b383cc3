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

PathState StateOf(const UserRecord& user, std::size_t entry) {
    PathState state{user.Entries[entry], std::string(user.Entries[entry].Level)};
    state.flags.Level = {};
    return state;
}

// Pairs the items of two lists that bear the same key, the k-th of a key before with the k-th
// after, in one pass over each: `pair(b, a)` for each pair found, and `matched[b]` set. Slot 0
// of both is passed over. The old list's items of one key are chained from the first to the
// last, and each item after takes the next of its key's chain.
template <class KeyBefore, class KeyAfter, class Pair>
void PairByKey(std::size_t beforeSize, std::size_t afterSize, KeyBefore keyBefore,
               KeyAfter keyAfter, std::vector<char>& matched, Pair pair) {
    struct Chain {
        std::size_t last, next; // the chain's last link so far, and the next to pair
    };
    std::unordered_map<std::string_view, Chain> chains;
    chains.reserve(beforeSize);
    std::vector<std::size_t> following(beforeSize, 0);
    for (std::size_t b = 1; b < beforeSize; ++b) {
        const auto [it, fresh] = chains.try_emplace(keyBefore(b), Chain{b, b});
        if (!fresh) {
            following[it->second.last] = b;
            it->second.last = b;
        }
    }
    matched.assign(beforeSize, 0);
    for (std::size_t a = 1; a < afterSize; ++a) {
        const auto it = chains.find(keyAfter(a));
        if (it == chains.end() || it->second.next == 0)
            continue;
        const std::size_t b = it->second.next;
        it->second.next = following[b];
        matched[b] = 1;
        pair(b, a);
    }
}

// The paths of one user that differ, or nothing when they are the same slot for slot, as they
// are for nearly every user of a reload.
std::vector<PathChange> ComparePaths(const UserRecord& before, const UserRecord& after) {
    std::vector<PathChange> changes;
    const std::size_t was = before.Entries.size(), is = after.Entries.size();
    if (was == is && std::ranges::equal(before.Paths, after.Paths) &&
        std::ranges::equal(before.Entries, after.Entries))
        return changes;
    std::vector<std::int16_t> pairedWith(is, 0); // the entry before of each entry after
    std::vector<char> matched;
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

std::int16_t PathsOf(const UserRecord& user) {
    return EntryCount(user);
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
                {UserChange::Kind::Added, CopyCut(after[a].Name), user, PathsOf(after[a]), {}});
            ++report.added;
            continue;
        }
        std::vector<PathChange> changes = ComparePaths(before[pairedWith[a]], after[a]);
        if (changes.empty())
            continue;
        report.users.push_back({UserChange::Kind::Changed, CopyCut(after[a].Name), user,
                                PathsOf(after[a]), std::move(changes)});
        ++report.changed;
    }
    for (std::size_t b = 1; b < before.size(); ++b)
        if (!matched[b]) {
            report.users.push_back(
                {UserChange::Kind::Removed, CopyCut(before[b].Name), 0, PathsOf(before[b]), {}});
            ++report.removed;
        }
    return report;
}
