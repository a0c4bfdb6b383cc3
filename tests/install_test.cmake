# SPDX-FileCopyrightText: 2026 The Permora developers
# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
# Installs the build into a scratch folder and checks that a desktop would find Permora there:
# the program, its menu entry pointing at it, its icon, its AppStream data and manual page.
set(root "${BUILD_DIR}/install-test")
file(REMOVE_RECURSE "${root}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${root}/usr"
    RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
foreach(file bin/permora share/applications/permora.desktop
             share/icons/hicolor/scalable/apps/permora.svg share/icons/hicolor/48x48/apps/permora.png
             share/metainfo/permora.metainfo.xml
             share/man/man1/permora.1.gz)
    if(NOT EXISTS "${root}/usr/${file}")
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
file(STRINGS "${root}/usr/share/applications/permora.desktop" entry)
foreach(line "Exec=permora" "Icon=permora" "Type=Application")
    if(NOT "${line}" IN_LIST entry)
        message(FATAL_ERROR "permora.desktop lacks ${line}")
    endif()
endforeach()
file(REMOVE_RECURSE "${root}")
