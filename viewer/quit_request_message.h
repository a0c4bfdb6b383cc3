// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

// The window message by which another program asks Permora to quit, as its installer does
// before it replaces or removes the program's files. Windows numbers a message registered by
// name (RegisterWindowMessageW) the same in every program that registers that name.
inline constexpr wchar_t kQuitRequestMessage[] = L"Permora.QuitRequest";
