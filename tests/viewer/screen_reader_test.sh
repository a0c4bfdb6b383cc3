#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Permora developers
# SPDX-License-Identifier: MIT
# Reads the real program as a screen reader does on Linux, through AT-SPI: on a session bus and
# an X server of the test's own, with the example report (two users) where the program reads
# it, then with a report whose first user has 30 paths. What is checked is in
# screen_reader_test.py.
# Usage: screen_reader_test.sh PROGRAM REPORT THIRTY_PATHS_REPORT
set -euo pipefail
# A session bus of its own, so that no desktop's screen reader or bus is touched.
if [ -z "${PERMORA_PRIVATE_BUS:-}" ]; then
    PERMORA_PRIVATE_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
program=$(realpath "$1")
report=$2
thirty=$3
. "$(dirname "$0")/../../scripts/common"
work=$(mktemp -d)
at_exit "rm -rf '$work'"
fail() { echo "FAIL: $*" >&2; exit 1; }
start_display || fail "no X server"

# The accessibility bus and its registry, started by the session bus on this first call.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null || fail "no accessibility bus (at-spi2-core)"

# Runs the program on one report, and the checks of screen_reader_test.py with ARGS on it.
read_with() {
    local report=$1 run=$work/$2
    shift 2
    local folder="$run/prefix/dosdevices/c:/Online/War-ftpd"
    mkdir -p "$folder"
    cp "$report" "$folder/UserPathsReport.txt"
    # Written by the server a while ago: it has stood still long since, and is read at once.
    touch -d '1 hour ago' "$folder/UserPathsReport.txt"
    # Qt offers its accessibility only while a screen reader asks for it, or when told to always.
    WINEPREFIX="$run/prefix" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        "$program" >"$run/program.log" 2>&1 &
    local pid=$!
    at_exit "kill $pid 2>/dev/null"
    # Debian's python3, which has the AT-SPI bindings, whatever python3 comes first on the path.
    PERMORA_REPORT="$folder/UserPathsReport.txt" \
        /usr/bin/python3 "$(dirname "$0")/screen_reader_test.py" "$@" ||
        fail "see above; the program said: $(cat "$run/program.log")"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
read_with "$report" example
read_with "$thirty" thirty thirty
echo "PASS"
