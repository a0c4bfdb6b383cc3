// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "entry_row.h"
#include "load_report.h"
#include "read_report_bytes.h"
#include "temp_report.h"
#include "user_list.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

const std::filesystem::path kData = PERMORA_TEST_DATA;

std::string Lines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines)
        (text += line) += "\r\n";
    return text;
}

// Each user as its name and its paths, for comparing a whole list at a glance.
using Loaded = std::vector<std::pair<std::string, std::vector<std::string>>>;

Loaded Summary() {
    Loaded loaded;
    for (std::int16_t u = 1; u <= UserCount(); ++u) {
        const UserRecord& user = *FindUser(u).value();
        std::vector<std::string> paths;
        for (std::size_t k = 1; k < user.Entries.size(); ++k)
            paths.emplace_back(user.Paths[k]);
        loaded.emplace_back(user.Name, std::move(paths));
    }
    return loaded;
}

Loaded LoadText(std::string_view text) {
    TempReport report(text);
    auto loaded = LoadReportFrom(report.path());
    EXPECT_TRUE(loaded) << loaded.error().description;
    return Summary();
}

TEST(LoadReport, WalksTheExampleReport) {
    ASSERT_TRUE(LoadReportFrom(kData / "example.txt"));
    ASSERT_EQ(UserCount(), 2);

    const UserRecord& alice = *FindUser(1).value();
    EXPECT_EQ(alice.Name, "alice");
    ASSERT_EQ(EntryCount(alice), 2);
    EXPECT_EQ(alice.Paths[1], "/home/alice");
    const EntryRow first{
        {.List = true, .Read = true, .Write = true, .Recurse = true, .Root = true, .Home = true},
        "1"};
    EXPECT_EQ(RowOf(alice.Entries[1]), first);
    EXPECT_EQ(alice.Paths[2], "/pub");
    EXPECT_EQ(RowOf(alice.Entries[2]), (EntryRow{{.List = true, .Read = true}, "2"}));

    const UserRecord& bob = *FindUser(2).value();
    EXPECT_EQ(bob.Name, "bob");
    ASSERT_EQ(EntryCount(bob), 1);
    EXPECT_EQ(bob.Paths[1], "/home/bob");
    EXPECT_EQ(RowOf(bob.Entries[1]), (EntryRow{{.Read = true, .Home = true}, "3"}));
}

TEST(LoadReport, ReadsDriveLetterPaths) {
    ASSERT_TRUE(LoadReportFrom(kData / "drive_letters.txt"));
    EXPECT_EQ(Summary(), (Loaded{{"anonymous", {"C:\\ftp\\pub", "C:\\ftp\\incoming"}},
                                 {"admin", {"C:\\", "D:\\Logs"}},
                                 {"uploader", {"E:\\Upload\\Readme"}}}));
    const UserRecord& uploader = *FindUser(3).value();
    EXPECT_EQ(RowOf(uploader.Entries[1]), (EntryRow{{.Write = true, .Home = true}, "2"}));
    const UserRecord& admin = *FindUser(2).value();
    EXPECT_TRUE(admin.Entries[2].Root);
    EXPECT_FALSE(admin.Entries[2].Home);
}

TEST(LoadReport, LoadsNoUserWithoutTheExactHeader) {
    for (std::string_view header :
         {"Users and their assigned paths", "USERS AND THEIR ASSIGNED PATHS:", "alice", ""}) {
        SCOPED_TRACE(header);
        EXPECT_EQ(LoadText(Lines({header, "alice", "[1] /a: Read"})), Loaded{});
        EXPECT_EQ(Users.size(), 1u);
    }
    EXPECT_EQ(LoadText(""), Loaded{});
}

// A report that loads without a failure but gives no user says why when a user is asked for:
// three different files, three different reasons.
TEST(LoadReport, SaysWhyTheReportGaveNoUser) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "The report is empty"},
        {Lines({"USERS AND THEIR ASSIGNED PATHS"}), "has its header \"USERS AND THEIR ASSIGNED "
                                                    "PATHS\" but names no user"},
        {Lines({"USERS AND THEIR ASSIGNED PATHS", "[1] /orphan: Read", "", "\" quoted blank\""}),
         "but names no user"},
        {Lines({"Users And Their Assigned Paths", "alice"}),
         "does not begin with its header \"USERS AND THEIR ASSIGNED PATHS\", so no user"},
        {Lines({"\xEF\xBB\xBFUSERS AND THEIR ASSIGNED PATHS", "alice"}),
         "starts with a UTF-8 byte-order mark"},
        {Lines({"", "USERS AND THEIR ASSIGNED PATHS", "alice"}), "does not begin with its header"},
        {"\xFF\xFEU\0S\0E\0R\0S\0\r\0\n\0"s, "is saved as UTF-16 (\"Unicode\")"},
        {"\xFF\xFE"s, "but War-ftpd's report is plain 8-bit text"},
        {"\xFE\xFF\0U\0S\0E\0R\0S\0\r\0\n"s, "is saved as UTF-16 (\"Unicode\")"},
    };
    for (const auto& [text, says] : cases) {
        SCOPED_TRACE(says);
        TempReport report(text);
        ASSERT_TRUE(LoadReportFrom(report.path()));
        auto found = FindUser(1);
        ASSERT_FALSE(found);
        EXPECT_EQ(found.error().kind, LoadFailure::Kind::IndexOutOfRange);
        EXPECT_NE(found.error().description.find(says), std::string::npos)
            << found.error().description;
        if (text.empty() || text.contains('\xBF') || text.starts_with('\xFF')) {
            EXPECT_NE(found.error().description.find(report.path().string()), std::string::npos);
        }
    }
    // A load that finds users leaves no reason behind for a later empty list.
    ASSERT_TRUE(LoadReportFrom(kData / "example.txt"));
    ResetUsers();
    EXPECT_NE(FindUser(1).error().description.find("lists no users"), std::string::npos);
}

// Notepad's "Unicode" files, in both byte orders, of the example report: they plainly begin
// with the header in Notepad, and the message says why they give no user all the same.
TEST(LoadReport, SaysAReportSavedAsUtf16IsNotPlainText) {
    for (const char* name : {"example_utf16le.txt", "example_utf16be.txt"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(LoadReportFrom(kData / name));
        EXPECT_EQ(UserCount(), 0);
        const std::string says = FindUser(1).error().description;
        EXPECT_NE(says.find("is saved as UTF-16 (\"Unicode\"), but War-ftpd's report is plain "
                            "8-bit text"),
                  std::string::npos)
            << says;
        EXPECT_NE(says.find((kData / name).string()), std::string::npos) << says;
    }
}

// Items of hundreds of kilobytes come through whole, and so does everything after them.
TEST(LoadReport, ReadsItemsOfHundredsOfKilobytes) {
    const std::string name(300'000, 'n');
    const std::string path =
        std::string("/").append(200'000, 'p'); // no "/" + ...: MinGW's g++ 12 warns there wrongly
    const std::string quoted(150'000, 'q');
    EXPECT_EQ(LoadText(Lines({"USERS AND THEIR ASSIGNED PATHS", name, "[1] " + path + ": Read",
                              "alice", "[1] /a: Read", "\"" + quoted + "\" tail", "bob"})),
              (Loaded{{name, {path}}, {"alice", {"/a"}}, {quoted, {}}, {"bob", {}}}));
}

TEST(LoadReport, AttachesOnlyThePathItemsRightBehindAUser) {
    EXPECT_EQ(LoadText(Lines({"USERS AND THEIR ASSIGNED PATHS", "[1] /orphan: Read", "alice",
                              "[1] /a: Read", "", "[1] /b: Read", "bob", "RH[2] /: List"})),
              (Loaded{{"alice", {"/a"}}, {"bob", {"/"}}}));
}

TEST(LoadReport, HandlesTheEndsOfTheReport) {
    // Last item a path item: added once. Last item a user: no entries. No final line end.
    EXPECT_EQ(LoadText("USERS AND THEIR ASSIGNED PATHS\r\nalice\r\n[1] /a: Read"),
              (Loaded{{"alice", {"/a"}}}));
    EXPECT_EQ(LoadText(Lines({"USERS AND THEIR ASSIGNED PATHS", "alice", "[1] /a: Read", "bob"})),
              (Loaded{{"alice", {"/a"}}, {"bob", {}}}));
}

TEST(LoadReport, EveryFlagPrefixIsAPathItemNeverAUser) {
    EXPECT_EQ(
        LoadText(Lines({"USERS AND THEIR ASSIGNED PATHS", "alice", "[1] /a: Read", "H[1] /h: Read",
                        "R[1] /r: Read", "RH[1] /rh: Read", "  [1] /blanks: Read"})),
        (Loaded{{"alice", {"/a", "/h", "/r", "/rh", "/blanks"}}}));
}

TEST(LoadReport, CommaInTheRightsMakesAUserOfTheRest) {
    EXPECT_EQ(LoadText(Lines({"USERS AND THEIR ASSIGNED PATHS", "alice", "R[2] /x: Read, Write"})),
              (Loaded{{"alice", {"/x"}}, {"Write", {}}}));
}

TEST(LoadReport, QuotedNamesAndDuplicates) {
    EXPECT_EQ(LoadText(Lines({"USERS AND THEIR ASSIGNED PATHS", "\"Smith, John\"", "[1] /s: Read",
                              "ftp", "ftp", "[1] /f: Read"})),
              (Loaded{{"Smith, John", {"/s"}}, {"ftp", {}}, {"ftp", {"/f"}}}));
}

TEST(LoadReport, EachLoadStartsAfresh) {
    ASSERT_TRUE(LoadReportFrom(kData / "example.txt"));
    ASSERT_TRUE(LoadReportFrom(kData / "example.txt"));
    EXPECT_EQ(UserCount(), 2);
}

std::string ItemsOfReport(std::size_t count) {
    std::string text = "USERS AND THEIR ASSIGNED PATHS\r\n";
    for (std::size_t i = 1; i < count; ++i)
        text += i % 10 == 1 ? "user" + std::to_string(i) + "\r\n" : "[1] C:\\ftp: Read\r\n";
    return text;
}

TEST(LoadReport, HoldsAtMostTenThousandAndOneItems) {
    {
        TempReport report(ItemsOfReport(kMaxReportItems));
        ASSERT_TRUE(LoadReportFrom(report.path()));
        EXPECT_EQ(UserCount(), 1000);
        EXPECT_EQ(EntryCount(*FindUser(1000).value()), 9);
    }
    {
        TempReport report(ItemsOfReport(kMaxReportItems + 1));
        auto loaded = LoadReportFrom(report.path());
        ASSERT_FALSE(loaded);
        EXPECT_EQ(loaded.error().kind, LoadFailure::Kind::IndexOutOfRange);
        EXPECT_EQ(Users.size(), 1u);
        EXPECT_NE(loaded.error().description.find("The report is too long: \"" +
                                                  report.path().string() + "\" holds more than " +
                                                  std::to_string(kMaxReportItems) + " items"),
                  std::string::npos)
            << loaded.error().description;
    }
}

// The limit is checked over the whole report: one item too many makes it too long even where an
// earlier path item has no path, and then nothing of it is kept.
TEST(LoadReport, TooManyItemsOutweighABadPathItem) {
    const std::pair<std::size_t, LoadFailure::Kind> cases[] = {
        {kMaxReportItems, LoadFailure::Kind::InvalidArgument},
        {kMaxReportItems + 1, LoadFailure::Kind::IndexOutOfRange},
    };
    for (const auto& [items, kind] : cases) {
        SCOPED_TRACE(items);
        std::string text = ItemsOfReport(items);
        const std::string good = "[1] C:\\ftp: Read";
        text.replace(text.find(good), good.size(), "[4]");
        TempReport report(text);
        auto loaded = LoadReportFrom(report.path());
        ASSERT_FALSE(loaded);
        EXPECT_EQ(loaded.error().kind, kind);
        EXPECT_EQ(Users.size(), kind == LoadFailure::Kind::IndexOutOfRange ? 1u : 2u);
    }
}

// A file that is no report is told by its first bytes: a huge one is not read whole (what the
// list keeps shows how far it was read), and says no more and no less than the whole would.
TEST(LoadReport, FileThatIsNoReportIsReadNoFurtherThanItsFirstBytes) {
    TempReport zeros("");
    std::filesystem::resize_file(zeros.path(), std::uintmax_t{2} << 30); // 2 GiB, sparse
    TempReport binary("\x7F"
                      "ELF" +
                      std::string(3 * kFirstReadSize, '\x01'));
    for (const TempReport* report : {&zeros, &binary}) {
        SCOPED_TRACE(report->path());
        ASSERT_TRUE(LoadReportFrom(report->path()));
        EXPECT_EQ(UserCount(), 0);
        EXPECT_EQ(KeptReportText().size(), kFirstReadSize);
        EXPECT_NE(FindUser(1).error().description.find("does not begin with its header"),
                  std::string::npos);
    }
}

// Without the header, too many items is still told where the first bytes already hold them; a
// report of many items with its header is read whole and too long as before.
TEST(LoadReport, TooManyItemsWithoutTheHeaderIsStillTooLong) {
    std::string lines;
    for (std::size_t i = 0; i <= kMaxReportItems; ++i)
        lines += "x\n";
    ASSERT_LT(lines.size(), kFirstReadSize);
    TempReport report(lines + std::string(kFirstReadSize, 'y'));
    auto loaded = LoadReportFrom(report.path());
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error().kind, LoadFailure::Kind::IndexOutOfRange);
}

// The list holds the report once: every name, path and level is a view into the bytes it keeps.
TEST(LoadReport, TextsAreViewsIntoTheKeptReport) {
    ASSERT_TRUE(LoadReportFrom(kData / "drive_letters.txt"));
    const std::string_view kept = KeptReportText();
    EXPECT_EQ(kept.size(), std::filesystem::file_size(kData / "drive_letters.txt"));
    auto inside = [&](std::string_view text) {
        return text.data() >= kept.data() && text.data() + text.size() <= kept.data() + kept.size();
    };
    for (std::int16_t u = 1; u <= UserCount(); ++u) {
        const UserRecord& user = *FindUser(u).value();
        EXPECT_TRUE(inside(user.Name));
        for (std::int16_t k = 1; k <= EntryCount(user); ++k) {
            const auto slot = static_cast<std::size_t>(k);
            EXPECT_TRUE(inside(user.Paths[slot]));
            EXPECT_TRUE(inside(user.Entries[slot].Level));
        }
    }
}

TEST(LoadReport, BadPathItemStopsTheLoadAndKeepsWhatCameBefore) {
    auto loaded = LoadReportFrom(kData / "bad_path_item.txt");
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error().kind, LoadFailure::Kind::InvalidArgument);
    EXPECT_EQ(Summary(), (Loaded{{"alice", {"/pub"}}, {"bob", {"/home/bob", ""}}}));
    EXPECT_EQ(RowOf(FindUser(2).value()->Entries[2]), (EntryRow{{}, "4"}));
}

TEST(LoadReport, MissingReportIsOpenFailedWithNoUser) {
    ASSERT_TRUE(LoadReportFrom(kData / "example.txt"));
    auto loaded = LoadReportFrom(kData / "no-such-report.txt");
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error().kind, LoadFailure::Kind::OpenFailed);
    EXPECT_EQ(Users.size(), 1u);
}

// F5 sets the shown list aside, loads again, and puts the list back when that load fails: every
// name, path and level views the same bytes as before, whatever the failed load left behind.
TEST(LoadReport, ListSetAsideComesBackWholeAfterAFailedLoad) {
    const TempReport tooLong(ItemsOfReport(kMaxReportItems + 1));
    const std::filesystem::path failing[] = {
        kData / "no-such-report.txt", // OpenFailed: nothing added
        kData / "bad_path_item.txt",  // InvalidArgument: users added before the failure
        tooLong.path(),               // IndexOutOfRange
    };
    for (const std::filesystem::path& path : failing) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(LoadReportFrom(kData / "drive_letters.txt"));
        const Loaded before = Summary();
        const std::string_view text = KeptReportText();
        const std::string_view name = FindUser(2).value()->Name;
        const std::string_view path2 = FindUser(2).value()->Paths[2];
        const PathEntry entry = FindUser(3).value()->Entries[1];

        SavedUsers previous = SetUsersAside();
        EXPECT_EQ(Users.size(), 1u);
        EXPECT_EQ(UserCount(), 0);
        EXPECT_TRUE(KeptReportText().empty());
        ASSERT_FALSE(LoadReportFrom(path));
        PutUsersBack(std::move(previous));

        EXPECT_EQ(Summary(), before);
        EXPECT_EQ(KeptReportText().data(), text.data());
        EXPECT_EQ(KeptReportText().size(), text.size());
        const UserRecord& admin = *FindUser(2).value();
        EXPECT_EQ(admin.Name.data(), name.data());
        EXPECT_EQ(admin.Paths[2].data(), path2.data());
        EXPECT_EQ(FindUser(3).value()->Entries[1], entry);
        EXPECT_EQ(Users[0].Entries.size(), 1u);
        EXPECT_EQ(Users[0].Paths.size(), 1u);
    }
}

// A list with no user comes back with its reason, and texts copied from outside the report come
// back too; putting back a list that holds nothing leaves the list reset.
TEST(LoadReport, SetAsideKeepsTheReasonAndCopiedTexts) {
    TempReport headerless(Lines({"alice"}));
    ASSERT_TRUE(LoadReportFrom(headerless.path()));
    SavedUsers previous = SetUsersAside();
    EXPECT_NE(FindUser(1).error().description.find("lists no users"), std::string::npos);
    PutUsersBack(std::move(previous));
    EXPECT_NE(FindUser(1).error().description.find("does not begin with its header"),
              std::string::npos);

    ResetUsers();
    std::string name = "carol";
    ASSERT_TRUE(AddPathEntry(AddUser(name), "[1] /c: Read"));
    previous = SetUsersAside();
    name.assign(name.size(), 'x');
    PutUsersBack(std::move(previous));
    EXPECT_EQ(Summary(), (Loaded{{"carol", {"/c"}}}));

    PutUsersBack(SavedUsers{});
    EXPECT_EQ(Users.size(), 1u);
    EXPECT_EQ(Users[0].Entries.size(), 1u);
}

} // namespace
