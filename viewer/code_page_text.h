// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <string_view>

// Report text, in the Windows code page it was written in, as text to show.
QString FromWindows1252(std::string_view bytes);
