// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "clipboard_copy.h"
#include "load_failure.h"
#include "user_list.h"

#include <QString>
#include <expected>

// A user as Ctrl+C puts it on the clipboard: its name, then a header line with the window's
// column titles and one line for each of its entries, every one of them, also those past the
// rows the window shows; as plain text with tabs between the columns, which pastes into a
// spreadsheet as a table, and as the same small table in HTML.
using CopiedUser = ClipboardCopy;

// The copy of `user`, its text and its HTML each built in one piece of exactly its size; or,
// when the copy would take more than kMostCopiedBytes, the message that says so, and nothing
// is built.
std::expected<CopiedUser, LoadFailure> CopyUser(const UserRecord& user);
