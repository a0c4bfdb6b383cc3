// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "user_list.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

// A user as a report lists it: its name, then its path items.
struct ListedUser {
    const char* name;
    std::vector<std::string> items;
};

// Makes the user list `users`, as loading a report of them would.
inline void ListUsers(std::initializer_list<ListedUser> users) {
    ResetUsers();
    for (const ListedUser& user : users) {
        const std::int16_t number = AddUser(user.name);
        for (const std::string& item : user.items)
            ASSERT_TRUE(AddPathEntry(number, item).has_value()) << item;
    }
}
