// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "file_stamp.h"

#include <chrono>
#include <optional>

/// How long a report's size and time must stand still before it is read. War-ftpd writes the
/// report in one go, in pieces a few milliseconds apart even on a busy disk, so a pause of half
/// a second lies far beyond any within one write; and a reload half a second after the write
/// ends still feels at once.
inline constexpr std::chrono::milliseconds kQuietSpell{500};

/// How long a report that goes on changing is waited for before the reading gives up: twenty
/// spells, far longer than the server takes to write even the largest report (10001 items, a
/// few hundred kilobytes) on a slow network share, and short enough to hear why at once.
inline constexpr std::chrono::milliseconds kQuietBound{10'000};

/// The coarsest step a file's time may be kept in: FAT keeps it in two seconds, and the
/// standard library of MinGW-w64 reads it in whole seconds. A file's own time counts only when it
/// lies longer ago than the spell and this step, so a time rounded down cannot pass for quiet a
/// file written a moment ago.
inline constexpr std::chrono::milliseconds kFileTimeStep{2000};

/// How often a file that is not yet quiet is looked at again: a change seen between two looks
/// starts the spell afresh.
inline constexpr std::chrono::milliseconds kQuietLook{100};

/// One look at the file: its stamp (none when there is no file) at `at` on a clock that only
/// goes forward, and how long before that the file was written by its own time, as the file
/// system tells it (negative for a time in the future).
struct StampSighting {
    std::optional<FileStamp> stamp;
    std::chrono::milliseconds at{0};
    std::chrono::milliseconds age{0};
};

/// What the looks at a file have shown since a wait began: the first look at the stamp it
/// has now.
struct QuietWatch {
    std::chrono::milliseconds began{0};
    std::optional<StampSighting> still; // none before the first look
};

/// What to do with the file now.
struct QuietVerdict {
    enum class Kind {
        ReadNow, ///< quiet: read it, and check that it does not change across the read
        Wait,    ///< still being written: look again after `wait`
        GiveUp,  ///< it kept changing up to kQuietBound
    };
    Kind kind = Kind::ReadNow;
    std::chrono::milliseconds wait{0};

    bool operator==(const QuietVerdict&) const = default;
};

/// A wait beginning at `now`, with nothing seen yet.
QuietWatch StartQuietWatch(std::chrono::milliseconds now);

/// The watch after one more look: a stamp other than the one seen before starts its spell
/// at this look.
QuietWatch SeeStamp(QuietWatch watch, const StampSighting& seen);

/// Whether the file, as the looks have shown it, is quiet at `now`. It is quiet once its stamp
/// has stood still for kQuietSpell by the looks, or at once when its own time lies longer ago
/// than the spell and kFileTimeStep: a report that stands still costs no wait. No
/// file is read at once, for the read to say why there is none. Otherwise it waits, up to
/// kQuietBound from the wait's beginning.
QuietVerdict DecideQuiet(const QuietWatch& watch, std::chrono::milliseconds now);
