#!/usr/bin/env bash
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
shortcut="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Numbrio.lnk"
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

fail() {
    echo "FAILED: $*" >&2
    exit 1
}
# Every file and folder of drive C:, with its size and time, less what Wine itself changes as
# it runs (temporary files, its logs) and the installer's own cache of installed packages.
files() {
    (cd "$drive" && find . \( -path './windows/temp' -o -path './users/*/Temp' -o -path './windows/Installer' \
        -o -path './windows/Logs' \) -prune -o -type f -printf '%p %s %T@\n' -o -printf '%p/\n' | sort)
}
entry() { wine reg query "$uninstall" /s 2>/dev/null | tr -d '\r' | grep -A12 'Numbrio' || true; }
msiexec() { wine msiexec "$@" /qn </dev/null; }

before=$(files)

msiexec /i "$msi" || fail "msiexec /i ended with $?"
[ -f "$folder/numbrio.exe" ] || fail "no numbrio.exe in Program Files\\Numbrio"
[ -f "$folder/LICENSE.txt" ] || fail "no licence in Program Files\\Numbrio"
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
entry | grep -q "DisplayName.*Numbrio" || fail "not among the installed programs"
entry | grep -q "DisplayVersion.*$version" || fail "installed programs show no version $version"
entry | grep -q "DisplayIcon" || fail "installed programs show no icon"
echo "Installed: $(cd "$folder" && ls | tr '\n' ' ')and the Start-menu shortcut; listed as version $version."

# Still running after ten seconds: it started and waits for the child.
status=0
timeout 10 wine "$folder/numbrio.exe" >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "the installed program did not start (exit $status)"
wineserver --wait 2>/dev/null || true
echo "The installed program starts."

installed=$(files)
installed_entry=$(entry)
msiexec /i "$msi" || fail "installing again ended with $?"
[ "$(files)" = "$installed" ] || fail "installing again changed files: $(diff <(echo "$installed") <(files))"
[ "$(entry)" = "$installed_entry" ] || fail "installing again changed the installed programs' entry"
echo "Installing again changes nothing."

msiexec /x "$msi" || fail "msiexec /x ended with $?"
[ "$(files)" = "$before" ] || fail "removing left changes behind: $(diff <(echo "$before") <(files))"
[ -z "$(entry)" ] || fail "still among the installed programs"
echo "Removed: every file, folder and shortcut it made is gone."
