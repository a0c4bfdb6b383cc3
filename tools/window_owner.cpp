// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// For the real-window test under Wine: looks, as Windows itself does, at how the visible window
// captioned as given is kept out of the task bar. It must have an owner that is never shown,
// and a caption of its own: not a tool window's, and not one asking for a task-bar button all
// the same. Prints what it found; exits 0 when all of it holds, 1 when not, 2 with no window.
// Usage: window_owner CAPTION
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <cstdio>
#include <cwchar>
#include <windows.h>

namespace {

struct Search {
    const wchar_t* caption;
    HWND found = nullptr;
};

BOOL CALLBACK Look(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    wchar_t text[256];
    if (IsWindowVisible(window) && GetWindowTextW(window, text, 256) > 0 &&
        std::wcscmp(text, search->caption) == 0) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t* argv[]) {
    if (argc != 2) {
        std::fputs("usage: window_owner CAPTION\n", stderr);
        return 2;
    }
    Search search{argv[1]};
    EnumWindows(Look, reinterpret_cast<LPARAM>(&search));
    if (search.found == nullptr) {
        std::puts("no visible window with that caption");
        return 2;
    }
    const HWND owner = GetWindow(search.found, GW_OWNER);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(search.found, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(search.found, GWL_EXSTYLE));
    const bool hidden = owner != nullptr && !IsWindowVisible(owner);
    const bool caption = (style & WS_CAPTION) == WS_CAPTION;
    const bool tool = (exStyle & WS_EX_TOOLWINDOW) != 0;
    const bool taskBarAsked = (exStyle & WS_EX_APPWINDOW) != 0;
    std::printf("owner: %s; caption: %s; tool window: %s; asks for a task-bar button: %s\n",
                owner == nullptr ? "none"
                : hidden         ? "hidden"
                                 : "shown",
                caption ? "yes" : "no", tool ? "yes" : "no", taskBarAsked ? "yes" : "no");
    return hidden && caption && !tool && !taskBarAsked ? 0 : 1;
}
