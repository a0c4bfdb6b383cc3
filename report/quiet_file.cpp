// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "quiet_file.h"

#include <algorithm>

using std::chrono::milliseconds;

QuietWatch StartQuietWatch(milliseconds now) {
    return {.began = now, .still = std::nullopt};
}

QuietWatch SeeStamp(QuietWatch watch, const StampSighting& seen) {
    if (!watch.still || watch.still->stamp != seen.stamp)
        watch.still = seen;
    return watch;
}

QuietVerdict DecideQuiet(const QuietWatch& watch, milliseconds now) {
    using Kind = QuietVerdict::Kind;
    if (!watch.still || !watch.still->stamp)
        return {Kind::ReadNow, {}};
    // Still since the first look at this stamp, and for as long before it as the file's own
    // time tells; a time in the future tells nothing.
    const milliseconds seen = now - watch.still->at;
    const milliseconds still = seen + std::max(watch.still->age, milliseconds{0});
    if (still >= kQuietSpell)
        return {Kind::ReadNow, {}};
    const milliseconds waited = now - watch.began;
    if (waited >= kQuietBound)
        return {Kind::GiveUp, {}};
    return {Kind::Wait, std::min({kQuietLook, kQuietSpell - still, kQuietBound - waited})};
}
