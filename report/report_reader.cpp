// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "report_reader.h"

#include "read_report_bytes.h"

#include <utility>

std::expected<void, LoadFailure> ReportReader::open(const std::filesystem::path& path) {
    close();
    auto bytes = ReadReportBytes(path);
    if (!bytes)
        return std::unexpected(std::move(bytes.error()));
    m_bytes = std::move(*bytes);
    m_cutter = ItemCutter{.text = m_bytes.text()};
    return {};
}

ReportBytes ReportReader::close() {
    m_cutter = {};
    return std::exchange(m_bytes, {});
}
