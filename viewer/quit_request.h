// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

// Makes the program answer another program's request that it quit (quit_request_message.h,
// posted to its windows): every event loop then ends, a message box's too, and
// QuitRequested() says so from then on. A request can come before the main loop runs, while
// the box of a report that failed to load at start is open; the caller then returns rather
// than start the loop. Only Windows has such requests; elsewhere nothing asks.
void AnswerQuitRequests();
bool QuitRequested();
