// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

// Has screen readers see the window as the grid it is rather than as 362 loose labels: "User:",
// the name as a push button that does what a click does, and a table of the rows on show, with
// the column titles as its headers, so that a reader moves by row and column and hears the
// title; empty rows are not in it. Takes effect for windows made after it.
void ExposeToScreenReaders();
