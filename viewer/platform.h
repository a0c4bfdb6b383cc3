// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <functional>

class QWidget;

// What the program does differently on each kind of system, one file for each:
// platform_windows.cpp and platform_linux.cpp, which CMake chooses between. Nothing else in
// the window's code asks which system it runs on.

// How the program's text is drawn, chosen once the application is made and before any window
// is: the application font carries the choice, and every label, title and box takes it from
// there.
void ChooseFontRendering();

// Asks the desktop to show no task-bar button for a top-level window, before it is first shown.
// Windows leaves out the windows that have an owner; an X11 window manager needs to be told in
// the window's state, which Qt does not do for any window flag.
void KeepOutOfTaskBar(QWidget& window);

// Adds "About Permora…" to the window's system menu, the one under the icon in its caption,
// which calls `about` when chosen; A is its access key, as the menu's own items have theirs.
// Only Windows gives a window such a menu of its own to add to; elsewhere this does nothing.
void AddAboutToSystemMenu(QWidget& window, std::function<void()> about);

// Makes the program answer another program's request that it quit (quit_request_message.h,
// posted to its windows): every event loop then ends, a message box's too, and
// QuitRequested() says so from then on. A request can come before the main loop runs, while
// the box of a report that failed to load at start is open; the caller then returns rather
// than start the loop. Only Windows has such requests: a package manager elsewhere replaces
// the files of a running program without asking it anything.
void AnswerQuitRequests();
bool QuitRequested();

// The folder under which the system keeps the licences of the libraries it installed, as
// Debian does under /usr/share; empty where the system keeps none (Windows, where the texts
// come with the program).
QString SystemLicenceRoot();
