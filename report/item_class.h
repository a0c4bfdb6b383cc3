// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string_view>

// How the loader classes an item, tested on its leading characters. A blank is a space or a
// tab: reports pass through editors that turn one into the other.

constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

/// Where the "[" of a path item stands: first, or behind an "R", an "H" or "RH"; npos for any
/// other item.
constexpr std::size_t PathItemBracket(std::string_view item) {
    // Nearly every item has three bytes or more, which the look at the first three needs, so
    // only a shorter one has each look checked against its end.
    if (item.size() >= 3) {
        const std::size_t at = (item[0] == 'R' ? 1 : 0);
        const std::size_t bracket = at + (item[at] == 'H' ? 1 : 0);
        return item[bracket] == '[' ? bracket : std::string_view::npos;
    }
    std::size_t at = 0;
    if (at < item.size() && item[at] == 'R')
        ++at;
    if (at < item.size() && item[at] == 'H')
        ++at;
    return at < item.size() && item[at] == '[' ? at : std::string_view::npos;
}

constexpr bool IsPathItem(std::string_view item) {
    return PathItemBracket(item) != std::string_view::npos;
}

constexpr bool IsUserItem(std::string_view item) {
    return !item.empty() && !IsBlank(item.front()) && !IsPathItem(item);
}
