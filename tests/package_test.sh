#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Permora developers
# SPDX-License-Identifier: MIT
# Installs the Debian package on this machine as a user would, with apt, starts the installed
# /usr/bin/permora in a real window (real_window_test.sh), and removes the package again,
# checking that none of its files stay behind. Needs root, or sudo: a machine that can install
# no package fails the test rather than skipping it.
# Usage: package_test.sh DEB REPORT
set -euo pipefail
deb=$(realpath "$1")
report=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo -n true 2>/dev/null || fail "installing the package needs root or sudo, and neither is here"
    sudo=(sudo -n)
fi
if dpkg-query -W -f='${Status}' permora 2>/dev/null | grep -q 'install ok installed'; then
    fail "permora is installed on this machine already; the test would remove it"
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get install -y -q --no-install-recommends "$deb" >/dev/null ||
    fail "apt-get could not install $deb"
removed=false
cleanup() { $removed || "${sudo[@]}" apt-get remove -y -q permora >/dev/null 2>&1 || true; }
trap cleanup EXIT

files=$(dpkg -L permora)
for path in /usr/bin/permora /usr/share/applications/permora.desktop \
    /usr/share/icons/hicolor/scalable/apps/permora.svg /usr/share/icons/hicolor/256x256/apps/permora.png \
    /usr/share/metainfo/permora.metainfo.xml \
    /usr/share/man/man1/permora.1.gz /usr/share/doc/permora/copyright; do
    grep -qx "$path" <<<"$files" || fail "the package does not install $path"
done
"$(dirname "$0")/real_window_test.sh" /usr/bin/permora "$report"

"${sudo[@]}" apt-get remove -y -q permora >/dev/null || fail "apt-get could not remove permora"
removed=true
left=()
while IFS= read -r path; do
    [ -f "$path" ] || [ -L "$path" ] && left+=("$path")
done <<<"$files"
[ ${#left[@]} -eq 0 ] || fail "left behind after removal: ${left[*]}"
echo "package: installed, ran in a real window, and removed without a trace"
