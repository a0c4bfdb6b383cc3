// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>

/// A path as failure descriptions name it: in double quotes, in UTF-8 like the rest of their
/// text.
std::string QuotedPath(const std::filesystem::path& path);
