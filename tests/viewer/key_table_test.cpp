// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// The table of keys, the one place the keys are written: README.md's table must be that table,
// and no key may stand in two of its rows.

#include "key_table.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Row = std::pair<std::string, std::string>;

std::string Trimmed(std::string_view text) {
    const auto from = text.find_first_not_of(' ');
    if (from == std::string_view::npos)
        return {};
    return std::string(text.substr(from, text.find_last_not_of(' ') - from + 1));
}

// The cells of one line of a Markdown table: "| a | b |" gives a and b.
std::vector<std::string> Cells(std::string_view line) {
    std::vector<std::string> cells;
    line = line.substr(1); // the opening bar
    if (line.ends_with('|'))
        line.remove_suffix(1);
    for (std::size_t bar; (bar = line.find('|')) != std::string_view::npos;) {
        cells.push_back(Trimmed(line.substr(0, bar)));
        line = line.substr(bar + 1);
    }
    cells.push_back(Trimmed(line));
    return cells;
}

// The rows of the first table under "### Keys", its title row first, or nothing when there is
// no such table.
std::vector<std::vector<std::string>> ReadmeKeyTable(const std::string& readme) {
    std::istringstream lines(readme);
    std::string line;
    while (std::getline(lines, line) && line != "### Keys") {
    }
    std::vector<std::vector<std::string>> rows;
    while (std::getline(lines, line) && !line.starts_with('#')) {
        if (line.starts_with('|'))
            rows.push_back(Cells(line));
        else if (!rows.empty())
            break; // the table has ended
    }
    if (rows.size() >= 2)
        rows.erase(rows.begin() + 1); // the line under the titles
    return rows;
}

// Rows as one Markdown table, so that a difference shows as the lines that differ.
std::string Markdown(const std::vector<std::vector<std::string>>& rows) {
    std::string table;
    for (const auto& row : rows) {
        table += "|";
        for (const std::string& cell : row)
            table += " " + cell + " |";
        table += "\n";
    }
    return table;
}

TEST(KeyTable, IsTheReadmesTable) {
    std::ifstream file(PERMORA_README, std::ios::binary);
    ASSERT_TRUE(file) << "cannot read " << PERMORA_README;
    const std::string readme{std::istreambuf_iterator<char>(file),
                             std::istreambuf_iterator<char>()};
    std::vector<std::vector<std::string>> code{{"Key", "Shows"}};
    for (const KeyRow& row : KeyTable())
        code.push_back({std::string(row.keys), std::string(row.shows)});
    // On a difference, the table below the diff is the program's, to paste into README.md.
    EXPECT_EQ(Markdown(ReadmeKeyTable(readme)), Markdown(code))
        << "README.md's \"### Keys\" table differs from viewer/key_table.cpp's";
}

TEST(KeyTable, NoKeyStandsInTwoRows) {
    std::vector<std::pair<KeyPress, std::string_view>> seen;
    for (const KeyRow& row : KeyTable())
        for (const KeyPress& press : row.presses) {
            for (const auto& [other, keys] : seen)
                EXPECT_FALSE(other.key == press.key && other.modifiers == press.modifiers)
                    << "a key of \"" << row.keys << "\" stands in \"" << keys << "\" too";
            seen.emplace_back(press, row.keys);
        }
}

} // namespace
