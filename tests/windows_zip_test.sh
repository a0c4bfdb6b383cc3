#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Permora developers
# SPDX-License-Identifier: MIT
# Checks that the Windows release zip holds what its program loads and nothing else: every DLL
# that permora.exe, the zip's DLLs or its plugins import is either in the zip or one of Windows'
# own (found in the system folder of a Wine prefix, or an API set, api-ms-win-*, which Windows'
# loader resolves itself), and every DLL in the zip is imported by something in it, or is a
# plugin, which Qt loads by its folder.
# Usage: windows_zip_test.sh ZIP WINE_PREFIX
set -euo pipefail
zip=$(realpath "$1")
system="$2/drive_c/windows/system32"
[ -d "$system" ] || { echo "FAIL: no Wine system folder at $system" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && unzip -q "$zip")
cd "$work"/*/ 2>/dev/null || cd "$work"

lower() { tr '[:upper:]' '[:lower:]'; }
find . -iname '*.dll' -printf '%f\n' | lower | sort >"$work/shipped"
find . \( -iname '*.exe' -o -iname '*.dll' \) -print0 |
    xargs -0 -n 1 x86_64-w64-mingw32-objdump -p | sed -n 's/^\tDLL Name: //p' | lower |
    sort -u >"$work/imported"
find "$system" -maxdepth 1 -iname '*.dll' -printf '%f\n' | lower | sort >"$work/windows"

status=0
missing=$(comm -23 "$work/imported" "$work/shipped" | comm -23 - "$work/windows" |
    grep -v '^\(api\|ext\)-ms-win-' || true)
[ -z "$missing" ] || { echo "FAIL: imported but neither shipped nor Windows' own:" $missing >&2; status=1; }
plugins=$(find platforms styles -iname '*.dll' -printf '%f\n' 2>/dev/null | lower | sort)
unused=$(comm -23 "$work/shipped" "$work/imported" | comm -23 - <(echo "$plugins"))
[ -z "$unused" ] || { echo "FAIL: shipped but loaded by nothing:" $unused >&2; status=1; }
[ -f permora.exe ] || { echo "FAIL: no permora.exe at the top of the zip" >&2; status=1; }

# What Windows reads of permora.exe before running it, and what Explorer shows of it.
manifest=$(wrestool -x --raw --type=24 permora.exe 2>/dev/null | tr -d '\0')
for setting in 'PerMonitorV2' '<longPathAware' 'level="asInvoker"' 'Microsoft.Windows.Common-Controls' \
    '{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}'; do
    grep -qF "$setting" <<<"$manifest" || { echo "FAIL: the manifest lacks $setting" >&2; status=1; }
done
record=$(wrestool -x --raw --type=16 permora.exe 2>/dev/null | iconv -f UTF-16LE -t UTF-8 2>/dev/null |
    tr -c '[:print:]' '\n')
for value in 'The Permora developers' 'MIT licence' 'ProductVersion'; do
    grep -qF "$value" <<<"$record" || { echo "FAIL: the version record lacks $value" >&2; status=1; }
done
# Task Manager names the program by its description: the name alone.
description=$(grep -v '^$' <<<"$record" | grep -A1 -x FileDescription | tail -n 1)
[ "$description" = Permora ] ||
    { echo "FAIL: the program's FileDescription is '$description', not its name" >&2; status=1; }

# What may be passed on with it: Permora's licence, and for every other part a line in
# THIRD-PARTY.txt with its licence texts beside it. Every shipped DLL and font is named there,
# every licence text it names is in the zip, and no text lies in licenses\ that it does not name.
for text in LICENSE.txt THIRD-PARTY.txt CHANGELOG.txt README.txt licenses/Qt-LGPL-3.0-only.txt \
    licenses/Qt-GPL-3.0-only.txt licenses/GPL-3.0.txt licenses/GPL-2.0.txt; do
    [ -s "$text" ] || { echo "FAIL: the zip carries no $text" >&2; status=1; }
done
grep -q 'MIT' LICENSE.txt || { echo "FAIL: LICENSE.txt is not the MIT licence" >&2; status=1; }
third=$(tr -d '\r' <THIRD-PARTY.txt)
while IFS= read -r part; do
    grep -qF "$part" <<<"$third" || { echo "FAIL: THIRD-PARTY.txt does not name $part" >&2; status=1; }
done < <(find . \( -iname '*.dll' -o -iname '*.ttf' \) -printf '%f\n')
named=$(grep -o 'licenses\\[^ ,;)]*' <<<"$third" | sed 's/^licenses\\//; s/[.]$//' | sort -u)
for text in $named; do
    [ -f "licenses/$text" ] || { echo "FAIL: THIRD-PARTY.txt names licenses\\$text, which is not there" >&2; status=1; }
done
unnamed=$(comm -13 <(echo "$named") <(ls licenses | sort))
[ -z "$unnamed" ] || { echo "FAIL: in licenses but named nowhere:" $unnamed >&2; status=1; }

# What is compiled or linked into the binaries, beyond the files themselves. MinGW-w64's C
# runtime start-up code is linked into every program and DLL it builds (its pseudo-relocation
# code carries this message); its notices are owed for each of them.
crt=$(grep -l -a -F 'Mingw-w64 runtime failure' permora.exe *.dll || true)
[ -n "$crt" ] || { echo "FAIL: no binary carries MinGW-w64's start-up code; is the check still right?" >&2; status=1; }
if [ -n "$crt" ]; then
    grep -qF "start-up code" <<<"$third" && grep -qF 'licenses\MinGW-w64-copyright.txt' <<<"$third" ||
        { echo "FAIL: THIRD-PARTY.txt does not name MinGW-w64's start-up code, linked into" $crt >&2; status=1; }
fi
# Qt6Gui.dll's gradients are generated from WebGradients' data, which Qt attributes to that
# data rather than to the source compiled; and nothing of Qt for macOS is in a Windows build.
grep -q '^  - WebGradients$' <<<"$third" || { echo "FAIL: THIRD-PARTY.txt does not name WebGradients" >&2; status=1; }
if grep -qiE 'macOS|cocoa' <<<"$third"; then
    echo "FAIL: THIRD-PARTY.txt names code for macOS:" >&2
    grep -iE 'macOS|cocoa' <<<"$third" >&2
    status=1
fi
# GCC by its release, as its source package names it, not by the cross compiler's own
# "12-posix".
grep -qE '^GCC [0-9]+\.[0-9]+\.[0-9]+ runtime' <<<"$third" ||
    { echo "FAIL: THIRD-PARTY.txt gives GCC no release number:" >&2; grep '^GCC' <<<"$third" >&2; status=1; }
# Every text a Windows user opens has CR LF line ends, the licence texts as the rest.
for text in *.txt licenses/*; do
    if LC_ALL=C awk '!/\r$/ { bare = 1 } END { exit !bare }' "$text"; then
        echo "FAIL: $text has lines that do not end in CR LF" >&2
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "zip: $(wc -l <"$work/shipped") DLLs, each loaded, nothing missing, each part named with its licence"
exit "$status"
