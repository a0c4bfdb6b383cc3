// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "user_list.h"

#include <QString>

// A user as Ctrl+C puts it on the clipboard: its name, then a header line with the window's
// column titles and one line for each of its entries, every one of them, also those past the
// rows the window shows; as plain text with tabs between the columns, which pastes into a
// spreadsheet as a table, and as the same small table in HTML.
struct CopiedUser {
    QString text;
    QString html;
};

CopiedUser CopyUser(const UserRecord& user);
