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
    // Still since the first look at this stamp; or long before it, by the file's own time.
    const milliseconds still = now - watch.still->at;
    if (still >= kQuietSpell || watch.still->age >= kQuietSpell + kFileTimeStep)
        return {Kind::ReadNow, {}};
    const milliseconds waited = now - watch.began;
    if (waited >= kQuietBound)
        return {Kind::GiveUp, {}};
    return {Kind::Wait, std::min({kQuietLook, kQuietSpell - still, kQuietBound - waited})};
}
