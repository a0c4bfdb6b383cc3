// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "file_stamp.h"
#include "item_cutter.h"
#include "load_failure.h"
#include "report_bytes.h"

#include <expected>
#include <filesystem>
#include <optional>
#include <string_view>

/// Reads a report item by item, for the loader. Opening reads the whole file into one block
/// (ReadReportBytes), closes the file again and hands the block to the caller, who keeps it for
/// as long as the items are used: ReadItem cuts the next item from it by the rules of CutItem,
/// as a view into it. The block never moves, so the caller may move its owner anywhere.
class ReportReader {
public:
    /// The bytes of the regular file at `path`, or why they cannot be read (OpenFailed), or that
    /// it changed across the read or since it was found quiet at `quiet` (Changing).
    std::expected<ReportBytes, LoadFailure> open(const std::filesystem::path& path,
                                                 const std::optional<FileStamp>& quiet = {});

    /// The next item, or nullopt at the end of input. Always inline: the loader calls it for
    /// every item of the report.
    [[gnu::always_inline]] std::optional<std::string_view> ReadItem() { return CutItem(m_cutter); }

    /// Reads nothing more until opened again.
    void close();

private:
    ItemCutter m_cutter;
};
