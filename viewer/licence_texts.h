// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Where the licence texts of this copy of Permora are, each path empty where none was found.
struct LicenceTexts {
    QString permora; // Permora's MIT licence
    QString qt;      // Qt's licence: its text beside the program, or the system's record of it
    QString lgpl;    // the system's copy of the LGPL's text, which that record points to
};

// Looks for them from `programFolder`, the folder the program runs from, as each way of
// installing Permora lays them out, and from `systemRoot` ("/", or a test's folder), where the
// system keeps the licences of its own packages; an empty `systemRoot` stands for a system that
// keeps none, as Windows. Nothing is compiled in: a build in another folder makes the same
// program, which finds its texts wherever it was put.
// - The Windows folder (zip or installer): LICENSE.txt and licenses/Qt-LGPL-3.0-only.txt beside
//   the program.
// - An install under a prefix, the Debian package's /usr or cmake --install's /usr/local:
//   PREFIX/share/doc/permora/copyright for a program in PREFIX/bin.
// - A build tree in the source tree (make run): the LICENSE of the nearest folder above the
//   program that holds it beside a CMakeLists.txt.
// - Qt as Debian ships it, where no text of Qt's lies beside the program: the copyright record
//   of its core library's package, under Debian 13's name or Debian 12's, and the LGPL's text
//   in common-licenses, which that record names.
LicenceTexts FindLicenceTexts(const QString& programFolder, const QString& systemRoot);

// The licence texts of the program that runs, from its folder and, but on Windows, from the
// system's root.
LicenceTexts ThisProgramsLicenceTexts();
