# SPDX-FileCopyrightText: 2026 The Permora developers
# SPDX-License-Identifier: MIT
# CHANGELOG.md is the one changelog: the Debian changelog, the AppStream release notes and the
# Windows programs' CHANGELOG.txt are made from it. Its newest release must be the project's
# version, so that the version is set once and the changelog cannot fall behind it.
#
# Sets PERMORA_RELEASE_DATE (YYYY-MM-DD of the newest release) and PERMORA_RELEASES, a list of
# release numbers, newest first; for each release R, PERMORA_RELEASE_<R>_DATE and
# PERMORA_RELEASE_<R>_NOTES, a list of its entries ("Added: Shows who may ...").

set(PERMORA_CHANGELOG ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PERMORA_CHANGELOG})

# Lines as a CMake list: a semicolon in the text stands in as a marker until it is written out.
file(READ ${PERMORA_CHANGELOG} changelog_text)
string(REPLACE ";" "@SEMICOLON@" changelog_text "${changelog_text}")
string(REPLACE "\n" ";" changelog_lines "${changelog_text}")
set(PERMORA_RELEASES)
set(release "")
set(section "")
set(entry "")
macro(permora_end_entry)
    if(NOT entry STREQUAL "" AND NOT release STREQUAL "")
        list(APPEND PERMORA_RELEASE_${release}_NOTES "${section}: ${entry}")
    endif()
    set(entry "")
endmacro()
foreach(line IN LISTS changelog_lines)
    if(line MATCHES "^## \\[([0-9]+\\.[0-9]+\\.[0-9]+)\\] - ([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])$")
        permora_end_entry()
        set(release ${CMAKE_MATCH_1})
        list(APPEND PERMORA_RELEASES ${release})
        set(PERMORA_RELEASE_${release}_DATE ${CMAKE_MATCH_2})
        set(PERMORA_RELEASE_${release}_NOTES)
    elseif(line MATCHES "^## ")
        # An unreleased section is not a release yet.
        permora_end_entry()
        set(release "")
    elseif(line MATCHES "^### (.+)$")
        permora_end_entry()
        set(section ${CMAKE_MATCH_1})
    elseif(line MATCHES "^- (.+)$")
        permora_end_entry()
        set(entry ${CMAKE_MATCH_1})
    elseif(line MATCHES "^  +(.+)$" AND NOT entry STREQUAL "")
        string(APPEND entry " ${CMAKE_MATCH_1}")
    endif()
endforeach()
permora_end_entry()

list(GET PERMORA_RELEASES 0 newest)
if(NOT newest STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "CHANGELOG.md's newest release is ${newest}, but the project's version "
        "is ${PROJECT_VERSION}: give the release its entry, or the project its version")
endif()
set(PERMORA_RELEASE_DATE ${PERMORA_RELEASE_${newest}_DATE})

# Wraps TEXT into lines of at most WIDTH characters, the first led by FIRST and the rest by
# NEXT, and appends them to the variable OUT.
function(permora_wrap out wrap_text width first next)
    string(REGEX REPLACE " +" ";" words "${wrap_text}")
    set(result "${${out}}")
    set(line "${first}")
    set(fresh TRUE)
    foreach(word IN LISTS words)
        string(LENGTH "${line} ${word}" length)
        if(fresh)
            string(APPEND line "${word}")
            set(fresh FALSE)
        elseif(length GREATER width)
            string(APPEND result "${line}\n")
            set(line "${next}${word}")
        else()
            string(APPEND line " ${word}")
        endif()
    endforeach()
    string(APPEND result "${line}\n")
    set(${out} "${result}" PARENT_SCOPE)
endfunction()

# The Debian changelog of every release, its date as Debian writes it (RFC 5322, at noon UTC
# of the release day, since the changelog names no hour).
function(permora_debian_changelog file maintainer)
    set(days Sun Mon Tue Wed Thu Fri Sat)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    set(text "")
    foreach(release IN LISTS PERMORA_RELEASES)
        string(REPLACE "-" ";" ymd "${PERMORA_RELEASE_${release}_DATE}")
        list(GET ymd 0 y)
        list(GET ymd 1 m)
        list(GET ymd 2 d)
        math(EXPR m "${m}") # no leading zero
        math(EXPR d "${d}")
        # Sakamoto's day of the week.
        set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
        set(yy ${y})
        if(m LESS 3)
            math(EXPR yy "${y} - 1")
        endif()
        math(EXPR i "${m} - 1")
        list(GET offsets ${i} offset)
        math(EXPR weekday "(${yy} + ${yy} / 4 - ${yy} / 100 + ${yy} / 400 + ${offset} + ${d}) % 7")
        list(GET days ${weekday} day)
        list(GET months ${i} month)
        string(APPEND text "permora (${release}) unstable; urgency=medium\n\n")
        foreach(note IN LISTS PERMORA_RELEASE_${release}_NOTES)
            permora_wrap(text "${note}" 80 "  * " "    ")
        endforeach()
        string(APPEND text "\n -- ${maintainer}  ${day}, ${d} ${month} ${y} 12:00:00 +0000\n\n")
    endforeach()
    string(STRIP "${text}" text)
    string(REPLACE "@SEMICOLON@" ";" text "${text}")
    file(WRITE ${file} "${text}\n")
endfunction()

# AppStream's <releases> element, every release with its notes as a list.
function(permora_appstream_releases out)
    set(xml "<releases>\n")
    foreach(release IN LISTS PERMORA_RELEASES)
        string(APPEND xml "    <release version=\"${release}\" date=\"${PERMORA_RELEASE_${release}_DATE}\">\n"
            "      <description>\n        <ul>\n")
        foreach(note IN LISTS PERMORA_RELEASE_${release}_NOTES)
            string(REPLACE "&" "&amp;" note "${note}")
            string(REPLACE "<" "&lt;" note "${note}")
            string(REPLACE ">" "&gt;" note "${note}")
            string(APPEND xml "          <li>${note}</li>\n")
        endforeach()
        string(APPEND xml "        </ul>\n      </description>\n    </release>\n")
    endforeach()
    string(APPEND xml "  </releases>")
    string(REPLACE "@SEMICOLON@" ";" xml "${xml}")
    set(${out} "${xml}" PARENT_SCOPE)
endfunction()
