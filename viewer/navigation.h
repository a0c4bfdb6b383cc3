// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// Where the keyboard takes the view, decided apart from any widget: the window's actions ask
// for a move, and the user view carries it out.
enum class Move { None, Next, Previous, First, Last };

// The user a move leads to from user `current` of `count` (at least 1), round the ends: after
// the last comes the first, before the first the last.
std::int16_t UserAfter(Move move, std::int16_t current, std::int16_t count);

// What has been typed towards a user's name, as list boxes gather it: a key typed within the
// pause of the one before adds to the text, any later one starts it afresh.
struct TypeAhead {
    static constexpr std::int64_t kPauseMs = 1000;
    QString typed;
    std::int64_t lastMs = 0;

    // Adds the text of a key typed at `nowMs` and returns all that has been typed.
    const QString& Type(const QString& text, std::int64_t nowMs);
};

// The user whose name starts with `typed`, ignoring case, looking from user `current` round
// the list: one letter looks from the next user on, so typing it again goes on to the next
// such name; more letters refine the search and may keep the user on show.
std::optional<std::int16_t> UserTyped(const QString& typed, std::int16_t current);
