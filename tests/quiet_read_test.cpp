// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// A report is read only once it is quiet: the decision over the looks at its stamp, and the
// reading against a writer that writes it piece by piece, on clocks the test moves.

#include "quiet_file.h"
#include "quiet_read.h"
#include "temp_report.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using std::chrono::milliseconds;
using Kind = QuietVerdict::Kind;

const FileStamp kStampA{100, std::filesystem::file_time_type{}};
const FileStamp kStampB{200, std::filesystem::file_time_type{}};

struct Look {
    std::optional<FileStamp> stamp;
    int at;  // ms
    int age; // ms since the file's own time, at the look
};

TEST(DecideQuiet, ReadsOnlyAFileThatStoodStillForTheSpell) {
    struct Case {
        const char* what;
        std::vector<Look> looks; // from a wait that began at 0
        int now;
        QuietVerdict verdict;
    };
    const int spell = static_cast<int>(kQuietSpell.count());
    const int bound = static_cast<int>(kQuietBound.count());
    const int step = static_cast<int>(kFileTimeStep.count());
    const Case cases[] = {
        {"written long ago: at once", {{kStampA, 0, 60'000}}, 0, {Kind::ReadNow, {}}},
        {"written a spell and a file-time step ago: at once",
         {{kStampA, 0, spell + step}},
         0,
         {Kind::ReadNow, {}}},
        {"written a spell ago, by a time that may be rounded down: a spell's wait",
         {{kStampA, 0, spell + step - 1}},
         0,
         {Kind::Wait, kQuietLook}},
        {"just written: a spell's wait, a look at a time",
         {{kStampA, 0, 0}},
         0,
         {Kind::Wait, kQuietLook}},
        {"the last look of the spell waits its rest",
         {{kStampA, 0, 0}, {kStampA, spell - 30, spell - 30}},
         spell - 30,
         {Kind::Wait, milliseconds{30}}},
        {"still for the spell by the looks",
         {{kStampA, 0, 0}, {kStampA, spell, spell}},
         spell,
         {Kind::ReadNow, {}}},
        {"still by the looks though its time is in the future",
         {{kStampA, 0, -60'000}, {kStampA, spell, -60'000 + spell}},
         spell,
         {Kind::ReadNow, {}}},
        {"a time in the future alone tells nothing",
         {{kStampA, 0, -60'000}},
         0,
         {Kind::Wait, kQuietLook}},
        {"changed between looks: the spell starts again",
         {{kStampA, 0, 0}, {kStampB, spell - 1, 0}},
         spell,
         {Kind::Wait, kQuietLook}},
        {"changed: the spell counts from the look that saw it",
         {{kStampA, 0, 0}, {kStampB, 300, 0}},
         300 + spell - 20,
         {Kind::Wait, milliseconds{20}}},
        {"the same stamp seen again keeps its first look",
         {{kStampA, 0, 0}, {kStampA, 200, 200}, {kStampA, 400, 400}},
         spell,
         {Kind::ReadNow, {}}},
        {"gone: read at once, for the read to say why",
         {{std::nullopt, 0, 0}},
         0,
         {Kind::ReadNow, {}}},
        {"nothing seen yet: read at once", {}, 0, {Kind::ReadNow, {}}},
        {"changing up to the bound: given up",
         {{kStampA, 0, 0}, {kStampB, bound - 100, 0}},
         bound,
         {Kind::GiveUp, {}}},
        {"the last wait ends at the bound",
         {{kStampA, 0, 0}, {kStampB, bound - 40, 0}},
         bound - 40,
         {Kind::Wait, milliseconds{40}}},
        {"quiet at the bound is still read",
         {{kStampA, 0, 0}, {kStampB, bound - spell, 0}},
         bound,
         {Kind::ReadNow, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QuietWatch watch = StartQuietWatch(milliseconds{0});
        for (const Look& look : c.looks)
            watch = SeeStamp(watch, {look.stamp, milliseconds{look.at}, milliseconds{look.age}});
        const QuietVerdict verdict = DecideQuiet(watch, milliseconds{c.now});
        EXPECT_EQ(int(verdict.kind), int(c.verdict.kind));
        EXPECT_EQ(verdict.wait.count(), c.verdict.wait.count());
    }
}

// A report of `users` users, three lines each, as the server writes it.
std::string ReportOf(int users) {
    std::string text = "USERS AND THEIR ASSIGNED PATHS\r\n";
    for (int u = 1; u <= users; ++u) {
        const std::string number = std::to_string(u);
        text.append("user").append(number).append("\r\n RH[1] C:\\ftp\\user").append(number);
        text.append(": Read List + Applies for subdirs\r\n  [2] C:\\ftp\\pub: Read\r\n");
    }
    return text;
}

// Rewrites a report piece by piece on the test's clock, as the server does: the file cut to
// nothing, then `piece` bytes every `pause` milliseconds, with a longer `stop` after the
// piece `stopAfter`. Each piece stamps the file with the test's time.
struct Writer {
    std::filesystem::path path;
    std::string text;
    std::size_t piece;
    int pause;
    std::size_t stopAfter = 0; // 0: no stop
    int stop = 0;
    bool endless = false; // appends piece after piece for ever

    std::filesystem::file_time_type base = std::filesystem::file_time_type::clock::now();
    int now = 0;
    std::size_t written = 0; // bytes
    std::size_t pieces = 0;
    int nextAt = 0;

    void WritePiece() {
        std::ofstream out(path, std::ios::binary | (pieces == 0 ? std::ios::trunc : std::ios::app));
        if (endless) {
            out << std::string(piece, 'x');
        } else {
            const std::size_t size = std::min(piece, text.size() - written);
            out.write(text.data() + written, static_cast<std::streamsize>(size));
            written += size;
        }
        out.close();
        std::filesystem::last_write_time(path, base + milliseconds{nextAt});
        ++pieces;
        nextAt += stopAfter != 0 && pieces == stopAfter ? stop : pause;
    }
    bool Done() const { return !endless && written == text.size(); }
    // Moves the clock on by `ms`, writing each piece due meanwhile.
    void Advance(milliseconds ms) {
        now += static_cast<int>(ms.count());
        while (!Done() && nextAt <= now)
            WritePiece();
    }
    QuietClock Clock() {
        return {[this] { return milliseconds{now}; }, [this] { return base + milliseconds{now}; }};
    }
};

// Not one read of a report half written: whatever its pieces and pauses, as long as each pause
// is shorter than the quiet spell, the bytes read are the whole report, read no sooner than a
// spell after its last piece. A piece written across a read is seen, and waited out.
TEST(ReadQuietReportBytes, ReadsAReportOnlyOnceItsWriterIsDone) {
    struct Case {
        const char* what;
        std::size_t piece;
        int pause;
        int writesAcrossReads; // the first reads each see a piece written across them
    };
    const Case cases[] = {
        {"4 KiB pieces 2 ms apart", 4096, 2, 0},
        {"64-byte pieces 2 ms apart", 64, 2, 0},
        {"32 KiB pieces, pauses just short of the spell", 32768,
         static_cast<int>(kQuietSpell.count()) - 10, 0},
        {"a piece written across each of the first reads", 4096, 2, 3},
    };
    const std::string whole = ReportOf(1600);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempReport report(ReportOf(5));
        Writer writer{report.path(), whole, c.piece, c.pause};
        writer.Advance(milliseconds{0});
        int reads = 0;
        const auto bytes = ReadQuietReportBytes(
            report.path(), writer.Clock(), [&](milliseconds ms) { writer.Advance(ms); },
            [&] {
                if (++reads <= c.writesAcrossReads && !writer.Done())
                    writer.WritePiece();
            });
        ASSERT_TRUE(bytes) << bytes.error().description;
        EXPECT_EQ(bytes->text(), whole);
        EXPECT_TRUE(writer.Done());
        EXPECT_GE(writer.now, writer.nextAt - c.pause + static_cast<int>(kQuietSpell.count()));
    }
}

// A report that stands still costs no wait: written long ago, it is read at the first look; one
// written just now is read a spell later.
TEST(ReadQuietReportBytes, WaitsNoLongerThanTheFileIsYoung) {
    const std::string text = ReportOf(3);
    for (const int age : {60'000, 0}) {
        SCOPED_TRACE(age);
        TempReport report(text);
        Writer writer{report.path(), text, 1, 1};
        writer.written = text.size(); // written already
        writer.now = age;
        std::filesystem::last_write_time(report.path(), writer.base);
        milliseconds slept{0};
        const auto bytes =
            ReadQuietReportBytes(report.path(), writer.Clock(), [&](milliseconds ms) {
                slept += ms;
                writer.Advance(ms);
            });
        ASSERT_TRUE(bytes) << bytes.error().description;
        EXPECT_EQ(bytes->text(), text);
        EXPECT_EQ(slept, age == 0 ? kQuietSpell : milliseconds{0});
    }
}

// A writer that never stops is waited for up to the bound, and then the reading says that the
// report kept changing; no report is no wait, and the read says why.
TEST(ReadQuietReportBytes, GivesUpOnAReportThatKeepsChanging) {
    TempReport report(ReportOf(3));
    Writer writer{report.path(), {}, 64, 50};
    writer.endless = true;
    writer.Advance(milliseconds{0});
    const auto bytes = ReadQuietReportBytes(report.path(), writer.Clock(),
                                            [&](milliseconds ms) { writer.Advance(ms); });
    ASSERT_FALSE(bytes);
    EXPECT_EQ(writer.now, kQuietBound.count());
    EXPECT_EQ(bytes.error().kind, LoadFailure::Kind::OpenFailed);
    const std::string& says = bytes.error().description;
    // Built up in steps: MinGW's g++ warns of a false overlap in "…" + std::string.
    std::string told = report.path().string();
    told.insert(0, 1, '"');
    told += "\" kept changing for 10 seconds";
    EXPECT_NE(says.find(told), std::string::npos) << says;
    EXPECT_NE(says.find("try again (F5) when it is done"), std::string::npos) << says;

    milliseconds slept{0};
    const auto none = ReadQuietReportBytes(report.folder() / "missing.txt", writer.Clock(),
                                           [&](milliseconds ms) { slept += ms; });
    ASSERT_FALSE(none);
    EXPECT_EQ(none.error().kind, LoadFailure::Kind::OpenFailed);
    EXPECT_EQ(slept, milliseconds{0});
}

// What the rule cannot tell: a writer that stops for longer than the spell part way leaves a
// quiet file, and what it has written so far is read. (The window reads it again once the
// writer goes on, as the file changes.)
TEST(ReadQuietReportBytes, ReadsWhatAWriterPausingLongerThanTheSpellLeft) {
    const std::string whole = ReportOf(400);
    TempReport report(ReportOf(5));
    Writer writer{report.path(), whole, 4096, 2, 3, static_cast<int>(kQuietSpell.count()) + 100};
    writer.Advance(milliseconds{0});
    const auto bytes = ReadQuietReportBytes(report.path(), writer.Clock(),
                                            [&](milliseconds ms) { writer.Advance(ms); });
    ASSERT_TRUE(bytes) << bytes.error().description;
    EXPECT_EQ(bytes->text(), whole.substr(0, 3 * 4096));
}

} // namespace
