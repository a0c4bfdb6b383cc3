// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "key_table.h"

#include <expected>
#include <span>
#include <string>
#include <string_view>

// The line of the manual page's template that the keys take the place of.
inline constexpr std::string_view kKeysMarker = R"(.\" The keys, from the program's own table.)";

// The rows as the man macros list them: each a tagged paragraph, the keys as its tag. Text
// that troff would read as a request or an escape is escaped; code spans, what is typed, are
// set bold, as manual pages set text to type.
std::string ManualKeys(std::span<const KeyRow> rows);

// `page` with its one marker line replaced by `keys`; a failure says what is wrong with it.
std::expected<std::string, std::string> WithKeys(std::string_view page, std::string_view keys);
