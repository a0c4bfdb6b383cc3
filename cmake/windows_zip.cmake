# SPDX-FileCopyrightText: 2026 The Permora developers
# SPDX-License-Identifier: MIT
# The release zip for Windows: permora.exe with exactly what it loads beside it, the Qt
# libraries, the platform plugin and the Windows style, the MinGW runtime, the titles' face,
# and a short text.
# Made by `cpack -G ZIP` in the Windows build.
install(TARGETS permora RUNTIME DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
    DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
# The titles' face, with its licence.
install(FILES ${PERMORA_TITLE_FACE} DESTINATION fonts)
install(FILES /usr/share/doc/fonts-liberation/copyright DESTINATION fonts
    RENAME LiberationSansNarrow-LICENSE.txt)

# Qt and the program are built against MinGW's C++ runtime as DLLs; the compiler knows where.
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
        OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${found}")
        find_file(found_${runtime} ${runtime} PATHS /usr/${PERMORA_MINGW_TRIPLE}/lib
            NO_DEFAULT_PATH REQUIRED)
        set(found ${found_${runtime}})
    endif()
    install(FILES ${found} DESTINATION .)
endforeach()

# Qt's and MinGW's DLLs come with their symbols, three quarters of their size; Windows loads
# them by their export tables, which stripping keeps.
install(CODE "set(PERMORA_STRIP \"${CMAKE_STRIP}\")")
install(CODE [[
    file(GLOB_RECURSE binaries "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/*.dll"
        "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/*.exe")
    foreach(binary IN LISTS binaries)
        execute_process(COMMAND "${PERMORA_STRIP}" --strip-unneeded "${binary}"
            COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
]])

configure_file(${CMAKE_CURRENT_LIST_DIR}/README-Windows.txt.in
    ${CMAKE_BINARY_DIR}/README.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_BINARY_DIR}/README.txt DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME permora)
set(CPACK_PACKAGE_FILE_NAME permora-${PROJECT_VERSION}-windows-x64)
include(CPack)
