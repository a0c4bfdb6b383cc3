// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

// A report file with the given bytes in a fresh folder of its own, removed at the end of the
// test. Tests running in parallel each get their own folder.
class TempReport {
public:
    explicit TempReport(std::string_view bytes) {
        std::random_device random;
        m_folder = std::filesystem::temp_directory_path() /
                   ("permora-test-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(m_folder);
        std::ofstream(path(), std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    ~TempReport() {
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }
    TempReport(const TempReport&) = delete;
    TempReport& operator=(const TempReport&) = delete;

    const std::filesystem::path& folder() const { return m_folder; }
    std::filesystem::path path() const { return m_folder / "UserPathsReport.txt"; }

private:
    std::filesystem::path m_folder;
};
