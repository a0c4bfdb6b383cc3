// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

// Has screen readers see the window as the grid it is rather than as 362 loose labels: the
// window offers them only the labels on show, so that empty rows are not walked, and the name
// offers a press action that does what a click does. Takes effect for windows made after it.
void ExposeToScreenReaders();
