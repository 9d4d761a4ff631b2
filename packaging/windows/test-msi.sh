#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tests the Windows installer under Wine, in a Wine prefix made afresh for it: it installs
# silently into Program Files\Numbrio with its Start-menu shortcut and its entry among the
# installed programs; the installed program shows its first window and ends, with status 0,
# when its windows are closed; installing it again changes nothing; a rebuilt installer of the
# same version replaces it, listed once; and removing it takes away every file, folder and
# shortcut it made; a class folder given to it (CLASSFOLDER) is kept in the registry for the
# program, across installs, and removed with it.
# Usage: test-msi.sh numbrio-VERSION-x64.msi WINDOWS-TEST-BUILD
#   WINDOWS-TEST-BUILD: the windows-cross build folder, for the window lister and the staged
#   files the installer was built from (packaging/windows/msi)
set -euo pipefail
msi=$(realpath "$1")
tests=$(realpath "$2")
cd "$(dirname "$0")/../.."
source scripts/wine-prefix.sh
lister=$tests/tests/windows/numbrio_list_windows.exe
source tests/windows/windows.sh
version=$(sed -n 's/^project(Numbrio VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

start_display
start_wine_prefix "$PWD/build/windows-msi/wineprefix"
drive=$WINEPREFIX/drive_c
folder="$drive/Program Files/Numbrio"
# A per-machine install puts the shortcut in the common Start menu; Wine 8 puts it in the user's.
shortcut() { find "$drive/ProgramData" "$drive/users" -path '*/Start Menu/Programs/Numbrio.lnk' 2>/dev/null; }
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
products='HKLM\Software\Classes\Installer\Products'

# Every file and folder of drive C: with the files' contents, less what Wine itself changes as
# it runs (temporary files, its logs) and the installer's own cache of installed packages.
# Contents, not times; shortcuts by name only: Wine's installer writes the shortcut again on a
# second install, with the time of writing inside it.
# The record of answers that the program keeps in the user's AppData is the family's, not the
# installer's: removing the program leaves it (checked below), so it is not compared.
record_folder() { compgen -G "$drive/users/*/AppData/Roaming/Numbrio" || true; }
files() {
    (cd "$drive" && find . \( -path './windows/temp' -o -path './users/*/Temp' -o -path './windows/Installer' \
        -o -path './windows/Logs' -o -path './users/*/AppData/Roaming/Numbrio' \) -prune -o -type d -printf '%p/\n' -o -name '*.lnk' -printf '%p\n' \
        -o -type f -exec md5sum {} + | sort)
}
entry() { wine reg query "$uninstall" /s 2>/dev/null | tr -d '\r' | grep -A12 'Numbrio' || true; }
entries() { wine reg query "$uninstall" /s 2>/dev/null | tr -d '\r' | grep -c 'DisplayName.*Numbrio' || true; }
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

# Started from where it was installed, it shows the choice screen; closed through its windows
# (the drill's close box leads to the results, whose close box ends the program), it ends with
# status 0. A fatal-error box, a hang or a crash on the way out fails here.
wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /t REG_SZ /d shell /f >/dev/null
wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v shell /t REG_SZ /d 1024x768 /f >/dev/null
wine "$folder/numbrio.exe" >/dev/null 2>&1 &
program=$!
expect_windows "$choose"
keys Tab Tab Down Left space Return
expect_windows "$setup_addition"
keys Tab space Tab space Return
expect_windows "$drill"
keys alt+F4
expect_windows "$results"
keys alt+F4
expect_end "$program" 15
echo "The installed program starts, shows its windows, and ends with status 0 when they are closed."

installed=$(files)
installed_entry=$(entry)
msiexec /i "$msi" || fail "installing again ended with $?"
[ "$(files)" = "$installed" ] || fail "installing again changed files: $(diff <(echo "$installed") <(files))"
[ "$(entry)" = "$installed_entry" ] || fail "installing again changed the installed programs' entry"
echo "Installing again changes nothing."

# A rebuild of the same version (a product code of its own, a changed licence) replaces the
# installed one: its files, and one entry among the installed programs.
rebuilt=$(mktemp -d)
trap 'rm -rf "$rebuilt"; stop_wine_prefix' EXIT
cp "$tests/packaging/windows/msi/"* "$rebuilt/"
echo "Rebuilt." >>"$rebuilt/LICENSE.txt"
bash packaging/windows/build-msi.sh "$rebuilt" "$rebuilt/rebuilt.msi" "$version" 2>/dev/null
msiexec /i "$rebuilt/rebuilt.msi" || fail "installing a rebuilt installer ended with $?"
cmp -s "$rebuilt/LICENSE.txt" "$folder/LICENSE.txt" || fail "the rebuilt installer's licence is not in place"
[ "$(entries)" -eq 1 ] || fail "after a rebuilt installer, the installed programs list Numbrio $(entries) times"
entry | grep -q "DisplayVersion.*$version" || fail "installed programs show no version $version after the rebuild"
echo "A rebuilt installer of the same version replaces the installed one: its files, listed once."

msiexec /x "$rebuilt/rebuilt.msi" || fail "msiexec /x ended with $?"
[ "$(files)" = "$before" ] || fail "removing left changes behind: $(diff <(echo "$before") <(files))"
[ -f "$(record_folder)/progress.sqlite" ] || fail "removing the program took the record of answers with it"
[ -z "$(entry)" ] && [ -z "$(product_icon)" ] || fail "still among the installed programs"
echo "Removed: every file, folder and shortcut it made is gone; the record of answers stays."

# A room deployed with a class folder: the installer keeps it in the machine's registry, where
# the program reads it; an install without one keeps it, one with another folder sets that; and
# removing Numbrio removes it. With none given (above) the key is never made.
class_folder() { wine reg query 'HKLM\Software\Numbrio' /v ClassFolder 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ *//p'; }
[ -z "$(class_folder)" ] || fail "a class folder was set with none given"
# (Each time from an installer to its rebuild: Wine's installer does not take a third build
# of one version over a second, with or without a class folder.)
msiexec /i "$msi" 'CLASSFOLDER=\\school\classes\3B' || fail "installing with a class folder ended with $?"
[ "$(class_folder)" = '\\school\classes\3B' ] || fail "class folder set: '$(class_folder)'"
msiexec /i "$rebuilt/rebuilt.msi" || fail "installing again without a class folder ended with $?"
[ "$(class_folder)" = '\\school\classes\3B' ] || fail "an install without CLASSFOLDER lost it: '$(class_folder)'"
msiexec /x "$rebuilt/rebuilt.msi" || fail "removing the installation with a class folder ended with $?"
[ -z "$(class_folder)" ] || fail "removing left the class folder behind"
msiexec /i "$msi" 'CLASSFOLDER=\\school\classes\3B' || fail "installing with a class folder ended with $?"
msiexec /i "$rebuilt/rebuilt.msi" 'CLASSFOLDER=\\school\classes\4A' ||
    fail "installing with another class folder ended with $?"
[ "$(class_folder)" = '\\school\classes\4A' ] || fail "another class folder given, but: '$(class_folder)'"
msiexec /x "$rebuilt/rebuilt.msi" || fail "removing the installation with a class folder ended with $?"
[ -z "$(class_folder)" ] || fail "removing left the class folder behind"
echo "A class folder given to the installer is kept in the registry, kept across installs, and removed with it."
