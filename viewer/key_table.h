// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Qt>
#include <span>
#include <string_view>

// One key press as the window receives it. The keypad's own modifier is left out: the window
// answers the keypad's keys as the main keyboard's.
struct KeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// One line of the table of keys: the keys as a person names them, what the window then shows,
// and the presses that do it. The texts are as README.md's table has them, in Markdown whose
// only markup is code spans (`pub write`) for what is typed, which each place that shows them
// renders in its own way.
struct KeyRow {
    std::string_view keys;
    std::string_view shows;
    std::span<const KeyPress> presses; // none for the typed letters, which any text is
};

// Every key the window answers, in the order the README, the About box and the manual page
// list them.
std::span<const KeyRow> KeyTable();

// The window's commands, each one action of the window.
enum class Command {
    Next,
    Previous,
    First,
    Last,
    Find,
    FindNext,
    FindPrevious,
    EndFind,
    Copy,
    PathView,
    Reload,
    Changes,
    About,
};
inline constexpr Command kCommands[] = {
    Command::Next,     Command::Previous,     Command::First,   Command::Last, Command::Find,
    Command::FindNext, Command::FindPrevious, Command::EndFind, Command::Copy, Command::PathView,
    Command::Reload,   Command::Changes,      Command::About,
};

// The presses of `command`, taken from the table's rows: the window's actions are given their
// keys here, so that the table and the window cannot disagree.
std::span<const KeyPress> KeysOf(Command command);
