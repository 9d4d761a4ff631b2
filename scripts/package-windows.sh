#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Numbrio for 64-bit Windows: numbrio.exe, one static file with no DLL beside it, and
# its installer numbrio-VERSION-x64.msi. Qt and SQLite for Windows are built first when the
# cache lacks them (scripts/build-qt-windows.sh: about half an hour on two cores, once;
# scripts/build-sqlite-windows.sh: a few minutes).
# Works on Debian 12 as root or with sudo, with no display and no terminal.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    cmake make                  # the build
    g++-mingw-w64-x86-64-posix  # the Windows compilers
    googletest                  # the test framework's source, for the tests beside the program
    qt6-base-dev qt6-svg-dev    # the icon renderer, a tool of the Linux build
    wixl msitools               # the installer
    qt6-translations-l10n       # Qt's own texts in the program's languages, built into it
)
bash scripts/install-missing.sh "${packages[@]}"

NUMBRIO_QT_WINDOWS=$(bash scripts/build-qt-windows.sh | tail -n1)
NUMBRIO_SQLITE_WINDOWS=$(bash scripts/build-sqlite-windows.sh | tail -n1)
export NUMBRIO_QT_WINDOWS NUMBRIO_SQLITE_WINDOWS

# The Windows build draws its icons with the Linux build's renderer.
cmake --preset release >/dev/null
cmake --build --preset release --target numbrio_render_icon >/dev/null

source scripts/build-cache.sh
# shellcheck disable=SC2046 # nothing, or one word
cmake --preset windows-cross $(fresh_unless_built_with build/windows-cross) >/dev/null
cmake --build --preset windows-cross --target numbrio numbrio_msi
exe=build/windows-cross/app/numbrio.exe
msi=$(ls build/windows-cross/numbrio-*-x64.msi)
echo "The Windows program: $exe ($(du -h "$exe" | cut -f1))"
echo "Its installer:       $msi ($(du -h "$msi" | cut -f1))"
