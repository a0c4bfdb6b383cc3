// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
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

Items ReadAll(const std::filesystem::path& path, std::size_t chunkSize) {
    ReportReader reader(chunkSize);
    EXPECT_TRUE(reader.open(path));
    Items items;
    for (;;) {
        auto item = reader.ReadItem();
        EXPECT_TRUE(item) << item.error().description;
        if (!item || !*item)
            break;
        items.emplace_back(**item);
    }
    reader.close();
    return items;
}

struct CutCase {
    const char* name;
    std::string bytes;
    Items items;
};

void PrintTo(const CutCase& c, std::ostream* os) {
    *os << c.name;
}

class ItemCutting : public ::testing::TestWithParam<CutCase> {};

// Every case is read with chunks so small that items, line ends and quotes fall across their
// edges, and with the normal chunk size; both must give the same items.
TEST_P(ItemCutting, GivesTheItems) {
    const CutCase& c = GetParam();
    TempReport report(c.bytes);
    for (std::size_t chunk : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7},
                              ReportReader::kDefaultChunkSize})
        EXPECT_EQ(ReadAll(report.path(), chunk), c.items) << "chunk size " << chunk;
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Lines, ItemCutting,
    ::testing::Values(CutCase{"empty file", "", {}},
                      CutCase{"last line without line end", "a\r\nb", {"a", "b"}},
                      CutCase{"final line end adds no item", "a\r\nb\r\n", {"a", "b"}},
                      CutCase{"empty lines are empty items", "a\r\n\r\nb\r\n", {"a", "", "b"}},
                      CutCase{"lone LF ends a line", "a\nb\n", {"a", "b"}},
                      CutCase{"lone CR ends a line", "a\rb\r", {"a", "b"}},
                      CutCase{"CR CR LF is a lone CR and a CR LF", "a\r\r\nb", {"a", "", "b"}},
                      CutCase{"LF CR is two line ends", "a\n\rb", {"a", "", "b"}},
                      CutCase{"blank line at the end is an empty item", "a\r\n  ", {"a", ""}}),
    [](const auto& info) { return std::to_string(info.index); });

INSTANTIATE_TEST_SUITE_P(
    Commas, ItemCutting,
    ::testing::Values(
        CutCase{"comma cuts", "a, b\r\n", {"a", "b"}},
        CutCase{"nothing between commas", "a,,b", {"a", "", "b"}},
        CutCase{"comma before line end", "a,\r\nb", {"a", "", "b"}},
        CutCase{"comma at end of file", "a,", {"a"}},
        CutCase{"rights cut at comma", "R[2] /x: Read, Write\r\n", {"R[2] /x: Read", "Write"}},
        CutCase{
            "whole path item", "RH[2] /incoming: Read Write\r\n", {"RH[2] /incoming: Read Write"}}),
    [](const auto& info) { return std::to_string(info.index); });

INSTANTIATE_TEST_SUITE_P(
    Blanks, ItemCutting,
    ::testing::Values(CutCase{"leading blanks dropped",
                              "  [1] /pub: Read\r\n H[2] /: List\r\n",
                              {"[1] /pub: Read", "H[2] /: List"}},
                      CutCase{"tabs are blanks", "\t alice \t\r\n", {"alice"}},
                      CutCase{"trailing blanks dropped", "alice  ,bob \r\n", {"alice", "bob"}},
                      CutCase{"blank line is empty item", "   \r\nx", {"", "x"}}),
    [](const auto& info) { return std::to_string(info.index); });

INSTANTIATE_TEST_SUITE_P(
    Quotes, ItemCutting,
    ::testing::Values(
        CutCase{"comma inside quotes", "\"Smith, John\",bob\r\n", {"Smith, John", "bob"}},
        CutCase{"quoted item keeps its blanks", "  \" x \"\r\n", {" x "}},
        CutCase{"text after closing quote dropped",
                "\"a\"junk,b\r\n\"c\" d\r\ne",
                {"a", "b", "c", "e"}},
        CutCase{"empty quoted item", "\"\",x", {"", "x"}},
        CutCase{"unclosed quote ends at its line", "\"abc, d\r\ndef\r\n", {"abc, d", "def"}},
        CutCase{"unclosed quote at end of file", "x\r\n\"abc", {"x", "abc"}},
        CutCase{"quote inside an unquoted item", "a\"b,c", {"a\"b", "c"}}),
    [](const auto& info) { return std::to_string(info.index); });

INSTANTIATE_TEST_SUITE_P(
    Bytes, ItemCutting,
    ::testing::Values(CutCase{"NUL is a character", "a\0b\r\n"s, {"a\0b"s}},
                      CutCase{"8-bit bytes kept", "J\xf6rg\r\n\x80\x9f", {"J\xf6rg", "\x80\x9f"}}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(ReportReader, EndOfInputStaysEndOfInput) {
    TempReport report("a");
    ReportReader reader;
    ASSERT_TRUE(reader.open(report.path()));
    ASSERT_EQ(reader.ReadItem().value(), "a");
    EXPECT_EQ(reader.ReadItem().value(), std::nullopt);
    EXPECT_EQ(reader.ReadItem().value(), std::nullopt);
}

TEST(ReportReader, ReadsAnItemFarLongerThanItsChunk) {
    const std::string longItem(1'000'000, 'x');
    TempReport report(longItem + "\r\n\"" + longItem + "\"tail,b");
    EXPECT_EQ(ReadAll(report.path(), 4096), (Items{longItem, longItem, "b"}));
}

// The loader takes over an item too long for a chunk rather than copying it; the items after
// it read on from a fresh buffer as if nothing had happened.
TEST(ReportReader, HandsOverItemsLongerThanItsChunk) {
    const std::string name(10'000, 'n');
    const std::string quoted(5'000, 'q');
    TempReport report("a\r\n" + name + "\r\nb,\"" + quoted + "\" dropped\r\nc");
    ReportReader reader(64);
    ASSERT_TRUE(reader.open(report.path()));
    Items items;
    std::vector<bool> taken;
    while (auto item = reader.ReadItem().value()) {
        const std::string text(*item);
        const auto whole = reader.TakeLongItem();
        taken.push_back(whole.has_value());
        items.push_back(whole ? *whole : text);
        if (whole) {
            EXPECT_EQ(*whole, text);
        }
    }
    EXPECT_EQ(items, (Items{"a", name, "b", quoted, "c"}));
    EXPECT_EQ(taken, (std::vector<bool>{false, true, false, true, false}));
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

// How the file changes after each read, up to which read it changes, and what reading says.
struct ChangeCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> change;
    int changes; // the file changes after reads 1 to `changes`
    bool read;   // whether the reading ends with the file's bytes
};

// A report written while it is read is read again; one that goes on changing is no report to
// show. The file is changed between a read and the look after it, as a writer would.
TEST(ReadReportBytes, ReadsAgainWhileTheFileChanges) {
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
    const ChangeCase cases[] = {
        {"unchanged", grows, 0, true},
        {"grows once", grows, 1, true},
        {"grows twice", grows, 2, true},
        {"grows at every read", grows, kReadAttempts, false},
        {"rewritten in place at every read", rewrites, kReadAttempts, false},
        {"rewritten in place once", rewrites, 1, true},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempReport report(kHeaded);
        int reads = 0;
        std::string last;
        auto bytes = ReadReportBytes(report.path(), [&](int attempt) {
            EXPECT_EQ(attempt, ++reads);
            std::ifstream in(report.path(), std::ios::binary);
            last.assign(std::istreambuf_iterator<char>(in), {});
            if (attempt <= c.changes)
                c.change(report.path());
        });
        EXPECT_EQ(reads, std::min(c.changes + 1, kReadAttempts));
        if (c.read) {
            ASSERT_TRUE(bytes) << bytes.error().description;
            EXPECT_EQ(bytes->text(), last); // what the last, quiet read saw
            continue;
        }
        ASSERT_FALSE(bytes);
        EXPECT_EQ(bytes.error().kind, LoadFailure::Kind::OpenFailed);
        const std::string& says = bytes.error().description;
        EXPECT_NE(says.find("\"" + report.path().string() + "\" changed while it was being read, " +
                            std::to_string(kReadAttempts) + " times"),
                  std::string::npos)
            << says;
        EXPECT_NE(says.find("try again (F5) when it is done"), std::string::npos) << says;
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
