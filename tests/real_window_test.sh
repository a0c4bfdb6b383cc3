#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Permora developers
# SPDX-License-Identifier: MIT
# Starts the real program in a real X server with a window manager on it, and uses it as a
# person would: finds its window, looks at it, clicks the user name, finds users by their
# paths and rights, copies one, and closes it; then opens it on a user with more paths than
# rows, whose box must open over the window.
# Usage: real_window_test.sh PROGRAM REPORT [WINE_PREFIX], where REPORT is the example report
# (two users) and PROGRAM is the Linux program, the Windows release zip, or a permora.exe that
# the installer put into WINE_PREFIX. The zip is unpacked into an empty folder and its program
# started under Wine with nothing else on its DLL path, so the test also shows that the zip
# holds everything the program loads; the installed program runs where it was installed, in
# that prefix.
set -euo pipefail
program=$(realpath "$1")
report=$2
caption='Permora for WAR-FTP'
. "$(dirname "$0")/../scripts/common"
work=$(mktemp -d)
at_exit "rm -rf '$work'"
at_exit 'if [ -d "${WINEPREFIX:-}" ]; then wineserver -k 2>/dev/null || true; fi'
fail() { echo "FAIL: $*" >&2; exit 1; }
start_display openbox || fail "no X server with a window manager"

# A Wine prefix of the test's own, with the report where the program reads it: for the Linux
# program through the prefix's drive mapping, for the Windows one on its drive C:.
export WINEPREFIX="$work/prefix"
if [[ $program == *.zip ]]; then
    use_wine
    mkdir "$work/unpacked"
    (cd "$work/unpacked" && unzip -q "$program")
    exe=$(find "$work/unpacked" -name permora.exe | head -n 1)
    [ -n "$exe" ] || fail "the zip holds no permora.exe"
    # Made before the clock for the window starts.
    "$(dirname "$0")/../scripts/wine-prefix" "$WINEPREFIX"
    folder="$work/prefix/drive_c/Online/War-ftpd"
    start=(env -u QT_QPA_PLATFORM wine "$exe")
elif [[ $program == *.exe ]]; then
    use_wine
    WINEPREFIX=$(realpath "$3")
    folder="$WINEPREFIX/drive_c/Online/War-ftpd"
    start=(env -u QT_QPA_PLATFORM wine "$program")
else
    folder="$work/prefix/dosdevices/c:/Online/War-ftpd"
    start=(env QT_QPA_PLATFORM=xcb "$program")
fi
mkdir -p "$folder"
cp "$report" "$folder/UserPathsReport.txt"
# Written by the server a while ago: it has stood still long since, and is read at once.
touch -d '1 hour ago' "$folder/UserPathsReport.txt"
"${start[@]}" >"$work/program.log" 2>&1 &
program_pid=$!
at_exit "kill $program_pid 2>/dev/null"

window=$(find_window "$caption")
[ -n "$window" ] || fail "no window captioned '$caption'; the program said: $(cat "$work/program.log")"

# Reading the screen: one pixel, or a region as text, of the window's client area.
pixel() { import -window "$window" -crop "1x1+$1+$2" +repage -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1; }
region() { import -window "$window" -crop "$1" +repage txt:- | tail -n +2; }
shot() { import -window "$window" "rgb:$1"; }
# Waits, up to a deadline, until a condition holds, trying again as soon as it fails.
await() {
    local what=$1
    shift
    for _ in $(seq 300); do
        if "$@"; then return 0; fi
        sleep 0.05
    done
    fail "$what"
}

await "the window was never painted" test "$(pixel 0 0)" = "#404040"

# Every title a pixel clear of its label's border on either side (title_margins_test.sh
# checks the Windows program at larger scales too).
import -window "$window" -depth 8 "ppm:$work/window.ppm"
python3 "$(dirname "$0")/title_margins.py" "$work/window.ppm" 1 >"$work/margins.txt" ||
    fail "a title stands too close to its label's border: $(cat "$work/margins.txt")"

geometry=$(xwininfo -id "$window")
grep -q 'Width: 804$' <<<"$geometry" || fail "client area is not 804 wide: $geometry"
grep -q 'Height: 508$' <<<"$geometry" || fail "client area is not 508 high: $geometry"
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -q 'minimum size: 804 by 508' <<<"$hints" || fail "minimum size: $hints"
grep -q 'maximum size: 804 by 508' <<<"$hints" || fail "maximum size: $hints"
await "the window manager never listed its actions" \
    sh -c "xprop -id $window _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_CLOSE"
actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
if grep -q MAXIMIZE <<<"$actions"; then fail "the window can be maximised: $actions"; fi
# Read whole before they are searched: `grep -q` stops at the first match, and xprop, still
# drawing the icon's larger sizes into the pipe, would die of the broken pipe and fail the check.
state=$(xprop -id "$window" _NET_WM_STATE)
grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$state" ||
    fail "the window does not ask to stay out of the task bar: $state"
# Under Wine, Windows' own view: the window is owned, by a window never shown, and keeps its
# caption (tools/window_owner.cpp, built beside the Windows program).
owner_check=$ROOT/$BUILD_WINDOWS/tools/window_owner.exe
owned() {
    [[ $program == *.zip || $program == *.exe ]] || return 0
    [ -f "$owner_check" ] || fail "no $owner_check to ask Windows about the window's owner"
    local found
    found=$(wine "$owner_check" "$caption" 2>&1 | tr -d '\r') ||
        fail "the window is not kept out of the task bar as Windows does it: $found"
    echo "$1: $found"
}
owned "as it opened"
icon=$(xprop -id "$window" _NET_WM_ICON)
grep -q 'Icon (16 x 16)' <<<"$icon" || fail "the window carries no icon of its own: ${icon:0:200}"

# The window ground, a label's ground, and a marked cell (alice's root path) beside an empty
# one (her second path is not a root path).
[ "$(pixel 2 2)" = "#404040" ] || fail "window background is $(pixel 2 2)"
[ "$(pixel 100 100)" = "#808080" ] || fail "label background is $(pixel 100 100)"
[ "$(region 43x14+273+57)" != "$(region 43x14+273+73)" ] || fail "a mark looks like no mark"

# The Windows program draws its text smoothed at 100 % too: its title row, inside the labels'
# borders, holds many shades between the grey ground and the letters' colours, where text
# drawn without smoothing leaves a handful (five: grey, black, white, orange, red).
if [[ $program == *.zip ]]; then
    shades=$(import -window "$window" -crop 796x15+5+25 +repage png:- |
        convert png:- -unique-colors txt:- | tail -n +2 | wc -l)
    [ "$shades" -ge 40 ] || fail "the title row is drawn in $shades colours, not smoothed"
    echo "the title row is drawn in $shades colours"
fi

shot "$work/alice.rgb"
differs() { shot "$work/now.rgb"; ! cmp -s "$work/now.rgb" "$work/$1"; }
same() { shot "$work/now.rgb"; cmp -s "$work/now.rgb" "$work/$1"; }
# The keyboard first, with no click before it: the window has the focus when it opens, and
# the user name has it within the window. Two users: every key lands on alice or bob.
# A key goes to whichever window has the focus, which the window manager hands back a moment
# after a box closes; so a key for the window waits for it to have the focus, and one for a
# box for the box to have it.
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
key() {
    await "the window did not have the focus for $1" has_focus "$window"
    xdotool key --clearmodifiers "$1"
}
key space
await "Space straight after the window opened did not show the next user" differs alice.rgb
key BackSpace
await "Backspace did not show the user before" same alice.rgb
key End
await "End did not show the last user" differs alice.rgb
key Home
await "Home did not show the first user" same alice.rgb
key b
await "typing b did not go to bob" differs alice.rgb
key F5
sleep 0.5
await "F5 did not keep bob on show" differs alice.rgb
key Up
await "Up did not show the user before" same alice.rgb

xdotool mousemove --window "$window" 134 12 click 1
await "a click on the user name did not change the grid" differs alice.rgb
xdotool mousemove --window "$window" 134 12 click 1
await "a click past the last user did not bring back the first" same alice.rgb

# Finding. Ctrl+F asks in a box; typed text and Enter show the next user with a matching path,
# its rows framed in orange just inside their borders (at the level cell's top left), and F3
# and Shift+F3 step on through the matches. Alice has /home/alice (write, list) and /pub (list);
# bob has /home/bob (read).
marked() { [ "$(pixel 7 $((41 + 16 * $1)))" = "#FF8000" ]; }
unmarked() { ! marked "$1"; }
box_gone() { [ -z "$(window_named "$1")" ]; }
box_focused() {
    local id
    id=$(window_named "$1")
    [ -n "$id" ] && has_focus "$id"
}
find_user() {
    key ctrl+f
    await "Ctrl+F did not ask what to find" box_focused 'Find a user'
    xdotool type --delay 30 "$1"
    xdotool key --clearmodifiers Return
    await "the find box did not close on Enter" box_gone 'Find a user'
}
find_user bob
await "finding bob by his path did not show him with his row marked" marked 1
differs alice.rgb || fail "finding bob left alice on show"
find_user write
await "finding by a right did not show alice's first row marked" marked 1
unmarked 2 || fail "alice's /pub grants no write, yet is marked"
find_user 'pub list'
await "finding by a path and a right did not mark alice's /pub" marked 2
unmarked 1 || fail "alice's home path does not hold pub, yet is marked"
find_user 'home read'
await "finding home read from alice did not show bob" differs alice.rgb
await "bob's row is not marked" marked 1
shot "$work/bob-found.rgb"
key F3
await "F3 did not go on to alice" differs bob-found.rgb
marked 1 || fail "F3 showed alice without her row marked"
key shift+F3
await "Shift+F3 did not come back to bob" same bob-found.rgb
# No match: a message box says so, and the view behind it stays as it was.
find_user nowhere
await "no message said that nothing matches" box_focused Permora
xdotool key --clearmodifiers Return
await "the message did not close" box_gone Permora
same bob-found.rgb || fail "a search without a match changed the view"
key Escape
await "Escape did not end the marks" unmarked 1
key Home
await "the first user does not look as at the start after the search ended" same alice.rgb

# Copying: Ctrl+C puts alice on the clipboard as text, every path a line of tab-separated
# cells, and as an HTML table; read back from the display by a Qt program of the project's,
# as no clipboard tool comes with Debian's X server.
# The reader beside a build's program, or else one built as `make run` builds the program.
reader="$(dirname "$program")/../tools/clipboard"
if [ ! -x "$reader" ]; then
    configure_program_build
    (cd "$ROOT" && cmake --build --preset program --target clipboard >/dev/null)
    reader="$ROOT/$BUILD_RUN/tools/clipboard"
fi
key ctrl+c
mark=$'\xc2\xa4' # the mark, in UTF-8 whatever the locale
expected=$(printf '%s\n' alice \
    $'Level\tPath\tRoot?\tHome?\tCreate Dirs?\tRemove Dirs?\tRead Files?\tWrite Files?\tDel Files?\tList?\tExecute?\tRecursive?' \
    $'1\t/home/alice\t'"$mark"$'\t'"$mark"$'\t\t\t'"$mark"$'\t'"$mark"$'\t\t'"$mark"$'\t\t'"$mark" \
    $'2\t/pub\t\t\t\t\t'"$mark"$'\t\t\t'"$mark"$'\t\t')
copied_text() { [ "$(env QT_QPA_PLATFORM=xcb "$reader" 2>/dev/null | tr -d '\r')" = "$expected" ]; }
copied_html() { env QT_QPA_PLATFORM=xcb "$reader" --html 2>/dev/null | grep -q '<td>/home/alice</td>'; }
await "Ctrl+C did not put alice on the clipboard as text" copied_text
await "Ctrl+C did not put alice on the clipboard as HTML" copied_html

owned "after the boxes"
# A live report. The server rewrites it in place, in 4 KiB pieces 2 ms apart; the window reads
# it only once it has stood still, so however often F5 is pressed meanwhile, it never loads a
# part. The user on show is the report's last, zed, whom any part read would lack: the window
# would then say he is gone and show user 1, and stay there. First the report is replaced by a
# large one, which the window reads by itself.
awk 'BEGIN { printf "USERS AND THEIR ASSIGNED PATHS\r\n"
    for (u = 1; u <= 1600; u++)
        printf "user%04d\r\n RH[1] C:\\ftp\\user%04d: Read List + Applies for subdirs\r\n  [2] C:\\ftp\\pub: Read\r\n", u, u
    printf "zed\r\n RH[1] C:\\ftp\\zed: Read List\r\n" }' >"$work/large.txt"
sed 's/zed: Read List/zed: Read Write List/' "$work/large.txt" >"$work/changed.txt"
report_file="$folder/UserPathsReport.txt"
write_in_pieces() {
    local size pieces piece
    size=$(stat -c %s "$1")
    pieces=$(((size + 4095) / 4096))
    : >"$report_file"
    for ((piece = 0; piece < pieces; piece++)); do
        dd if="$1" of="$report_file" bs=4096 skip="$piece" count=1 oflag=append conv=notrunc \
            status=none
        sleep 0.002
    done
}
# The window as it stands once it has stopped waiting: two looks a second apart agree.
settled() {
    shot "$work/settled-1.rgb"
    sleep 1
    shot "$work/settled-2.rgb"
    cmp -s "$work/settled-1.rgb" "$work/settled-2.rgb"
}
cp "$work/large.txt" "$report_file"
await "the window did not read the rewritten report by itself" differs alice.rgb
await "the window did not settle on the rewritten report" settled
cp "$work/settled-2.rgb" "$work/large-first.rgb"
key End
await "End did not show zed" differs large-first.rgb
await "the window did not settle on zed" settled
cp "$work/settled-2.rgb" "$work/zed.rgb"
for round in 1 2 3 4 5; do
    write_in_pieces "$work/large.txt" &
    writer=$!
    while kill -0 "$writer" 2>/dev/null; do
        xdotool key --clearmodifiers F5
        sleep 0.02
    done
    wait "$writer"
    await "rewrite $round with F5 pressed: the window no longer shows zed as before" same zed.rgb
done
# A rewrite that changes zed's rights: read by itself, with zed's changed row marked in blue
# (inside the frame find would draw).
changed_mark() { [ "$(pixel 8 $((42 + 16 * $1)))" = "#40C8FF" ]; }
write_in_pieces "$work/changed.txt"
await "the window did not reload by itself and mark zed's changed row" changed_mark 1
echo "rewritten 5 times in 4 KiB pieces with F5 pressed throughout: no part was ever loaded"

# Closing as the window manager's close button does.
wmctrl -c "$caption"
timeout 30 tail --pid="$program_pid" -f /dev/null || fail "the program did not exit on close; it said: $(cat "$work/program.log")"
status=0
wait "$program_pid" || status=$?
[ "$status" -eq 0 ] || fail "the program exited with status $status"

# Opened on a user with more paths than rows, the program says so in a box, which comes only
# over the window: when the box is first seen, the window is on show already. Closed, the box
# gives the focus back to the window, whose keys work at once.
cp "$(dirname "$0")/data/thirty_entries.txt" "$folder/UserPathsReport.txt"
"${start[@]}" >"$work/cut.log" 2>&1 &
program_pid=$!
at_exit "kill $program_pid 2>/dev/null"
box=
for _ in $(seq 600); do
    box=$(window_named Permora) || true
    [ -n "$box" ] && break
    sleep 0.1
done
[ -n "$box" ] || fail "no box told of the user cut at the start; the program said: $(cat "$work/cut.log")"
window=$(window_named "$caption") || true
[ -n "$window" ] || fail "the box of the cut user opened before the window"
await "the cut user's box did not take the focus" box_focused Permora
xdotool key --clearmodifiers Return
await "the cut user's box did not close" box_gone Permora
shot "$work/many.rgb"
key f
await "typing f after the cut user's box did not go to the user few" differs many.rgb
wmctrl -c "$caption"
timeout 30 tail --pid="$program_pid" -f /dev/null || fail "the program did not exit on close"
echo "real window: found, looked at, keys pressed, clicked, searched, copied and closed; a cut" \
    "user's box opened over the window"
