// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "load_failure.h"
#include "user_list.h"

#include <QString>
#include <expected>

// A user as Ctrl+C puts it on the clipboard: its name, then a header line with the window's
// column titles and one line for each of its entries, every one of them, also those past the
// rows the window shows; as plain text with tabs between the columns, which pastes into a
// spreadsheet as a table, and as the same small table in HTML.
struct CopiedUser {
    QString text;
    QString html;
};

// The most a copy may take as the clipboard holds it: its text and its HTML together, at two
// bytes a character. The largest user a report can hold, with as many paths as it has room
// for, each as long as a Windows path, of ampersands (which HTML writes as five characters)
// and with every right, takes 33 MiB; a report line can be far longer, but a copy past this
// bound is more than anyone pastes.
inline constexpr qsizetype kMostCopiedBytes = qsizetype{64} << 20;

// The copy of `user`, its text and its HTML each built in one piece of exactly its size; or,
// when the copy would take more than kMostCopiedBytes, the message that says so, and nothing
// is built.
std::expected<CopiedUser, LoadFailure> CopyUser(const UserRecord& user);
