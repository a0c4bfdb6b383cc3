// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

/// The bytes of a whole report in one block. The block never moves once read, so views into it
/// stay good for as long as it is kept.
struct ReportBytes {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;

    std::string_view text() const { return {data.get(), size}; }
};
