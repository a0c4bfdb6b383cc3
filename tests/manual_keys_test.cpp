// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// The manual page's keys: the key table's rows as troff reads them, put in at the template's
// marker line.

#include "manual_keys.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Compares the whole output for a single row, so anything extra before, between or after the lines
// of its paragraph fails too.
TEST(ManualKeys, EachRowIsATaggedParagraphInTroffsTerms) {
    struct Case {
        const char* what;
        KeyRow row;
        const char* troff;
    };
    // The expected texts are escaped twice: "\\e" here is \e to troff, which prints a backslash.
    // The hyphen in "well-known" stays bare because it stands outside the code span, and \& is a
    // character of no width that keeps a dot or apostrophe from coming first.
    const Case cases[] = {
        {"plain text stands as it is",
         {"F5", "the report read again", {}},
         ".TP\nF5\nthe report read again\n"},
        {"a code span is set bold, and its hyphens are minus signs",
         {"Ctrl+F", "the rights named, as `pub -r`; well-known", {}},
         ".TP\nCtrl+F\nthe rights named, as \\fBpub \\-r\\fR; well-known\n"},
        {"an open code span ends with its text",
         {"F3", "as `pub", {}},
         ".TP\nF3\nas \\fBpub\\fR\n"},
        {"a backslash is troff's escape",
         {"Ctrl+\\", "a path, C:\\ftp", {}},
         ".TP\nCtrl+\\e\na path, C:\\eftp\n"},
        {"a line that starts with a dot or an apostrophe is no request",
         {".F5", "'quoted", {}},
         ".TP\n\\&.F5\n\\&'quoted\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const KeyRow rows[] = {c.row};
        EXPECT_EQ(ManualKeys(rows), c.troff);
    }
}

// The keys are searched for as the table writes them, so a row whose keys ManualKeys has to
// escape, such as Ctrl+\, would not be found here.
TEST(ManualKeys, EveryRowOfTheTableInItsOrder) {
    const std::string keys = ManualKeys(KeyTable());
    std::size_t at = 0;
    for (const KeyRow& row : KeyTable()) {
        at = keys.find(".TP\n" + std::string(row.keys) + "\n", at);
        ASSERT_NE(at, std::string::npos) << row.keys;
        // Moves past this match, so that a later row must be found behind it, even one with the
        // same keys.
        ++at;
    }
}

// Success needs exactly one marker standing as a whole line, its line end included; the other
// cases must fail with an error that names the marker.
TEST(WithKeys, ReplacesTheMarkerLineAlone) {
    const std::string marker = std::string(kKeysMarker) + "\n";
    struct Case {
        const char* what;
        std::string page;
        std::string written; // empty for a failure
    };
    const std::vector<Case> cases = {
        {"the marker between two lines", ".SH KEYS\n" + marker + ".SH FILES\n",
         ".SH KEYS\nKEYS\n.SH FILES\n"},
        {"the marker as the first line", marker + "end\n", "KEYS\nend\n"},
        {"no marker", ".SH KEYS\n.SH FILES\n", ""},
        {"the marker's text within a line", "x" + marker, ""},
        {"the marker without its line end", std::string(".SH KEYS\n") + std::string(kKeysMarker),
         ""},
        {"two markers", marker + marker, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The keys bring their own line end, which takes the place of the marker's, so no blank
        // line is left in the page.
        const auto written = WithKeys(c.page, "KEYS\n");
        if (c.written.empty()) {
            ASSERT_FALSE(written);
            EXPECT_NE(written.error().find(kKeysMarker), std::string::npos) << written.error();
        } else {
            ASSERT_TRUE(written) << written.error();
            EXPECT_EQ(*written, c.written);
        }
    }
}

} // namespace
