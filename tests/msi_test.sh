#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Permora developers
# SPDX-License-Identifier: MIT
# Installs the Windows installer as a user would, with Wine's msiexec in a fresh Wine prefix,
# and takes it away again. The installer built again from the same files must be the same
# bytes. First an older Permora (the same files, built as 0.9.0) goes in through the
# installer's dialogs, as a double click runs it: Install, then Finish. While that Permora
# runs, the release must replace it: the running Permora quits, and the release leaves one
# entry among the installed programs with Permora's name, version, publisher and icon, the
# files the zip holds in the user's programs folder, and a shortcut with the icon in the Start
# menu. An older installer must then refuse to go over it; an installer of the same version
# built from other files must replace it, and the release that one in turn. The installed
# program is started in a real window (real_window_test.sh). Uninstalling while a Permora runs
# that cannot answer (stopped) must fail, saying why, and change nothing; once it runs again it
# quits on the request that waited for it. Uninstalling while Permora runs must then close it
# and leave nothing of it: no file, no folder, no shortcut, no registry key.
# Usage: msi_test.sh MSI ZIP BUILD REPORT, where ZIP is the release zip of the same BUILD (the
# Windows build both were made from) and REPORT the example report.
set -euo pipefail
msi=$(realpath "$1")
zip=$(realpath "$2")
build=$(realpath "$3")
report=$(realpath "$4")
here=$(dirname "$(realpath "$0")")
. "$here/../scripts/common"
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
at_exit "rm -rf '$work'"
use_wine
export WINEPREFIX="$work/prefix"
"$ROOT/scripts/wine-prefix" "$WINEPREFIX"
at_exit 'wineserver -k 2>/dev/null || true'
# Permora's windows and the installer's dialogs, with a window manager to give them the focus.
start_display openbox || fail "no X server with a window manager"
# A Permora or an installer the test started and that is still running, stopped or not.
at_exit 'kill -CONT $(jobs -p) 2>/dev/null; kill $(jobs -p) 2>/dev/null'

echo "== the release built again; an older Permora, and the release's version from other files"
# An installer of a STAGE into OUTPUT, as CPack makes the release's of the build's own staged
# tree (dist/windows/msi.cmake): with the build's icon and action, of the build's version or
# the VERSION given.
build_msi() {
    "$ROOT/scripts/build-msi" "$1" "$2" "${3:-$(project_of "$build" VERSION)}" \
        "$(project_of "$build" DESCRIPTION)" "$build/viewer/icons/permora.ico" \
        "$build/dist/windows/close_permora.dll"
}
stage="$work/stage/Permora"
cmake --install "$build" --prefix "$stage" >/dev/null
again="$work/again.msi"
build_msi "$stage" "$again"
cmp -s "$msi" "$again" || fail "the installer built again from the same files is not the same bytes"
old="$work/permora-0.9.0-windows-x64.msi"
build_msi "$stage" "$old" 0.9.0
other_stage="$work/other/Permora"
mkdir -p "$(dirname "$other_stage")"
cp -a "$stage" "$other_stage"
printf 'Built again, with this line more.\r\n' >>"$other_stage/README.txt"
other="$work/other.msi"
build_msi "$other_stage" "$other"

property() { msiinfo export "$1" Property | tr -d '\r' | awk -F '\t' -v name="$2" '$1 == name { print $2 }'; }
new_code=$(property "$msi" ProductCode)
old_code=$(property "$old" ProductCode)
upgrade_code=$(property "$msi" UpgradeCode)
other_code=$(property "$other" ProductCode)
[ "$new_code" != "$old_code" ] || fail "0.9.0 and the release have one product code, $new_code"
[ "$other_code" != "$new_code" ] || fail "the release from other files has its product code, $new_code"
[ "$upgrade_code" = "$(property "$old" UpgradeCode)" ] || fail "the upgrade code changed"
[ "$(msiinfo suminfo "$msi" | sed -n 's/^Title: //p')" = "Permora $(property "$msi" ProductVersion)" ] ||
    fail "the installer's title is not Permora and its version: $(msiinfo suminfo "$msi")"
# Windows Installer's registry keys name a GUID with each of its parts' hex digits reversed,
# the last eight in pairs.
packed() {
    local hex=${1//[\{\}-]/} out i
    out=$(rev <<<"${hex:0:8}")$(rev <<<"${hex:8:4}")$(rev <<<"${hex:12:4}")
    for ((i = 16; i < 32; i += 2)); do out+=${hex:i+1:1}${hex:i:1}; done
    echo "$out"
}

windows_path() { winepath -w "$1" 2>/dev/null; }
# Where a path on drive C: lies here, as winepath -u gives it, but without a Wine process.
drive_c_path() {
    local path=${1//\\//}
    echo "$WINEPREFIX/dosdevices/c:/${path#[Cc]:/}"
}
folder_of() { drive_c_path "$(wine cmd /c "echo %$1%" 2>/dev/null | tr -d '\r')"; }
installed="$(folder_of LOCALAPPDATA)/Programs/Permora"
shortcut="$(folder_of APPDATA)/Microsoft/Windows/Start Menu/Programs/Permora.lnk"
# Runs msiexec without its dialogs, logging to msiexec.log.
msiexec() { wine msiexec "$@" /qn /l*v "$(windows_path "$work/msiexec.log")"; }
log_tail() { tail -n 20 "$work/msiexec.log"; }
# What the prefix holds: its files under drive C:, and its registry, once Wine has written it.
snapshot() {
    wineserver -w
    (cd "$WINEPREFIX/drive_c" && find . -path ./Online -prune -o -print | LC_ALL=C sort) >"$work/$1.files"
}
snapshot before

# What the registry holds, read from the text files Wine keeps it in. Its server writes them
# when it ends, which is waited for here, once every Wine program has ended. No Wine process is
# started for it: a `wine reg query` run in the seconds after an installation now and then
# printed nothing at all.
# Prints KEY<TAB>NAME<TAB>VALUE for each string value of each key right below PARENT in FILE
# (system.reg for HKLM, user.reg for HKCU). Backslashes and quotes are written escaped there.
registry() {
    wineserver -w
    PARENT=$2 awk '
        function unescaped(text,   out, i, c) {
            for (i = 1; i <= length(text); i++) {
                c = substr(text, i, 1)
                if (c == "\\") c = substr(text, ++i, 1)
                out = out c
            }
            return out
        }
        BEGIN { parent = ENVIRON["PARENT"] }
        /^\[/ {
            key = unescaped(substr($0, 2, index($0, "]") - 2))
            below = index(key, parent "\\") == 1 && index(substr(key, length(parent) + 2), "\\") == 0
            sub(/.*\\/, "", key)
            next
        }
        below && /^"[^"]*"="/ {
            at = index($0, "\"=\"")
            print key "\t" substr($0, 2, at - 2) "\t" unescaped(substr($0, at + 3, length($0) - at - 3))
        }' "$WINEPREFIX/$1"
}
# The entries among the installed programs: Wine keeps them under HKLM, Windows a per-user
# installation's under HKCU; both are looked at.
entries() {
    local file
    for file in user.reg system.reg; do
        registry "$file" 'Software\Microsoft\Windows\CurrentVersion\Uninstall'
    done
}
entry() { entries | awk -F '\t' -v key="$1" -v name="$2" '$1 == key && $2 == name { print $3 }'; }
permora_entries() { entries | awk -F '\t' '$2 == "DisplayName" && $3 == "Permora" { print $1 }'; }

# The installed permora.exe, started as a user would; it is up once a window captioned CAPTION
# shows: the main window with the report in its place, the box saying it is not found
# otherwise. Sets permora_pid.
report_folder="$WINEPREFIX/drive_c/Online/War-ftpd"
start_permora() {
    env -u QT_QPA_PLATFORM wine "$installed/permora.exe" >"$work/permora.log" 2>&1 &
    permora_pid=$!
    [ -n "$(find_window "$1")" ] ||
        fail "the installed Permora showed no window '$1': $(cat "$work/permora.log")"
}
# Once the installer is done with its files, the Permora started last has ended, by itself,
# as a quit request ends it. The time allowed is for a Permora left running, not for one
# slow to quit: the installer waited for it to end before it went on.
permora_ended() {
    local status=0
    timeout 60 tail --pid="$permora_pid" -f /dev/null || fail "$1"
    wait "$permora_pid" || status=$?
    [ "$status" -eq 0 ] || fail "Permora, asked to quit, exited with status $status"
}

echo "== 0.9.0 through the installer's dialogs"
caption="Permora 0.9.0 Setup"
wine msiexec /i "$(windows_path "$old")" /l*v "$(windows_path "$work/msiexec.log")" >/dev/null 2>&1 &
installer=$!
welcome=$(find_window "$caption") || true
[ -n "$welcome" ] || fail "the installer showed no dialog captioned '$caption'"
focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
for _ in $(seq 300); do focused "$welcome" && break; sleep 0.1; done
xdotool key --clearmodifiers Return # Install, the dialog's default button
# The dialog at the end has the same caption, in a window of its own.
finish=
for _ in $(seq 600); do
    finish=$(window_named "$caption") || true
    [ -n "$finish" ] && [ "$finish" != "$welcome" ] && focused "$finish" && break
    finish=
    sleep 0.1
done
[ -n "$finish" ] || fail "no dialog came at the end: $(log_tail)"
xdotool key --clearmodifiers Return # Finish
status=0
timeout 60 tail --pid="$installer" -f /dev/null || fail "the installer did not end on Finish"
wait "$installer" || status=$?
# An error would have ended it through the other dialog, with the status of a failure.
[ "$status" -eq 0 ] || fail "the installer's dialogs ended with status $status: $(log_tail)"
[ "$(entry "$old_code" DisplayVersion)" = 0.9.0 ] ||
    fail "0.9.0 is not among the installed programs: $(entries)"

echo "== the release over it, while that Permora runs"
mkdir -p "$report_folder"
cp "$report" "$report_folder/UserPathsReport.txt"
start_permora 'Permora for WAR-FTP'
# A restart needed to finish (3010) is a failure too.
msiexec /i "$(windows_path "$msi")" || fail "the release did not install: $(log_tail)"
permora_ended "the Permora that the release replaced still runs"
[ "$(permora_entries)" = "$new_code" ] ||
    fail "the installed programs list Permora as '$(permora_entries)', not once as $new_code"
[ "$(entry "$new_code" DisplayVersion)" = "$(property "$msi" ProductVersion)" ] ||
    fail "the installed programs give version '$(entry "$new_code" DisplayVersion)'"
[ "$(entry "$new_code" Publisher)" = "The Permora developers" ] ||
    fail "the installed programs give the publisher as '$(entry "$new_code" Publisher)'"
location=$(entry "$new_code" InstallLocation)
[ "$(drive_c_path "$location")" = "$installed/" ] ||
    fail "the installed programs give its folder as '$location'"
icon=$(registry user.reg 'Software\Microsoft\Installer\Products' |
    awk -F '\t' -v key="$(packed "$new_code")" '$1 == key && $2 == "ProductIcon" { print $3 }')
[ -n "$icon" ] && cmp -s "$(drive_c_path "$icon")" "$build/viewer/icons/permora.ico" ||
    fail "the installed programs show no icon of Permora's (ProductIcon '$icon')"

# Exactly the zip's files, byte for byte, licences and all.
unzip -q "$zip" -d "$work/zip"
diff -r "$work/zip"/permora-*/ "$installed" >"$work/diff" ||
    fail "the installed files are not the zip's: $(cat "$work/diff")"
[ -f "$shortcut" ] || fail "no shortcut in the Start menu"
# A shortcut keeps its target as 8-bit text, its icon's place as UTF-16.
(strings -a "$shortcut"; strings -a -e l "$shortcut") >"$work/shortcut"
grep -qiF "$(windows_path "$installed")\permora.exe" "$work/shortcut" ||
    fail "the shortcut does not start the installed permora.exe: $(cat "$work/shortcut")"
grep -qi '\\permora\.ico$' "$work/shortcut" || fail "the shortcut has not the program's icon"

echo "== an older installer over the release"
if msiexec /i "$(windows_path "$old")"; then fail "0.9.0 installed over the release"; fi
[ "$(permora_entries)" = "$new_code" ] || fail "0.9.0 changed what is installed: $(permora_entries)"

echo "== the release's version from other files over it, and the release over that"
msiexec /i "$(windows_path "$other")" || fail "the other build did not install: $(log_tail)"
[ "$(permora_entries)" = "$other_code" ] ||
    fail "the installed programs list Permora as '$(permora_entries)', not once as $other_code"
cmp -s "$installed/README.txt" "$other_stage/README.txt" ||
    fail "the other build's README.txt did not replace the release's"
msiexec /i "$(windows_path "$msi")" || fail "the release did not go over the other build: $(log_tail)"
[ "$(permora_entries)" = "$new_code" ] ||
    fail "the installed programs list Permora as '$(permora_entries)', not once as $new_code"
diff -r "$work/zip"/permora-*/ "$installed" >"$work/diff" ||
    fail "the installed files are not the zip's again: $(cat "$work/diff")"

echo "== the installed program in a real window"
"$here/real_window_test.sh" "$installed/permora.exe" "$report" "$WINEPREFIX"
rm -rf "$WINEPREFIX/drive_c/Online"

echo "== uninstalling while a Permora runs that cannot answer"
start_permora Permora # no report: the box of its failure, before its main loop runs
kill -STOP "$permora_pid"
if msiexec /x "$(windows_path "$msi")"; then fail "the release uninstalled while Permora could not quit"; fi
grep -q 'Permora is running and did not quit when asked' "$work/msiexec.log" ||
    fail "the failed removal does not say why: $(log_tail)"
kill -CONT "$permora_pid"
permora_ended "Permora, running again, did not quit on the request that waited for it"
[ "$(permora_entries)" = "$new_code" ] ||
    fail "the failed removal changed what is installed: $(permora_entries)"
diff -r "$work/zip"/permora-*/ "$installed" >"$work/diff" ||
    fail "the failed removal changed the installed files: $(cat "$work/diff")"

echo "== uninstalled while Permora runs"
start_permora Permora
msiexec /x "$(windows_path "$msi")" || fail "the release did not uninstall: $(log_tail)"
permora_ended "uninstalling left Permora running"
snapshot after
left=$(diff "$work/before.files" "$work/after.files" | sed -n 's/^> //p' | grep -i 'permora' || true)
[ -z "$left" ] || fail "files left behind: $left"
[ ! -e "$installed" ] && [ ! -e "$shortcut" ] || fail "the program's folder or shortcut is left"
[ -z "$(permora_entries)" ] || fail "still among the installed programs: $(permora_entries)"
names=(permora "$new_code" "$old_code" "$other_code" "$upgrade_code" "$(packed "$new_code")"
    "$(packed "$old_code")" "$(packed "$other_code")" "$(packed "$upgrade_code")")
keys=$(grep -n -i -F "${names[@]/#/-e}" "$WINEPREFIX"/*.reg || true)
[ -z "$keys" ] || fail "registry entries left behind: $keys"
# Windows Installer keeps folders of its own for the installers and icons it caches; they
# stay, empty, as on Windows.
added=$( (diff "$work/before.files" "$work/after.files" || true) | sed -n 's/^> //p' | while read -r path; do
    own="$WINEPREFIX/drive_c/$path"
    [[ $path == */Installer && -d $own && -z $(ls -A "$own") ]] || echo "$path"
done)
[ -z "$added" ] || fail "uninstalling left these, which were not there before: $added"
echo "installer: the same bytes again, dialogs, 0.9.0 replaced while running, one entry, the zip's files," \
    "a shortcut, a rebuild of the version replacing it, a real window, a stopped Permora refused," \
    "a running one closed, and nothing left"
