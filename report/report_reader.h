// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "item_cutter.h"
#include "load_failure.h"
#include "report_bytes.h"

#include <expected>
#include <filesystem>
#include <optional>
#include <string_view>

/// Reads a report item by item, for the loader. Opening reads the whole file into one block
/// (ReadReportBytes), and closes the file again; ReadItem cuts the next item from the block by
/// the rules of CutItem, as a view into it; closing hands the block over, for whoever keeps the
/// items to keep it too.
class ReportReader {
public:
    /// Reads the regular file at `path`, or says why it cannot (OpenFailed).
    std::expected<void, LoadFailure> open(const std::filesystem::path& path);

    /// The next item, or nullopt at the end of input. The view lasts as long as the block.
    /// Always inline: the loader calls it for every item of the report.
    [[gnu::always_inline]] std::optional<std::string_view> ReadItem() { return CutItem(m_cutter); }

    /// The block the items view, and the reader reset: it reads nothing more until it is
    /// opened again.
    ReportBytes close();

private:
    ReportBytes m_bytes;
    ItemCutter m_cutter;
};
