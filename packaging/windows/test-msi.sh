#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tests the Windows installer under Wine, in a Wine prefix made afresh for it: it installs
# silently into Program Files\Numbrio with its Start-menu shortcut and its entry among the
# installed programs; the installed program starts; installing it again changes nothing; and
# removing it takes away every file, folder and shortcut it made.
# Usage: test-msi.sh numbrio-VERSION-x64.msi
set -euo pipefail
msi=$(realpath "$1")
cd "$(dirname "$0")/../.."
source scripts/wine-prefix.sh
version=$(sed -n 's/^project(Numbrio VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

start_display
start_wine_prefix "$PWD/build/windows-msi/wineprefix"
drive=$WINEPREFIX/drive_c
folder="$drive/Program Files/Numbrio"
# A per-machine install puts the shortcut in the common Start menu; Wine 8 puts it in the user's.
shortcut() { find "$drive/ProgramData" "$drive/users" -path '*/Start Menu/Programs/Numbrio.lnk' 2>/dev/null; }
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
products='HKLM\Software\Classes\Installer\Products'

fail() {
    echo "FAILED: $*" >&2
    exit 1
}
# Every file and folder of drive C: with the files' contents, less what Wine itself changes as
# it runs (temporary files, its logs) and the installer's own cache of installed packages.
# Contents, not times; shortcuts by name only: Wine's installer writes the shortcut again on a
# second install, with the time of writing inside it.
files() {
    (cd "$drive" && find . \( -path './windows/temp' -o -path './users/*/Temp' -o -path './windows/Installer' \
        -o -path './windows/Logs' \) -prune -o -type d -printf '%p/\n' -o -name '*.lnk' -printf '%p\n' \
        -o -type f -exec md5sum {} + | sort)
}
entry() { wine reg query "$uninstall" /s 2>/dev/null | tr -d '\r' | grep -A12 'Numbrio' || true; }
# The icon that the list of installed programs shows, from the installer's own registration.
product_icon() { wine reg query "$products" /s 2>/dev/null | tr -d '\r' | grep 'ProductIcon.*numbrio.ico' || true; }
msiexec() { wine msiexec "$@" /qn </dev/null; }

before=$(files)

msiexec /i "$msi" || fail "msiexec /i ended with $?"
[ -f "$folder/numbrio.exe" ] || fail "no numbrio.exe in Program Files\\Numbrio"
[ -f "$folder/LICENSE.txt" ] || fail "no licence in Program Files\\Numbrio"
[ -n "$(shortcut)" ] || fail "no Start-menu shortcut"
entry | grep -q "DisplayName.*Numbrio" || fail "not among the installed programs"
entry | grep -q "DisplayVersion.*$version" || fail "installed programs show no version $version"
[ -n "$(product_icon)" ] || fail "installed programs show no icon"
echo "Installed: $(cd "$folder" && ls | tr '\n' ' ')and the Start-menu shortcut; listed as version $version."

# Still running after ten seconds: it started and waits for the child.
status=0
timeout 10 wine "$folder/numbrio.exe" >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "the installed program did not start (exit $status)"
echo "The installed program starts."

installed=$(files)
installed_entry=$(entry)
msiexec /i "$msi" || fail "installing again ended with $?"
[ "$(files)" = "$installed" ] || fail "installing again changed files: $(diff <(echo "$installed") <(files))"
[ "$(entry)" = "$installed_entry" ] || fail "installing again changed the installed programs' entry"
echo "Installing again changes nothing."

msiexec /x "$msi" || fail "msiexec /x ended with $?"
[ "$(files)" = "$before" ] || fail "removing left changes behind: $(diff <(echo "$before") <(files))"
[ -z "$(entry)" ] && [ -z "$(product_icon)" ] || fail "still among the installed programs"
echo "Removed: every file, folder and shortcut it made is gone."
