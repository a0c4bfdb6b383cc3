// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "quiet_read.h"

#include "quoted_path.h"
#include "read_report_bytes.h"

#include <string>

using std::chrono::milliseconds;

// Joins the looks at a file to its reading. Each pass of the loop takes one look, which updates
// the watch and gives a verdict: sleep and look again, give up, or read. The stamp found quiet
// goes on to the read, so that a change between look and read is noticed and leads back to another
// look.
milliseconds QuietClock::SteadyNow() {
    return std::chrono::duration_cast<milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

QuietLook LookAtReport(QuietWatch& watch, const std::filesystem::path& path,
                       const QuietClock& clock) {
    StampSighting seen{.stamp = StampOf(path), .at = clock.now(), .age = {}};
    if (seen.stamp)
        seen.age = std::chrono::duration_cast<milliseconds>(clock.fileNow() - seen.stamp->written);
    watch = SeeStamp(watch, seen);
    return {DecideQuiet(watch, seen.at), seen.stamp};
}

LoadFailure KeptChanging(const std::filesystem::path& path) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(kQuietBound).count();
    return {LoadFailure::Kind::OpenFailed,
            "The report file " + QuotedPath(path) + " kept changing for " +
                std::to_string(seconds) +
                " seconds, so it was not read; it is probably being written: try again (F5) "
                "when it is done."};
}

std::expected<ReportBytes, LoadFailure>
ReadQuietReportBytes(const std::filesystem::path& path, const QuietClock& clock,
                     const std::function<void(milliseconds)>& sleep,
                     const std::function<void()>& afterRead) {
    // Started once, outside the loop, so kQuietBound counts from here across repeated reads too.
    QuietWatch watch = StartQuietWatch(clock.now());
    for (;;) {
        const QuietLook look = LookAtReport(watch, path, clock);
        switch (look.verdict.kind) {
        case QuietVerdict::Kind::Wait:
            sleep(look.verdict.wait);
            // Goes on with the outer loop, whereas the `break` below leaves only the switch and
            // falls to the read.
            continue;
        case QuietVerdict::Kind::GiveUp:
            return std::unexpected(KeptChanging(path));
        case QuietVerdict::Kind::ReadNow:
            break;
        }
        auto bytes = ReadReportBytes(path, look.stamp, afterRead);
        // Any failure but Changing is final and goes to the caller at once.
        if (bytes || bytes.error().kind != LoadFailure::Kind::Changing)
            return bytes;
        // Written again during the read: the next look sees the new stamp, and its spell
        // begins there.
    }
}
