// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// A package manager replaces the files of a running program without asking it anything.
#include "quit_request.h"

void AnswerQuitRequests() {}

bool QuitRequested() {
    return false;
}
