// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "key_table.h"

namespace {

// Enter is the main keyboard's Return and the keypad's Enter.
constexpr KeyPress kNext[] = {
    {Qt::Key_Space}, {Qt::Key_Return}, {Qt::Key_Enter}, {Qt::Key_Down}, {Qt::Key_PageDown}};
// Space appears here with Shift and in kNext without it, so a press is told apart by its key and
// modifiers together; matching on the key alone would make the two commands collide.
constexpr KeyPress kPrevious[] = {
    {Qt::Key_Backspace}, {Qt::Key_Space, Qt::ShiftModifier}, {Qt::Key_Up}, {Qt::Key_PageUp}};
// The order matters: KeysOf gives the press at index 0 to Command::First and what follows it to
// Command::Last, so swapping the two would swap the commands.
constexpr KeyPress kEnds[] = {{Qt::Key_Home}, {Qt::Key_End}};
constexpr KeyPress kFind[] = {{Qt::Key_F, Qt::ControlModifier}};
// Also split by position in KeysOf: plain F3 has to stay ahead of Shift+F3.
constexpr KeyPress kFindAgain[] = {{Qt::Key_F3}, {Qt::Key_F3, Qt::ShiftModifier}};
constexpr KeyPress kEndFind[] = {{Qt::Key_Escape}};
constexpr KeyPress kCopy[] = {{Qt::Key_C, Qt::ControlModifier}};
constexpr KeyPress kPathView[] = {{Qt::Key_L, Qt::ControlModifier}};
constexpr KeyPress kReload[] = {{Qt::Key_F5}};
constexpr KeyPress kChanges[] = {{Qt::Key_D, Qt::ControlModifier}};
constexpr KeyPress kAbout[] = {{Qt::Key_F1}};

// Each row refers to the same press array that KeysOf reads, so a press added to kNext, say,
// reaches both the table and the command. The text naming the keys is separate and has to be
// changed by hand. The typed letters have an empty list because no fixed press stands for them.
constexpr KeyRow kRows[] = {
    {"Space, Enter, Down, Page Down (or a click on the name)",
     "the next user; after the last, the first", kNext},
    {"Backspace, Shift+Space, Up, Page Up", "the user before; before the first, the last",
     kPrevious},
    {"Home, End", "the first user, the last user", kEnds},
    {"the first letters of a name", "the next user whose name starts with them, in any case", {}},
    {"Ctrl+F",
     "asks what to find, then the next user, round the end of the list, with a path that holds "
     "the text typed (in any case) and grants the rights named after it: `pub`, `write`, "
     "`pub write`, `incoming create dirs`",
     kFind},
    {"F3, Shift+F3",
     "the next and the previous user that matches the last search (before any search, F3 asks "
     "as Ctrl+F does)",
     kFindAgain},
    {"Escape", "the same user, its rows no longer marked: the search has ended", kEndFind},
    {"Ctrl+C",
     "the same user, now also on the clipboard with every one of its paths, as text with tabs "
     "between the columns (which pastes into a spreadsheet) and as an HTML table; a user whose "
     "copy would take more than 64 MiB is not copied, and a box says so",
     kCopy},
    {"Ctrl+L",
     "the path view, a window beside this one: every user who reaches the path typed in its "
     "box, through an entry for that folder or a recursive one above it, with the closest entry "
     "and its rights, kept to the rights named after the path (`C:\\ftp\\pub write`); Enter "
     "there shows the user here",
     kPathView},
    {"F5",
     "the report read again once it has stood still for half a second, keeping the user on show "
     "if it still lists that name (of two users named alike, the same one); Permora also does "
     "this by itself whenever the report is written again",
     kReload},
    {"Ctrl+D",
     "a list of every change the last reload found that changed anything: user, path, what it "
     "was and what it is, sorted by the column clicked; Ctrl+C there copies the rows selected "
     "(or all) as text with tabs and as an HTML table",
     kChanges},
    {"F1",
     "About Permora: its version, its keys, its licence and the Qt it uses with Qt's licence, "
     "and where their texts are (on Windows also in the window's system menu)",
     kAbout},
};

} // namespace

std::span<const KeyRow> KeyTable() {
    // The span views a constant array with static storage, so callers may keep it without copying
    // the rows.
    return kRows;
}

// Home and End, F3 and Shift+F3 share a row each but are two commands: each takes its part of
// the row's presses.
std::span<const KeyPress> KeysOf(Command command) {
    // With no default label, a compiler that warns about unhandled enumerators can point out a
    // command added to the enum but not here.
    switch (command) {
    case Command::Next:
        return kNext;
    case Command::Previous:
        return kPrevious;
    case Command::First:
        return std::span(kEnds).first<1>();
    case Command::Last:
        // Everything from index 1 on, which is End alone while kEnds holds two presses; a third
        // one appended there would also go to Last.
        return std::span(kEnds).subspan<1>();
    case Command::Find:
        return kFind;
    case Command::FindNext:
        return std::span(kFindAgain).first<1>();
    case Command::FindPrevious:
        // Likewise the rest after index 0, here Shift+F3; another key for FindNext could not
        // simply be appended to kFindAgain, since it would land in this part.
        return std::span(kFindAgain).subspan<1>();
    case Command::EndFind:
        return kEndFind;
    case Command::Copy:
        return kCopy;
    case Command::PathView:
        return kPathView;
    case Command::Reload:
        return kReload;
    case Command::Changes:
        return kChanges;
    case Command::About:
        return kAbout;
    }
    // Reached only by a value that matches no case above; it gets an empty span, so no keys.
    return {};
}
