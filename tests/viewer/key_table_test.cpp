// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// The table of keys, the one place the keys are written: README.md's table must be that table,
// no key may stand in two of its rows, and the window's commands take their keys from it.

#include "key_table.h"

#include <algorithm>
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

// Whether `press` is one of `presses`.
bool Holds(std::span<const KeyPress> presses, KeyPress press) {
    return std::ranges::any_of(presses, [&](const KeyPress& listed) {
        return listed.key == press.key && listed.modifiers == press.modifiers;
    });
}

// The commands split the table's presses between them: each press is the key of exactly one
// command, and no command has a key the table does not list.
TEST(KeysOf, SplitTheTablesPressesBetweenTheCommands) {
    std::size_t listed = 0;
    for (const KeyRow& row : KeyTable())
        for (const KeyPress& press : row.presses) {
            ++listed;
            EXPECT_EQ(
                std::ranges::count_if(
                    kCommands, [&](Command command) { return Holds(KeysOf(command), press); }),
                1)
                << "a key of \"" << row.keys << "\" is not the key of one command";
        }
    std::size_t given = 0;
    for (const Command command : kCommands)
        given += KeysOf(command).size();
    EXPECT_EQ(given, listed);
}

TEST(KeysOf, EachKeyAsksForItsCommand) {
    struct Case {
        const char* what;
        KeyPress press;
        Command command;
    };
    const Case cases[] = {
        {"Space", {Qt::Key_Space}, Command::Next},
        {"Enter", {Qt::Key_Return}, Command::Next},
        {"Enter on the keypad", {Qt::Key_Enter}, Command::Next},
        {"Down", {Qt::Key_Down}, Command::Next},
        {"Page Down", {Qt::Key_PageDown}, Command::Next},
        {"Backspace", {Qt::Key_Backspace}, Command::Previous},
        {"Shift+Space", {Qt::Key_Space, Qt::ShiftModifier}, Command::Previous},
        {"Up", {Qt::Key_Up}, Command::Previous},
        {"Page Up", {Qt::Key_PageUp}, Command::Previous},
        {"Home", {Qt::Key_Home}, Command::First},
        {"End", {Qt::Key_End}, Command::Last},
        {"Ctrl+F", {Qt::Key_F, Qt::ControlModifier}, Command::Find},
        {"F3", {Qt::Key_F3}, Command::FindNext},
        {"Shift+F3", {Qt::Key_F3, Qt::ShiftModifier}, Command::FindPrevious},
        {"Escape", {Qt::Key_Escape}, Command::EndFind},
        {"Ctrl+C", {Qt::Key_C, Qt::ControlModifier}, Command::Copy},
        {"F5", {Qt::Key_F5}, Command::Reload},
        {"F1", {Qt::Key_F1}, Command::About},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const Command command : kCommands)
            EXPECT_EQ(Holds(KeysOf(command), c.press), command == c.command);
    }
    // Keys of no command: Tab, a letter, which is typed, and a letter with Ctrl.
    for (const KeyPress press :
         {KeyPress{Qt::Key_Tab}, KeyPress{Qt::Key_A}, KeyPress{Qt::Key_A, Qt::ControlModifier}})
        for (const Command command : kCommands)
            EXPECT_FALSE(Holds(KeysOf(command), press));
}

} // namespace
