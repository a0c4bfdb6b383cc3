// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// Where the licence texts are for each way Permora is installed or run, as a table of folder
// layouts made in a temporary folder: what the About box names is what exists there.

#include "licence_texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cctype>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Makes each folder layout out of empty files in a fresh temporary folder, runs FindLicenceTexts
// from the layout's program folder and compares the three paths it returns with those the layout
// expects. The paths in a layout, expected ones included, are relative to that folder, and the
// test joins them to it. A layout with `system` set also passes the folder as the system's root;
// the others pass an empty string. Each layout runs as a test of its own with its own folder, so
// files of one cannot turn up in another.
struct Layout {
    const char* what;
    std::vector<const char*> files; // under the temporary folder
    const char* program;            // the folder the program runs from
    bool system;                    // whether the temporary folder stands for the system's root
    // What is found, under the temporary folder; empty for nothing.
    const char* permora;
    const char* qt;
    // Expected empty for the Windows folder even where common-licenses has LGPL-3, because `qt`
    // already names an LGPL text there.
    const char* lgpl;
};

// Must stay above kLayouts: objects in one source file are initialized from top to bottom, and the
// calls of With there read this list.
const std::vector<const char*> kDebian12Qt = {"usr/share/doc/libqt6core6/copyright",
                                              "usr/share/common-licenses/LGPL-3"};

// `files` is taken by value, so the addition goes into a copy and the shared list in `more` stays
// as it is for the next layout.
std::vector<const char*> With(std::vector<const char*> files,
                              const std::vector<const char*>& more) {
    files.insert(files.end(), more.begin(), more.end());
    return files;
}

// The initializers go by position, in the order of Layout's members: three of the strings are the
// expected permora, qt and lgpl, and swapping two of them still compiles.
const Layout kLayouts[] = {
    {"the Debian package on Debian 12",
     With({"usr/bin/permora", "usr/share/doc/permora/copyright"}, kDebian12Qt), "usr/bin", true,
     "usr/share/doc/permora/copyright", "usr/share/doc/libqt6core6/copyright",
     "usr/share/common-licenses/LGPL-3"},
    {"the Debian package on Debian 13, whose Qt package has another name",
     {"usr/bin/permora", "usr/share/doc/permora/copyright",
      "usr/share/doc/libqt6core6t64/copyright", "usr/share/common-licenses/LGPL-3"},
     "usr/bin",
     true,
     "usr/share/doc/permora/copyright",
     "usr/share/doc/libqt6core6t64/copyright",
     "usr/share/common-licenses/LGPL-3"},
    {"Debian 13's Qt record before one Debian 12 left behind",
     With({"usr/bin/permora", "usr/share/doc/libqt6core6t64/copyright"}, kDebian12Qt), "usr/bin",
     true, "", "usr/share/doc/libqt6core6t64/copyright", "usr/share/common-licenses/LGPL-3"},
    {"cmake --install into /usr/local, on Debian's Qt",
     With({"usr/local/bin/permora", "usr/local/share/doc/permora/copyright"}, kDebian12Qt),
     "usr/local/bin", true, "usr/local/share/doc/permora/copyright",
     "usr/share/doc/libqt6core6/copyright", "usr/share/common-licenses/LGPL-3"},
    {"cmake --install --prefix ~/.local",
     With({"home/ann/.local/bin/permora", "home/ann/.local/share/doc/permora/copyright"},
          kDebian12Qt),
     "home/ann/.local/bin", true, "home/ann/.local/share/doc/permora/copyright",
     "usr/share/doc/libqt6core6/copyright", "usr/share/common-licenses/LGPL-3"},
    {"make run's build tree in the source tree",
     With({"src/CMakeLists.txt", "src/LICENSE", "src/build/viewer/permora"}, kDebian12Qt),
     "src/build/viewer", true, "src/LICENSE", "usr/share/doc/libqt6core6/copyright",
     "usr/share/common-licenses/LGPL-3"},
    {"a test program deeper in a build tree",
     With({"src/CMakeLists.txt", "src/LICENSE", "src/build-test/tests/viewer/form_main_test"},
          kDebian12Qt),
     "src/build-test/tests/viewer", true, "src/LICENSE", "usr/share/doc/libqt6core6/copyright",
     "usr/share/common-licenses/LGPL-3"},
    {"a LICENSE without a CMakeLists.txt beside it is no source tree",
     {"opt/LICENSE", "opt/tools/permora"},
     "opt/tools",
     false,
     "",
     "",
     ""},
    {"the source tree is the nearest above, not a folder above it",
     {"CMakeLists.txt", "LICENSE", "work/src/CMakeLists.txt", "work/src/LICENSE",
      "work/src/build/viewer/permora"},
     "work/src/build/viewer",
     false,
     "work/src/LICENSE",
     "",
     ""},
    {"the Windows folder",
     {"Permora/permora.exe", "Permora/LICENSE.txt", "Permora/licenses/Qt-LGPL-3.0-only.txt",
      "Permora/licenses/Qt-GPL-3.0-only.txt"},
     "Permora",
     false,
     "Permora/LICENSE.txt",
     "Permora/licenses/Qt-LGPL-3.0-only.txt",
     ""},
    {"the Windows folder on a system with Debian's Qt: its own Qt's text",
     With({"Permora/permora.exe", "Permora/LICENSE.txt", "Permora/licenses/Qt-LGPL-3.0-only.txt"},
          kDebian12Qt),
     "Permora", true, "Permora/LICENSE.txt", "Permora/licenses/Qt-LGPL-3.0-only.txt", ""},
    {"a Windows build tree: the source's licence, and no Qt text beside it",
     {"src/CMakeLists.txt", "src/LICENSE", "src/build-windows/viewer/permora.exe"},
     "src/build-windows/viewer",
     false,
     "src/LICENSE",
     "",
     ""},
    {"an install whose documents dpkg left out (path-exclude), common-licenses kept",
     {"usr/bin/permora", "usr/share/common-licenses/LGPL-3"},
     "usr/bin",
     true,
     "",
     "",
     "usr/share/common-licenses/LGPL-3"},
    {"a folder is no text",
     {"usr/bin/permora", "usr/share/doc/permora/copyright/x"},
     "usr/bin",
     false,
     "",
     "",
     ""},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Layout's namespace;
// without it a failure would show the struct as raw bytes.
void PrintTo(const Layout& layout, std::ostream* out) {
    *out << layout.what;
}

class LicenceTextsTest : public testing::TestWithParam<Layout> {};

// The temporary folder is removed when `dir` goes out of scope, so the search has to run inside
// this body.
TEST_P(LicenceTextsTest, NamesWhatExists) {
    const Layout& layout = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir root(dir.path());
    for (const char* file : layout.files) {
        ASSERT_TRUE(root.mkpath(QFileInfo(root.filePath(file)).path()));
        QFile made(root.filePath(file));
        // Opening for writing is what creates the file; nothing is written, as the layouts
        // describe only which files exist.
        ASSERT_TRUE(made.open(QIODevice::WriteOnly)) << file;
    }
    auto under = [&](const char* path) {
        // An empty expectation stays empty, since joining it would name the temporary folder
        // itself. The others are cleaned because paths are compared as strings.
        return *path == '\0' ? QString() : QDir::cleanPath(root.filePath(path));
    };
    const LicenceTexts found =
        FindLicenceTexts(root.filePath(layout.program), layout.system ? root.path() : QString());
    // All three are EXPECTs, so one wrong path does not hide the other two.
    EXPECT_EQ(found.permora, under(layout.permora)) << found.permora.toStdString();
    EXPECT_EQ(found.qt, under(layout.qt)) << found.qt.toStdString();
    EXPECT_EQ(found.lgpl, under(layout.lgpl)) << found.lgpl.toStdString();
}

// GoogleTest takes only letters, digits and underscores in these names and needs each to be
// unique. The first layout becomes "0_theDebianpackageonDebian12"; the index keeps names apart
// even if their first 40 characters agree.
INSTANTIATE_TEST_SUITE_P(Layouts, LicenceTextsTest, testing::ValuesIn(kLayouts),
                         [](const testing::TestParamInfo<Layout>& param) {
                             std::string name;
                             for (const char* c = param.param.what; *c != '\0'; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return std::to_string(param.index) + "_" + name.substr(0, 40);
                         });

} // namespace
