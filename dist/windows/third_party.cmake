# SPDX-FileCopyrightText: 2026 The Permora developers
# SPDX-License-Identifier: MIT
# What the Windows programs bring along that is not Permora's: Qt, the third-party code compiled
# into Qt's DLLs, the MinGW-w64 runtime and the titles' face. THIRD-PARTY.txt names each with
# its version, licence and source; licenses\ holds the full texts. The Qt part is read from the
# list that scripts/build-qt-windows made of what it compiled in (PERMORA_QT_ATTRIBUTION), the
# rest from Debian's own records of the packages the files come from.
set(PERMORA_QT_ATTRIBUTION "" CACHE PATH
    "The attribution folder of the Qt for Windows build (scripts/build-qt-windows makes it)")
set(PERMORA_QT_SOURCE "" CACHE PATH
    "The folder holding the Debian source package that Qt for Windows was built from")
if(NOT EXISTS "${PERMORA_QT_ATTRIBUTION}/attribution.json")
    message(FATAL_ERROR "PERMORA_QT_ATTRIBUTION names no Qt attribution list: "
        "configure with scripts/configure-windows, which points it at Qt's build")
endif()
file(GLOB qt_dsc "${PERMORA_QT_SOURCE}/qt6-base_*.dsc")
if(NOT qt_dsc)
    message(FATAL_ERROR "PERMORA_QT_SOURCE holds no qt6-base source package")
endif()
get_filename_component(qt_dsc_name ${qt_dsc} NAME)
string(REGEX REPLACE "^qt6-base_(.*)\\.dsc$" "\\1" qt_debian_version ${qt_dsc_name})
# The name of the release file that carries that source; scripts/pack-windows writes it.
set(PERMORA_QT_SOURCE_ARTEFACT permora-${PROJECT_VERSION}-qt-source.tar PARENT_SCOPE)
set(qt_source_artefact permora-${PROJECT_VERSION}-qt-source.tar)

function(debian_version out package)
    execute_process(COMMAND dpkg-query -W "-f=\${source:Package} \${source:Version}" ${package}
        OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(${out} "${version}" PARENT_SCOPE)
endfunction()
debian_version(gcc_source gcc-mingw-w64-x86-64-posix-runtime)
debian_version(mingw_source mingw-w64-x86-64-dev)
debian_version(font_source fonts-liberation)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpfullversion
    OUTPUT_VARIABLE gcc_version OUTPUT_STRIP_TRAILING_WHITESPACE)

set(licenses ${CMAKE_CURRENT_BINARY_DIR}/licenses)
file(REMOVE_RECURSE ${licenses})
file(COPY ${PERMORA_QT_ATTRIBUTION}/licenses/ DESTINATION ${licenses})
configure_file(${PERMORA_QT_ATTRIBUTION}/configure-options.txt
    ${licenses}/Qt-configure-options.txt COPYONLY)
configure_file(/usr/share/common-licenses/GPL-3 ${licenses}/GPL-3.0.txt COPYONLY)
configure_file(/usr/share/common-licenses/GPL-2 ${licenses}/GPL-2.0.txt COPYONLY)
configure_file(/usr/share/doc/gcc-mingw-w64-base/copyright
    ${licenses}/MinGW-w64-GCC-runtime-copyright.txt COPYONLY)
configure_file(/usr/share/doc/mingw-w64-common/copyright
    ${licenses}/MinGW-w64-winpthreads-copyright.txt COPYONLY)
configure_file(/usr/share/doc/fonts-liberation/copyright
    ${licenses}/LiberationSansNarrow-copyright.txt COPYONLY)

file(READ ${PERMORA_QT_ATTRIBUTION}/attribution.json attribution)
string(JSON count LENGTH "${attribution}")
set(components "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
    foreach(field Name Version LicenseId License Copyright Homepage)
        string(JSON ${field} GET "${attribution}" ${i} ${field})
    endforeach()
    string(JSON texts GET "${attribution}" ${i} LicenseTexts)
    string(JSON ntexts LENGTH "${texts}")
    set(files "")
    if(ntexts GREATER 0)
        math(EXPR lastText "${ntexts} - 1")
        foreach(t RANGE ${lastText})
            string(JSON text GET "${texts}" ${t})
            list(APPEND files "licenses\\${text}")
        endforeach()
    endif()
    list(JOIN files ", " files)
    if(LicenseId STREQUAL "")
        set(LicenseId "${License}")
    endif()
    string(REPLACE "\n" "\n    " Copyright "${Copyright}")
    string(STRIP "${Name} ${Version}" title)
    string(APPEND components "  - ${title}\n" "    Licence: ${LicenseId}")
    if(files)
        string(APPEND components " (${files})")
    endif()
    string(APPEND components "\n")
    if(Copyright)
        string(APPEND components "    ${Copyright}\n")
    endif()
endforeach()

set(PERMORA_THIRD_PARTY "Permora ${PROJECT_VERSION} for Windows: the parts it brings along

Permora itself is free software under the MIT licence (LICENSE.txt). Beside it are these parts
of other projects, each under its own licence; the full texts are in the folder \"licenses\".


Qt ${Qt6_VERSION} (Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, platforms\\qwindows.dll,
styles\\qwindowsvistastyle.dll)
  Licence: LGPL-3.0-only (licenses\\Qt-LGPL-3.0-only.txt, which adds to the GNU GPL version 3 in
  licenses\\Qt-GPL-3.0-only.txt). Copyright (C) The Qt Company Ltd. and other contributors.
  Source: Debian's source package qt6-base, version ${qt_debian_version}, exactly as built here,
  is the release file ${qt_source_artefact}, published beside this one; it was built with
  Debian's MinGW-w64 and the CMake options in licenses\\Qt-configure-options.txt. Qt's DLLs are
  separate files that permora.exe loads at start: you may replace them with your own build of
  that source, or of a later Qt 6, and Permora will use it.
  Third-party code compiled into these DLLs, as Qt's own attribution files list it:
${components}

MinGW-w64 GCC runtime ${gcc_version} (libstdc++-6.dll, libgcc_s_seh-1.dll)
  Licence: GPL-3.0-or-later WITH GCC-exception-3.1 (licenses\\GPL-3.0.txt; the GCC Runtime
  Library Exception and the full copyright record in
  licenses\\MinGW-w64-GCC-runtime-copyright.txt). Copyright (C) Free Software Foundation, Inc.
  Source: Debian's source package ${gcc_source}.

MinGW-w64 winpthreads (libwinpthread-1.dll)
  Licence: MIT AND BSD-3-Clause (in licenses\\MinGW-w64-winpthreads-copyright.txt, the copyright
  record of the whole of MinGW-w64). Copyright (C) 2011-2016 mingw-w64 project, 2010 Lockless
  Inc.
  Source: Debian's source package ${mingw_source}.

Liberation Sans Narrow Bold 1.07 (fonts\\LiberationSansNarrow-Bold.ttf)
  Licence: GPL-2.0 with the font exceptions of Red Hat's licence agreement (in
  licenses\\LiberationSansNarrow-copyright.txt; the GPL version 2 in licenses\\GPL-2.0.txt).
  Copyright (C) 2007 Red Hat, Inc. LIBERATION is a trademark of Red Hat, Inc.
  Source: Debian's source package ${font_source}.
")
permora_windows_text(THIRD-PARTY.txt "${PERMORA_THIRD_PARTY}")
install(DIRECTORY ${licenses}/ DESTINATION licenses)
