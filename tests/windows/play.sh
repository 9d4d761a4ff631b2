#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays numbrio.exe under Wine as a child would, from the keyboard alone, on a virtual display
# with Qt's windows platform: About and System Info, the choice screen, Multiplication with
# Numbers 1 - 5 In Order, Help during the drill, the twenty answers with one wrong one, the
# results, Exit, Yes, and the farewell splash that ends the program by itself. At each step the
# windows are checked as Windows reports them (numbrio_list_windows.exe) and photographed.
#
# Usage: play.sh NUMBRIO.EXE WINDOWS-TEST-BUILD [SCREENSHOT-FOLDER]
#   WINDOWS-TEST-BUILD: the windows-cross build folder, for the window lister and the stand-in
#   programs (tests/platform/os/numbrio_marker_program.exe)
set -euo pipefail
exe=$(realpath "$1")
tests=$(realpath "$2")
shots=$(realpath -m "${3:-build/windows-screenshots}")
cd "$(dirname "$0")/../.."
source scripts/wine-prefix.sh

lister=$tests/tests/windows/numbrio_list_windows.exe
marker=$tests/tests/platform/os/numbrio_marker_program.exe
work=$PWD/build/windows-play
mkdir -p "$work" "$shots"

# A display of its own, and Wine's desktop in it: Windows draws the captions, and its task bar
# shows which windows have a button there.
start_display
start_wine_prefix "$work/wineprefix"
wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /t REG_SZ /d shell /f >/dev/null
wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v shell /t REG_SZ /d 1024x768 /f >/dev/null

# The calculator where Help looks for it, and the system-information tool that the registry names.
drive=$WINEPREFIX/drive_c
cp "$marker" "$drive/windows/calc.exe"
mkdir -p "$drive/tools"
cp "$marker" "$drive/tools/msinfo32.exe"
wine reg add 'HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO' /v PATH /t REG_SZ /d 'C:\tools\msinfo32.exe' /f >/dev/null

fail() {
    echo "FAILED: $*" >&2
    echo "Windows now:" >&2
    windows >&2 || true
    import -window root "$shots/failure.png" 2>/dev/null || true
    exit 1
}
windows() { wine "$lister" 2>/dev/null | tr -d '\r'; }

# Waits up to 20 s until the windows listed are exactly the ones given, in any order.
expect_windows() {
    local expected actual seen=
    expected=$(printf '%s\n' "$@" | sort)
    for _ in $(seq 1 40); do
        actual=$(windows | sort)
        [ "$actual" = "$expected" ] && return 0
        grep -qxF "${actual:-none}" <<<"$seen" || seen+="${actual:-none}"$'\n'
        sleep 0.5
    done
    printf 'expected:\n%s\nseen meanwhile:\n%s' "$expected" "$seen" >&2
    fail "not the windows expected"
}
expect_marker() {
    for _ in $(seq 1 40); do
        [ -f "$1/ran" ] && return 0
        sleep 0.5
    done
    fail "nothing was started in $1"
}
# Keys go to Wine's desktop window, which hands them to the active window.
keys() {
    xdotool windowfocus --sync "$(xdotool search --name 'Wine desktop' | head -n1)"
    xdotool key --delay 120 "$@"
    sleep 0.5
}
answer() {
    keys $(sed 's/./& /g' <<<"$1") Return
}
shot() { import -window root "$shots/$1.png"; }

choose='Numbrio|300x198|owned|caption|not a tool window'
about='About Numbrio|445x284|unowned|caption|not a tool window'
setup='Numbrio|338x246|owned|caption|not a tool window'
drill='Numbrio|441x322|unowned|caption|not a tool window'
results='Numbrio|372x211|unowned|caption|not a tool window' # grown for the fact missed
splash='Numbrio|424x230|owned|no caption|not a tool window' # no caption bar to show its name in
try_again='Numbrio|127x95|owned|caption|not a tool window' # "Try Again!" over the drill
exit_question='Multiplication Table|199x95|owned|caption|not a tool window'

started=$(date +%s.%N)
wine "$exe" >"$work/numbrio.log" 2>&1 &
program=$!
expect_windows "$choose"
echo "The choice screen was up $(awk "BEGIN { printf \"%.1f\", $(date +%s.%N) - $started }") s after the start."
shot choose

# Tab stops at Next, About, and once in the options, as on Windows; the arrow keys move
# between the options, and Space chooses one.
keys Tab Tab Down Left space
shot multiplication-chosen
keys shift+Tab space
expect_windows "$choose" "$about"
shot about
keys alt+s
expect_marker "$drive/tools"
keys Escape
expect_windows "$choose"
# Back on the choice screen, Multiplication still chosen: Enter presses Next unless About
# has the focus, which one step back leaves.
keys shift+Tab Return
expect_windows "$setup"
keys alt+F4
expect_windows "$setup"
shot setup
# Each group of options is one stop of Tab: the level, then the order.
keys Tab space Tab space Return
expect_windows "$drill"
shot drill

keys Tab Tab Tab space
expect_marker "$drive/windows"
keys Tab
answer 7
expect_windows "$drill" "$try_again"
shot try-again
keys Return
expect_windows "$drill"
for a in 2 3 4 5; do
    for b in 1 2 3 4 5; do
        answer $((a * b))
    done
done
expect_windows "$results"
shot results

# From Start Over past Practise These to Exit.
keys Tab Tab Return
expect_windows "$results" "$exit_question"
shot exit-question
keys y
expect_windows "$splash"
shot farewell
splash_seen=$(date +%s)
for _ in $(seq 1 30); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.5
done
kill -0 "$program" 2>/dev/null && fail "the program is still running after the farewell"
echo "The program ended by itself $(($(date +%s) - splash_seen)) s after the farewell appeared."
echo "Played through under Wine: every window as expected."
