#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Permora developers
# SPDX-License-Identifier: MIT
# Starts the Windows release zip's program under Wine on displays of 96, 144 and 192 dpi (100,
# 150 and 200 %), and measures from its pixels that every title keeps at least a pixel of its
# label's ground clear of the border on either side (title_margins.py). Keeps a picture of the
# window at each scale in FOLDER, to look at.
# Usage: title_margins_test.sh ZIP FOLDER
set -euo pipefail
zip=$(realpath "$1")
mkdir -p "$2"
out=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
caption='Permora for WAR-FTP'
. "$here/../scripts/common"
work=$(mktemp -d)
at_exit "rm -rf '$work'"
fail() { echo "FAIL: $*" >&2; exit 1; }
# Room for the window at twice its size.
SCREEN_SIZE=2048x1536 start_display openbox || fail "no X server with a window manager"

export WINEPREFIX="$work/prefix"
use_wine
at_exit 'wineserver -k 2>/dev/null || true'
"$here/../scripts/wine-prefix" "$WINEPREFIX"
mkdir -p "$WINEPREFIX/drive_c/Online/War-ftpd"
cp "$here/data/example.txt" "$WINEPREFIX/drive_c/Online/War-ftpd/UserPathsReport.txt"
mkdir "$work/unpacked"
(cd "$work/unpacked" && unzip -q "$zip")
exe=$(find "$work/unpacked" -name permora.exe | head -n 1)
[ -n "$exe" ] || fail "the zip holds no permora.exe"

status=0
for dpi in 96 144 192; do
    scale=$(awk -v d="$dpi" 'BEGIN { print d / 96 }')
    # The display's resolution as Windows' display settings set it; read when Wine starts.
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    wineserver -w
    env -u QT_QPA_PLATFORM wine "$exe" >"$work/program.log" 2>&1 &
    pid=$!
    window=$(find_window "$caption")
    [ -n "$window" ] || fail "no window at $dpi dpi; the program said: $(cat "$work/program.log")"
    # Painted once its ground is the window's own.
    for _ in $(seq 100); do
        ground=$(import -window "$window" -crop 1x1+0+0 +repage -depth 8 txt:- 2>/dev/null |
            grep -o '#[0-9A-F]\{6\}' | head -n 1) || true
        [ "$ground" = "#404040" ] && break
        sleep 0.1
    done
    sleep 0.5 # the labels' text after the ground
    import -window "$window" "$out/titles-$dpi-dpi.png"
    width=$(identify -format '%w' "$out/titles-$dpi-dpi.png")
    expected=$(awk -v s="$scale" 'BEGIN { printf "%d", 804 * s + 0.5 }')
    [ "$width" -ge "$((expected - 1))" ] && [ "$width" -le "$((expected + 1))" ] ||
        fail "at $dpi dpi the window is $width pixels wide, not $expected"
    convert "$out/titles-$dpi-dpi.png" -depth 8 "$work/window.ppm"
    echo "== $dpi dpi ($out/titles-$dpi-dpi.png)"
    python3 "$here/title_margins.py" "$work/window.ppm" "$scale" || status=1
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
done
[ "$status" -eq 0 ] || fail "a title stands too close to its label's border"
echo "titles: a pixel clear of their borders at 96, 144 and 192 dpi"
