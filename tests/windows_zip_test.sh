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
[ "$status" -eq 0 ] && echo "zip: $(wc -l <"$work/shipped") DLLs, each loaded, and nothing missing"
exit "$status"
