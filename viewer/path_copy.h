// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "clipboard_copy.h"
#include "load_failure.h"
#include "path_table.h"

#include <QString>
#include <expected>
#include <span>

// The path view's rows as Ctrl+C puts them on the clipboard: a line with the path asked about,
// then a header line with the view's column titles and a line for each row; as plain text with
// tabs between the columns, and as the same table in HTML.
using CopiedRows = ClipboardCopy;

// The copy of `rows` (in the order given) for the path box's text `asked`; or, when it would
// take more than Ctrl+C copies at most (kMostCopiedBytes), the message that says so.
std::expected<CopiedRows, LoadFailure> CopyPathRows(const QString& asked,
                                                    std::span<const PathRow> rows);
