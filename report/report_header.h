// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "item_class.h"
#include "item_cutter.h"

#include <algorithm>
#include <optional>
#include <string_view>

inline constexpr std::string_view kReportHeader = "USERS AND THEIR ASSIGNED PATHS";

/// What the first bytes of a file tell of its first item.
enum class Heading {
    Headed,    ///< it is the report's header
    NotHeaded, ///< it is not, whatever follows
    Undecided, ///< the bytes end before they tell
};

/// Whether the file that begins with `start` (and may go on behind it) begins with the header.
/// The first item is cut from `start` as from the whole file; it is told whole once anything
/// but blanks stands behind it (its delimiter, or a quoted item's closing quote or line end),
/// and any item that runs to the end of `start` and is no beginning of the header can only
/// grow into another item.
inline Heading HeadingOf(std::string_view start) {
    ItemCutter cutter{.text = start};
    const std::optional<std::string_view> item = CutItem(cutter);
    if (!item)
        return Heading::Undecided;
    const auto end = static_cast<std::size_t>(item->data() - start.data()) + item->size();
    const bool whole = std::any_of(start.begin() + static_cast<std::ptrdiff_t>(end), start.end(),
                                   [](char c) { return !IsBlank(c); });
    if (whole)
        return *item == kReportHeader ? Heading::Headed : Heading::NotHeaded;
    return kReportHeader.starts_with(*item) ? Heading::Undecided : Heading::NotHeaded;
}
