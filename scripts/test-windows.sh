#!/usr/bin/env bash
# Builds the window-free layers (core/, platform/os/) and their tests for 64-bit Windows with
# MinGW-w64 and runs the tests under Wine, in a Wine prefix made afresh for the run inside the
# build folder: the tests write to the prefix's registry and system folders, never to ~/.wine.
# Works on Debian 12 as root or with sudo, with no display and no terminal.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    cmake make                  # the build
    g++-mingw-w64-x86-64-posix  # the Windows compilers, with std::thread
    googletest                  # the test framework's source, built for Windows
    wine wine64                 # runs the tests
)
bash scripts/install-missing.sh "${packages[@]}"

# The same prefix and settings as the windows-cross presets. No display: Wine makes no windows
# and asks nothing; without Mono and Gecko it does not offer to install them.
build=build/windows-cross
export WINEPREFIX="$PWD/$build/wineprefix"
export WINEDEBUG=-all
export DISPLAY=
export WINEDLLOVERRIDES="mscoree,mshtml="

rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
# Each test case is a Wine process of its own. A lasting Wine server keeps the prefix's session
# up between them; otherwise Wine would start its services afresh for many of them.
wineserver --persistent
trap 'wineserver --kill || true' EXIT
echo "Making the Wine prefix in $WINEPREFIX"
if ! wineboot --init >"$build/wineboot.log" 2>&1 </dev/null; then
    cat "$build/wineboot.log" >&2
    exit 1
fi

# Under load Wine now and then fails to start a process at all (no output, a failure within
# milliseconds), so the test preset runs a failed case once more; a real fault fails twice.
cmake --workflow --preset windows-cross </dev/null
