#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Permora developers
# SPDX-License-Identifier: MIT
# Installs the Windows installer as a user would, with Wine's msiexec in a fresh Wine prefix,
# and takes it away again. First an older Permora (the same files, built as 0.9.0) goes in;
# the installer must replace it, leaving one entry among the installed programs with Permora's
# name, version, publisher and icon, the files the zip holds in the user's programs folder, and
# a shortcut with the icon in the Start menu; an older installer must then refuse to go over
# it. The installed program is started in a real window (real_window_test.sh). Uninstalling must
# leave nothing of it: no file, no folder, no shortcut, no registry key.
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

echo "== an older Permora, built from the same files"
stage="$work/stage/Permora"
cmake --install "$build" --prefix "$stage" >/dev/null
old="$work/permora-0.9.0-windows-x64.msi"
"$ROOT/scripts/build-msi" "$build" "$stage" "$old" 0.9.0

property() { msiinfo export "$1" Property | tr -d '\r' | awk -F '\t' -v name="$2" '$1 == name { print $2 }'; }
new_code=$(property "$msi" ProductCode)
old_code=$(property "$old" ProductCode)
upgrade_code=$(property "$msi" UpgradeCode)
[ "$new_code" != "$old_code" ] || fail "0.9.0 and the release have one product code, $new_code"
[ "$upgrade_code" = "$(property "$old" UpgradeCode)" ] || fail "the upgrade code changed"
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
msiexec() {
    local log="$work/msiexec.log" status=0
    wine msiexec "$@" /qn /l*v "$(windows_path "$log")" || status=$?
    wineserver -w
    return "$status"
}
# What the prefix holds: its files under drive C:, and its registry, once Wine has written it.
snapshot() {
    wineserver -w
    (cd "$WINEPREFIX/drive_c" && find . -path ./Online -prune -o -print | LC_ALL=C sort) >"$work/$1.files"
}
snapshot before

# What the registry holds, read from the text files Wine keeps it in. Its server writes them
# when it ends, which msiexec() waits for. No Wine process is started for it: a `wine reg query`
# run in the seconds after an installation now and then printed nothing at all.
# Prints KEY<TAB>NAME<TAB>VALUE for each string value of each key right below PARENT in FILE
# (system.reg for HKLM, user.reg for HKCU). Backslashes and quotes are written escaped there.
registry() {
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

msiexec /i "$(windows_path "$old")" || fail "0.9.0 did not install: $(tail -n 20 "$work/msiexec.log")"
[ "$(entry "$old_code" DisplayVersion)" = 0.9.0 ] ||
    fail "0.9.0 is not among the installed programs: $(entries)"

echo "== the release over it"
msiexec /i "$(windows_path "$msi")" || fail "the release did not install: $(tail -n 20 "$work/msiexec.log")"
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

echo "== the installed program in a real window"
"$here/real_window_test.sh" "$installed/permora.exe" "$report" "$WINEPREFIX"
rm -rf "$WINEPREFIX/drive_c/Online"

echo "== uninstalled"
msiexec /x "$(windows_path "$msi")" || fail "the release did not uninstall: $(tail -n 20 "$work/msiexec.log")"
snapshot after
left=$(diff "$work/before.files" "$work/after.files" | sed -n 's/^> //p' | grep -i 'permora' || true)
[ -z "$left" ] || fail "files left behind: $left"
[ ! -e "$installed" ] && [ ! -e "$shortcut" ] || fail "the program's folder or shortcut is left"
[ -z "$(permora_entries)" ] || fail "still among the installed programs: $(permora_entries)"
names=(permora "$new_code" "$old_code" "$upgrade_code" "$(packed "$new_code")" "$(packed "$old_code")"
    "$(packed "$upgrade_code")")
keys=$(grep -n -i -F "${names[@]/#/-e}" "$WINEPREFIX"/*.reg || true)
[ -z "$keys" ] || fail "registry entries left behind: $keys"
# Windows Installer keeps folders of its own for the installers and icons it caches; they
# stay, empty, as on Windows.
added=$( (diff "$work/before.files" "$work/after.files" || true) | sed -n 's/^> //p' | while read -r path; do
    own="$WINEPREFIX/drive_c/$path"
    [[ $path == */Installer && -d $own && -z $(ls -A "$own") ]] || echo "$path"
done)
[ -z "$added" ] || fail "uninstalling left these, which were not there before: $added"
echo "installer: 0.9.0 replaced, one entry, the zip's files, a shortcut, a real window, and nothing left"
