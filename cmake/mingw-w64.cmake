# SPDX-FileCopyrightText: 2026 The Permora developers
# SPDX-License-Identifier: MIT
# Cross-builds for 64-bit Windows with Debian's MinGW-w64 (its POSIX-threads flavour, which
# std::thread and Qt need). A Windows Qt, where one is used, is named by CMAKE_PREFIX_PATH.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PERMORA_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PERMORA_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PERMORA_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${PERMORA_MINGW_TRIPLE}-windres)

# Libraries and headers for Windows only; programs (moc, rcc and the like) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${PERMORA_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
