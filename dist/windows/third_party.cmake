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
        "configure with a windows preset through configure_windows_build (scripts/common), which "
        "points it at Qt's build")
endif()
file(GLOB qt_dsc "${PERMORA_QT_SOURCE}/qt6-base_*.dsc")
if(NOT qt_dsc)
    message(FATAL_ERROR "PERMORA_QT_SOURCE holds no qt6-base source package")
endif()
get_filename_component(qt_dsc_name ${qt_dsc} NAME)
string(REGEX REPLACE "^qt6-base_(.*)\\.dsc$" "\\1" qt_debian_version ${qt_dsc_name})
# The name of the release file that carries that source; scripts/pack-windows writes it.
set(qt_source_artefact permora-${PROJECT_VERSION}-qt-source.tar)

# "PACKAGE VERSION" of the source package a binary package of this machine was built from.
function(debian_source out package)
    execute_process(COMMAND dpkg-query -W "-f=\${source:Package} \${source:Version}" ${package}
        OUTPUT_VARIABLE source OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(${out} "${source}" PARENT_SCOPE)
endfunction()
debian_source(gcc_wrapper_source gcc-mingw-w64-x86-64-posix-runtime)
debian_source(mingw_source mingw-w64-x86-64-dev)
debian_source(font_source fonts-liberation)
string(REGEX REPLACE "^[^ ]+ ([0-9.]+).*" "\\1" mingw_version "${mingw_source}")
# Debian's MinGW-w64 compiler is GCC's own source (gcc-12) built by the small gcc-mingw-w64
# package, which names it in its Built-Using field; the runtime DLLs come from both.
execute_process(COMMAND dpkg-query -W "-f=\${Built-Using}" gcc-mingw-w64-x86-64-posix-runtime
    OUTPUT_VARIABLE built_using OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
if(NOT built_using MATCHES "^(gcc-[0-9]+) \\(= (([0-9.]+)-[^)]+)\\)$")
    message(FATAL_ERROR "gcc-mingw-w64 names no GCC source it was built from: ${built_using}")
endif()
set(gcc_source "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
set(gcc_version "${CMAKE_MATCH_3}")
# The release file that carries the source of GCC and of MinGW-w64; scripts/pack-windows
# fetches and packs the source packages this list names. The font's and gcc-mingw-w64's source
# packages are not among them: Debian's archive as this project reaches it serves their .dsc but
# not their tarballs, so THIRD-PARTY.txt offers them in writing instead.
set(sources_artefact permora-${PROJECT_VERSION}-third-party-source.tar)
file(WRITE ${CMAKE_BINARY_DIR}/third-party-sources.txt "${gcc_source}\n${mingw_source}\n")

set(licenses ${CMAKE_CURRENT_BINARY_DIR}/licenses)
file(REMOVE_RECURSE ${licenses})
file(MAKE_DIRECTORY ${licenses})
# Texts a Windows user opens in Notepad, as every other text beside the program.
function(licence_text from name)
    file(READ ${from} text)
    permora_windows_text(licenses/${name} "${text}")
endfunction()
file(GLOB qt_licences RELATIVE ${PERMORA_QT_ATTRIBUTION}/licenses
    ${PERMORA_QT_ATTRIBUTION}/licenses/*)
foreach(text IN LISTS qt_licences)
    licence_text(${PERMORA_QT_ATTRIBUTION}/licenses/${text} ${text})
endforeach()
licence_text(/usr/share/common-licenses/GPL-3 GPL-3.0.txt)
licence_text(/usr/share/common-licenses/GPL-2 GPL-2.0.txt)
licence_text(/usr/share/doc/gcc-mingw-w64-base/copyright MinGW-w64-GCC-runtime-copyright.txt)
licence_text(/usr/share/doc/mingw-w64-x86-64-dev/copyright MinGW-w64-copyright.txt)
licence_text(/usr/share/doc/fonts-liberation/copyright LiberationSansNarrow-copyright.txt)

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

# "Qt VERSION (the DLLs, as they ship)", wrapped at 96 columns as the rest of the text.
set(line "Qt ${Qt6_VERSION} (")
set(qt_lines "")
set(separator "")
list(LENGTH PERMORA_QT_DLLS left)
foreach(dll IN LISTS PERMORA_QT_DLLS)
    math(EXPR left "${left} - 1")
    if(left GREATER 0)
        string(APPEND dll ",")
    else()
        string(APPEND dll ")")
    endif()
    string(LENGTH "${line}${separator}${dll}" width)
    if(width GREATER 96)
        string(APPEND qt_lines "${line}\n")
        set(line "${dll}")
    else()
        string(APPEND line "${separator}${dll}")
    endif()
    set(separator " ")
endforeach()
string(APPEND qt_lines "${line}")

set(PERMORA_THIRD_PARTY "Permora ${PROJECT_VERSION} for Windows: the parts it brings along

Permora itself is free software under the MIT licence (LICENSE.txt). Beside it are these parts
of other projects, each under its own licence; the full texts are in the folder \"licenses\".
Where their source is, and how to get it, is said at the end.


${qt_lines}
  Licence: LGPL-3.0-only (licenses\\Qt-LGPL-3.0-only.txt, which adds to the GNU GPL version 3 in
  licenses\\Qt-GPL-3.0-only.txt). Copyright (C) The Qt Company Ltd. and other contributors.
  Source: Debian's source package qt6-base ${qt_debian_version}, in the release file
  ${qt_source_artefact}, with the script and the options it was built with here (its
  README.txt says how to rebuild these DLLs from it). Qt's DLLs are separate files that
  permora.exe loads at start: you may replace them with your own build of that source, or of a
  later Qt 6, and Permora will use it.
  Third-party code compiled into these DLLs, as Qt's own attribution files list it:
${components}

GCC ${gcc_version} runtime (libstdc++-6.dll, libgcc_s_seh-1.dll)
  Licence: GPL-3.0-or-later WITH GCC-exception-3.1 (licenses\\GPL-3.0.txt; the GCC Runtime
  Library Exception and the full copyright record in
  licenses\\MinGW-w64-GCC-runtime-copyright.txt). Copyright (C) Free Software Foundation, Inc.
  Source: Debian's source packages ${gcc_source}, GCC itself, in the release file
  ${sources_artefact};
  and ${gcc_wrapper_source}, which builds it for MinGW-w64, not among the release files (see
  the written offer at the end).

MinGW-w64 ${mingw_version} runtime (the C runtime's start-up code and libraries, linked into
permora.exe and into every DLL here; and libwinpthread-1.dll)
  Licence: ZPL-2.1, the start-up code in the public domain, and the notices of the parts it
  takes from others; winpthreads MIT AND BSD-3-Clause (all in licenses\\MinGW-w64-copyright.txt,
  Debian's copyright record of the whole of MinGW-w64). Copyright (C) 2009-2016 the mingw-w64
  project, 2010 Lockless Inc., and others named there.
  Source: Debian's source package ${mingw_source}, in the release file
  ${sources_artefact}.

Liberation Sans Narrow Bold 1.07 (fonts\\LiberationSansNarrow-Bold.ttf)
  Licence: GPL-2.0 with the font exceptions of Red Hat's licence agreement (in
  licenses\\LiberationSansNarrow-copyright.txt; the GPL version 2 in licenses\\GPL-2.0.txt).
  Copyright (C) 2007 Red Hat, Inc. LIBERATION is a trademark of Red Hat, Inc.
  Source: Debian's source package ${font_source} (the font is built from it with FontForge),
  not among the release files (see the written offer at the end).


Where the source is
  Each release of Permora for Windows is published together with the complete source of Qt,
  in ${qt_source_artefact}, and of GCC and MinGW-w64, in ${sources_artefact}, exactly as Debian
  publishes them. They are offered from the same place as this program, for as long as it is
  offered there, and SHA256SUMS lists them with it. Whoever passes this program on must pass
  those files on with it, or make their own offer of the source as the licences ask.

Written offer
  For at least three years from the release of Permora ${PROJECT_VERSION}, and for as long as
  they publish it, the Permora developers will give anyone who asks the complete source of any
  part above (the Debian source packages named there, as Debian publishes them, among them
  ${font_source} and ${gcc_wrapper_source}, which the release files do not carry), at no
  charge, by publishing it in the repository where Permora is published. Ask through that
  repository's issue tracker.
")
permora_windows_text(THIRD-PARTY.txt "${PERMORA_THIRD_PARTY}")
install(DIRECTORY ${licenses}/ DESTINATION licenses)
