// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// How the loader classes an item, tested on its leading characters. A blank is a space or a
// tab: reports pass through editors that turn one into the other.

constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

constexpr bool IsPathItem(std::string_view item) {
    return item.starts_with('[') || item.starts_with("H[") || item.starts_with("R[") ||
           item.starts_with("RH[");
}

constexpr bool IsUserItem(std::string_view item) {
    return !item.empty() && !IsBlank(item.front()) && !IsPathItem(item);
}
