// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "report_reader.h"

#include "read_report_bytes.h"

// Reads a report whole and sets the cutter on its bytes, which the caller then owns.
std::expected<ReportBytes, LoadFailure> ReportReader::open(const std::filesystem::path& path,
                                                           const std::optional<FileStamp>& quiet) {
    // Done first, so that a failed read leaves no view of an earlier block.
    close();
    auto bytes = ReadReportBytes(path, quiet);
    if (bytes)
        m_cutter = ItemCutter{.text = bytes->text()};
    return bytes;
}

void ReportReader::close() {
    m_cutter = {};
}
