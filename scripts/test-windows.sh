#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Numbrio as a Windows program, tested under Wine:
#  - the whole test suite (drill logic, system layer, the screens on the offscreen platform),
#    cross-built for 64-bit Windows and run through CTest;
#  - the real numbrio.exe under Wine on a virtual display with Qt's windows platform, played
#    from the keyboard alone (tests/windows/play.sh);
#  - the installer: installed, installed again, started and removed (packaging/windows/test-msi.sh).
# Each stage has a Wine prefix of its own, made afresh inside the build folder, never ~/.wine.
# Works on Debian 12 as root or with sudo, with no display and no terminal.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    wine wine64                 # runs the tests and the program
    xvfb x11-utils xdotool      # a virtual display, and keys typed into it
    fonts-wine                  # the fonts Wine draws window captions with
    imagemagick                 # screenshots of the windows
)
bash scripts/install-missing.sh "${packages[@]}"
bash scripts/package-windows.sh
NUMBRIO_QT_WINDOWS=$(bash scripts/build-qt-windows.sh | tail -n1)
NUMBRIO_SQLITE_WINDOWS=$(bash scripts/build-sqlite-windows.sh | tail -n1)
export NUMBRIO_QT_WINDOWS NUMBRIO_SQLITE_WINDOWS
source scripts/wine-prefix.sh

# The suite, in the prefix that the windows-cross presets name, with no display: the screens
# run on Qt's offscreen platform.
build=build/windows-cross
(
    export DISPLAY=
    start_wine_prefix "$PWD/$build/wineprefix"
    # The class folders of the store's tests on drive K:, mapped as Windows maps a school's
    # network share.
    classes=$PWD/$build/class-drive
    rm -rf "$classes" && mkdir -p "$classes"
    ln -sfn "$classes" "$WINEPREFIX/dosdevices/k:"
    wine reg add 'HKLM\Software\Wine\Drives' /v k: /t REG_SZ /d network /f >/dev/null
    export NUMBRIO_TEST_CLASS_FOLDERS='K:\'
    # Under load Wine now and then fails to start a process at all (no output, a failure within
    # milliseconds); the presets' emulator (tests/windows/wine-run.sh) runs such a case once more
    # and notes it. Any other failure stands.
    rm -f "$WINEPREFIX.retries"
    status=0
    cmake --workflow --preset windows-cross </dev/null || status=$?
    if [ -s "$WINEPREFIX.retries" ]; then
        echo "Runs that Wine did not start, and that ran once more:"
        cat "$WINEPREFIX.retries"
    fi
    exit "$status"
)

bash tests/windows/play.sh "$build/app/numbrio.exe" "$build"
bash packaging/windows/test-msi.sh "$build"/numbrio-*-x64.msi "$build"
