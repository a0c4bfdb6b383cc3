// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "read_report_bytes.h"
#include "report_header.h"
#include "report_reader.h"
#include "temp_report.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Items = std::vector<std::string>;

TEST(ReportReader, EndOfInputStaysEndOfInput) {
    TempReport report("a");
    ReportReader reader;
    const auto bytes = reader.open(report.path());
    ASSERT_TRUE(bytes);
    ASSERT_EQ(reader.ReadItem(), "a");
    EXPECT_EQ(reader.ReadItem(), std::nullopt);
    EXPECT_EQ(reader.ReadItem(), std::nullopt);
}

// The items are views into the one block the file was read into, which opening hands over; a
// megabyte item is one view like any other, quoted or not. (The header keeps the reader from
// stopping at the first bytes of what would be no report.)
TEST(ReportReader, ItemsAreViewsIntoTheBlockItHandsOver) {
    const std::string longItem(1'000'000, 'x');
    const std::string text =
        "USERS AND THEIR ASSIGNED PATHS\r\nalice,\"bob\"\r\n  [1] /a: Read\r\n" + longItem +
        "\r\n\"" + longItem + "\"tail,b";
    TempReport report(text);
    ReportReader reader;
    auto opened = reader.open(report.path());
    ASSERT_TRUE(opened);
    const ReportBytes block = std::move(*opened); // the block stays where it is
    EXPECT_EQ(block.text(), text);
    std::vector<std::string_view> items;
    while (const auto item = reader.ReadItem())
        items.push_back(*item);
    EXPECT_EQ(Items(items.begin(), items.end()),
              (Items{"USERS AND THEIR ASSIGNED PATHS", "alice", "bob", "[1] /a: Read", longItem,
                     longItem, "b"}));
    for (const std::string_view item : items) {
        EXPECT_GE(item.data(), block.data.get());
        EXPECT_LE(item.data() + item.size(), block.data.get() + block.size);
    }
    reader.close();
    EXPECT_EQ(reader.ReadItem(), std::nullopt);
}

struct OpenCase {
    const char* name;
    std::function<std::filesystem::path(const TempReport&)> target;
    std::string cause;
};

TEST(ReportReader, OpenFailsWithTheCauseAndThePath) {
    const OpenCase cases[] = {
        {"no such file", [](const TempReport& r) { return r.folder() / "missing.txt"; },
         "cannot be found: there is no file"},
        {"no such folder", [](const TempReport& r) { return r.folder() / "nowhere" / "r.txt"; },
         "cannot be found: there is no folder"},
        {"a folder", [](const TempReport& r) { return r.folder(); }, "is a folder, not a file"},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempReport report("x");
        const std::filesystem::path target = c.target(report);
        ReportReader reader;
        auto opened = reader.open(target);
        ASSERT_FALSE(opened);
        EXPECT_EQ(opened.error().kind, LoadFailure::Kind::OpenFailed);
        EXPECT_NE(opened.error().description.find(c.cause), std::string::npos)
            << opened.error().description;
        EXPECT_NE(opened.error().description.find(target.string()), std::string::npos)
            << opened.error().description;
    }
}

const std::string kHeaded = "USERS AND THEIR ASSIGNED PATHS\r\nalice\r\n[1] /a: Read\r\n";

void Overwrite(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A report written while it is read is no report to show: the read says so, for the wait for
// a quiet file (quiet_read_test.cpp) to go on. The file is changed between the read and the look
// after it, as a writer would; or before the read, after the caller found it quiet.
TEST(ReadReportBytes, GivesNoBytesOfAFileThatChangesAcrossTheRead) {
    const auto grows = [](const std::filesystem::path& path) {
        std::ofstream(path, std::ios::binary | std::ios::app) << "bob\r\n";
    };
    // The same size, a new time: a writer that rewrites a line in place.
    const auto rewrites = [](const std::filesystem::path& path) {
        const auto written = std::filesystem::last_write_time(path);
        std::string text = kHeaded;
        text[text.find("alice")] = 'A';
        Overwrite(path, text);
        std::filesystem::last_write_time(path, written + std::chrono::hours(1));
    };
    const auto none = [](const std::filesystem::path&) {};
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> beforeRead, afterRead;
        bool read;
    };
    const Case cases[] = {
        {"unchanged", none, none, true},
        {"grows across the read", none, grows, false},
        {"rewritten in place across the read", none, rewrites, false},
        {"grown since it was found quiet", grows, none, false},
        {"rewritten in place since it was found quiet", rewrites, none, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempReport report(kHeaded);
        const std::optional<FileStamp> quiet = StampOf(report.path());
        ASSERT_TRUE(quiet);
        c.beforeRead(report.path());
        int reads = 0;
        auto bytes = ReadReportBytes(report.path(), quiet, [&] {
            ++reads;
            c.afterRead(report.path());
        });
        if (c.read) {
            ASSERT_TRUE(bytes) << bytes.error().description;
            EXPECT_EQ(reads, 1);
            EXPECT_EQ(bytes->text(), kHeaded);
            continue;
        }
        ASSERT_FALSE(bytes);
        EXPECT_EQ(bytes.error().kind, LoadFailure::Kind::Changing);
        // Built up in steps: MinGW's g++ warns of a false overlap in "…" + std::string.
        std::string told = report.path().string();
        told.insert(0, 1, '"');
        told += "\" changed while it was being read";
        EXPECT_NE(bytes.error().description.find(told), std::string::npos)
            << bytes.error().description;
    }
}

struct HeadingCase {
    std::string start;
    Heading heading;
};

// The first bytes decide as the whole file would: an item that is the header, one that cannot
// be whatever follows, and bytes that end too soon to tell.
TEST(ReportHeading, IsToldByTheFirstBytes) {
    const std::string header = "USERS AND THEIR ASSIGNED PATHS";
    const HeadingCase cases[] = {
        {header + "\r\n", Heading::Headed},
        {header + "\n", Heading::Headed},
        {header + ",x", Heading::Headed},
        {"  \t" + header + " \t\r\nalice", Heading::Headed},
        {"\"" + header + "\" dropped\r\n", Heading::Headed},
        {"\"" + header + "\r\n", Heading::Headed}, // a quote that its line ends
        {header + "\r", Heading::Headed},
        {header, Heading::Undecided},
        {header + "   ", Heading::Undecided},
        {"      ", Heading::Undecided},
        {"USERS AND", Heading::Undecided},
        {"\"" + header, Heading::Undecided},
        {"", Heading::Undecided},
        {header + ":\r\n", Heading::NotHeaded},
        {header + " x\r\n", Heading::NotHeaded},
        {"\"" + header + ",\"", Heading::NotHeaded}, // the comma is quoted
        {"\"" + header + " \"", Heading::NotHeaded},
        {"Users and their", Heading::NotHeaded},
        {"USERS,AND THEIR ASSIGNED PATHS", Heading::NotHeaded},
        {"\r\n" + header, Heading::NotHeaded},
        {std::string(1000, '\0'), Heading::NotHeaded},
        {"\xEF\xBB\xBF" + header, Heading::NotHeaded},
        {"\xFF\xFEU\0S\0", Heading::NotHeaded},
    };
    for (const HeadingCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.start));
        EXPECT_EQ(HeadingOf(c.start), c.heading);
    }
}

// A file whose first bytes are plainly no report is read no further; one that may still be a
// report is read whole.
TEST(ReadReportBytes, StopsAtTheFirstBytesOfAFileThatIsNoReport) {
    const std::string zeros(4 * kFirstReadSize, '\0');
    const std::string blanks(2 * kFirstReadSize, ' ');
    const std::pair<std::string, std::size_t> cases[] = {
        {zeros, kFirstReadSize},
        {"USERS AND THEIR ASSIGNED PATHS!" + zeros, kFirstReadSize},
        {blanks + "USERS AND THEIR ASSIGNED PATHS\r\n" + zeros, blanks.size() + 32 + zeros.size()},
        {kHeaded + zeros, kHeaded.size() + zeros.size()},
        {std::string(kFirstReadSize, 'x'), kFirstReadSize}, // all of it in any case
    };
    for (const auto& [text, read] : cases) {
        SCOPED_TRACE(read);
        TempReport report(text);
        auto bytes = ReadReportBytes(report.path());
        ASSERT_TRUE(bytes) << bytes.error().description;
        EXPECT_EQ(bytes->size, read);
        EXPECT_EQ(bytes->text(), std::string_view(text).substr(0, read));
    }
}

// A file larger than any report gets its whole block only once its first bytes may begin one,
// and is then read whole all the same.
TEST(ReadReportBytes, ReadsALargeReportWholeBehindItsFirstBytes) {
    TempReport report(kHeaded);
    std::filesystem::resize_file(report.path(), kWholeAtOnce + 1); // zeros behind the items
    auto bytes = ReadReportBytes(report.path());
    ASSERT_TRUE(bytes) << bytes.error().description;
    ASSERT_EQ(bytes->size, kWholeAtOnce + 1);
    EXPECT_TRUE(bytes->text().starts_with(kHeaded));
    EXPECT_EQ(bytes->text().find_first_not_of('\0', kHeaded.size()), std::string_view::npos);
}

} // namespace
