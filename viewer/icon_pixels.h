// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>

// One image of the program's icon as the build rendered it: its pixels row by row,
// premultiplied ARGB32 (0xAARRGGBB).
struct IconPixels {
    int width;
    int height;
    const std::uint32_t* argb;
};

// The images of the window's icon, embedded when the program was built; none in a build
// without rsvg-convert.
std::span<const IconPixels> IconImages();
