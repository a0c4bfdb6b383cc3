// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "navigation.h"

#include "code_page_text.h"
#include "user_list.h"

#include <algorithm>
#include <string_view>

// Users are numbered from 1. Of 3 users, Next from 3 gives 1 and Previous from 1 gives 3.
std::int16_t UserAfter(Move move, std::int16_t current, std::int16_t count) {
    switch (move) {
    case Move::Next:
        return current >= count ? std::int16_t{1} : static_cast<std::int16_t>(current + 1);
    case Move::Previous:
        // A number beyond the count, as after a shorter list is read, goes to an end too: from 5
        // of 3, Next gives 1 and Previous gives 3.
        return current <= 1 || current > count ? count : static_cast<std::int16_t>(current - 1);
    case Move::First:
        return 1;
    case Move::Last:
        return count;
    case Move::None:
        break;
    }
    return current;
}

const QString& TypeAhead::Type(const QString& text, std::int64_t nowMs) {
    // The pause runs from the key before, not from the first: keys at 0, 900 and 1800 ms make one
    // text.
    if (typed.isEmpty() || nowMs - lastMs > kPauseMs)
        typed.clear();
    typed += text;
    lastMs = nowMs;
    return typed;
}

std::optional<std::int16_t> UserTyped(const QString& typed, std::int16_t current) {
    const std::int16_t count = UserCount();
    if (typed.isEmpty() || count == 0)
        return std::nullopt;
    // Windows-1252 has one byte a character, so a name's first bytes are all it takes to
    // compare, however long the name.
    const auto length = static_cast<std::size_t>(typed.size());
    // The search takes `count` steps, so one letter comes to the current user last and still finds
    // it when no other name matches. The clamp keeps the index inside the list.
    std::int16_t user = typed.size() == 1 ? UserAfter(Move::Next, current, count)
                                          : std::clamp<std::int16_t>(current, 1, count);
    for (std::int16_t looked = 0; looked < count; ++looked) {
        // A name shorter than the typed text stays shorter here and so does not match.
        const std::string_view name = Users[static_cast<std::size_t>(user)].Name;
        if (FromWindows1252(name.substr(0, length)).compare(typed, Qt::CaseInsensitive) == 0)
            return user;
        user = UserAfter(Move::Next, user, count);
    }
    return std::nullopt;
}
