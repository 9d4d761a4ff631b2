#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays numbrio.exe under Wine as a child would, from the keyboard alone, on a virtual display
# with Qt's windows platform: Progress and its grid, About and System Info, the choice screen,
# Multiplication with Numbers 1 - 5 In Order, Help during the drill, the twenty answers with one wrong one, the
# results, Exit, Yes, and the farewell splash that ends the program by itself, with status 0. At each step the
# windows are checked as Windows reports them (numbrio_list_windows.exe) and photographed.
# Then, started again on that record moved three days back and with the 5 table set for the child,
# today's review of that table: the greeting, each fact answered, the praise beneath the results;
# Start Over, and a drill of Numbers 1 - 5 In Order that asks just the facts of the 5 table.
# Then a times tables check, answered wrong throughout, and its answers found in the record.
# Last, a class on a mapped network drive: joined with --class-folder, its children taken in,
# one of them chosen at "Who is playing?", and his answers taken in by the teacher's computer.
#
# Usage: play.sh NUMBRIO.EXE WINDOWS-TEST-BUILD [SCREENSHOT-FOLDER]
#   WINDOWS-TEST-BUILD: the windows-cross build folder, for the window lister and the stand-in
#   programs (tests/platform/os/numbrio_marker_program.exe) and the teacher's computer
#   (tests/windows/numbrio_make_class.exe)
set -euo pipefail
exe=$(realpath "$1")
tests=$(realpath "$2")
shots=$(realpath -m "${3:-build/windows-screenshots}")
cd "$(dirname "$0")/../.."
source scripts/wine-prefix.sh

lister=$tests/tests/windows/numbrio_list_windows.exe
source tests/windows/windows.sh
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

expect_marker() {
    for _ in $(seq 1 80); do
        [ -f "$1/ran" ] && return 0
        sleep 0.5
    done
    fail "nothing was started in $1"
}
answer() {
    keys $(sed 's/./& /g' <<<"$1") Return
}
shot() { import -window root "$shots/$1.png"; }

started=$(date +%s.%N)
wine "$exe" >"$work/numbrio.log" 2>&1 &
program=$!
expect_windows "$choose"
echo "The choice screen was up $(awk "BEGIN { printf \"%.1f\", $(date +%s.%N) - $started }") s after the start."
shot choose

# Progress is a stop of Tab once the record of answers is open, which it does just after the
# first window is painted: the play waits for the record's file, and a moment more.
for _ in $(seq 50); do
    compgen -G "$WINEPREFIX/drive_c/users/*/AppData/Roaming/Numbrio/progress.sqlite" >/dev/null && break
    sleep 0.2
done
sleep 1
# Progress, opened by its access key, as Windows lists it. UI Automation cannot be asked under
# Wine 8 which cell has the focus (its COM client has no class factory, UiaNodeFromFocus is a
# stub, and UiaFind within the window does not come back), so the grid is checked by sight: the
# arrow keys move its current cell, and the picture changes with it.
progress='Progress|760x640|owned|caption|not a tool window'
visit_progress() {
    keys alt+p
    expect_windows "$choose" "$progress"
    shot progress
    # Past Add and Rename (Remove is off with one player) to the tabs; on to Multiplication,
    # into its grid, and over it.
    keys Tab Tab Right Right Tab
    shot progress-grid
    keys Right Right Down
    shot progress-grid-moved
    local changed
    changed=$(compare -metric AE "$shots/progress-grid.png" "$shots/progress-grid-moved.png" null: 2>&1 || true)
    [[ $changed =~ ^[0-9.e+]+$ && $changed != 0 ]] || fail "the arrow keys did not move in the grid ($changed)"
    keys Escape
    expect_windows "$choose"
    # The focus is back on Next, as at the start (so it is seen under Wine), where the play
    # below expects it.
}
visit_progress

# Tab stops at Next, Progress, About, and once in the options, as on Windows; the arrow keys
# move between the options, and Space chooses one.
keys Tab Tab Tab Down Left space
shot multiplication-chosen
keys shift+Tab space
expect_windows "$choose" "$about"
shot about
keys alt+s
expect_marker "$drive/tools"
keys Escape
expect_windows "$choose"
# Back on the choice screen, Multiplication still chosen: Enter presses Next unless About
# has the focus, which two steps back (past Progress) leave.
keys shift+Tab shift+Tab Return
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
expect_windows "$results_with_miss"
shot results

# From Start Over past Practise These to Exit.
keys Tab Tab Return
expect_windows "$results_with_miss" "$exit_question"
shot exit-question
keys y
expect_windows "$splash"
shot farewell
splash_seen=$(date +%s)
expect_end "$program" 15
echo "The program ended by itself, with status 0, $(($(date +%s) - splash_seen)) s after the farewell appeared."
echo "Played through under Wine: every window as expected."

# Today's review. The drill above, moved three days into the past in the record, leaves its
# facts due, and an adult has set the 5 table for the child: at the next start the greeting comes
# in place of the choice screen once the record has opened, and Enter (Review Them) asks the
# eight facts of the 5 table in that drill, the longest waiting first and then in the order of
# the facts: 2 X 5, 3 X 5, 4 X 5, 5 X 1 ... 5 X 5. A wrong question would bring "Try Again!".
review='Numbrio|369x126|unowned|caption|not a tool window'
results_with_growth='Numbrio|372x227|unowned|caption|not a tool window'
record=$(compgen -G "$WINEPREFIX/drive_c/users/*/AppData/Roaming/Numbrio/progress.sqlite" | head -n1)
python3 - "$record" <<'AGE'
import sqlite3, sys
days = 3 * 86_400_000
with sqlite3.connect(sys.argv[1]) as db:
    db.execute("UPDATE drills SET started_utc_ms = started_utc_ms - ?", (days,))
    db.execute("UPDATE answers SET answered_utc_ms = answered_utc_ms - ?", (days,))
    db.execute("INSERT INTO player_tables (player_id, operation, table_number)"
               " SELECT id, 'multiply', 5 FROM players")
AGE
fives=(10 15 20 5 10 15 20 25)
wine "$exe" >"$work/numbrio-review.log" 2>&1 &
program=$!
expect_windows "$review"
shot review
keys Return
expect_windows "$drill"
shot review-drill
for product in "${fives[@]}"; do
    answer "$product"
done
expect_windows "$results_with_growth"
shot review-results
echo "Played a review of the 5 table under Wine: greeted at the start, its eight facts asked, praised."

# Start Over, Multiplication, Numbers 1 - 5 In Order: the eight facts of the 5 table, in order.
keys Return
expect_windows "$choose"
keys Tab Tab Tab Down Left space Return
expect_windows "$setup"
keys Tab space Tab space Return
expect_windows "$drill"
for product in "${fives[@]}"; do
    answer "$product"
done
expect_windows "$results"
shot tables-results
keys Tab Return
expect_windows "$results" "$exit_question"
keys y
expect_windows "$splash"
expect_end "$program" 15
echo "Played a drill of the 5 table under Wine: just its facts asked, in order."

# The times tables check, from Multiplication's setup by its access key: "Practice", three
# practice questions and the 25 of the check, each answered 1 (no product of the 2 to 12 tables)
# once it shows and the 3 s pause after it waited out; then the score, Exit, Yes and the
# farewell. The record then holds one check of 25 answers, none of them right.
wine "$exe" >"$work/numbrio-check.log" 2>&1 &
program=$!
expect_windows "$choose"
keys Tab Tab Tab Down Left space Return
expect_windows "$setup"
keys alt+c
expect_windows "$check"
sleep 3.5
shot check-practice
for _ in $(seq 1 $((3 + 25))); do
    answer 1
    sleep 3.5
done
expect_windows "$check_score"
shot check-score
keys Tab Return
expect_windows "$check_score" "$check_exit_question"
keys y
expect_windows "$splash"
expect_end "$program" 15
checks=$(python3 - "$record" <<'CHECK'
import sqlite3, sys
with sqlite3.connect(sys.argv[1]) as db:
    print(*db.execute("SELECT count(DISTINCT d.id), count(a.id), coalesce(sum(a.time_ms >= 0 AND a.wrong_answers = 0), 0)"
                      " FROM drills d JOIN answers a ON a.drill_id = d.id WHERE d.kind = 'check'").fetchone())
CHECK
)
[ "$checks" = "1 25 0" ] || fail "the record holds checks, answers and right answers '$checks', not '1 25 0'"
echo "Played a times tables check under Wine: practice, 25 questions, its score, and its 25 answers kept."
# The check's wrong answers fall on facts of its own drawing, some of them the 5 table's: taken out
# again, so that the 5 table's standing, and so what the next drill's results say of it, is the
# same at every run.
python3 - "$record" <<'UNCHECK'
import sqlite3, sys
with sqlite3.connect(sys.argv[1]) as db:
    db.execute("DELETE FROM answers WHERE drill_id IN (SELECT id FROM drills WHERE kind = 'check')")
    db.execute("DELETE FROM drills WHERE kind = 'check'")
UNCHECK

# A class. A teacher's computer (numbrio_make_class.exe, with a record of its own) starts class 3B
# of Leo and Mia in K:\3B, a drive mapped as a school's network share is; the program, started
# with --class-folder K:\3B, joins it once its record is open and takes the class's children in.
maker=$tests/tests/windows/numbrio_make_class.exe
classes=$work/class-drive
rm -rf "$classes" && mkdir -p "$classes/3B"
ln -sfn "$classes" "$WINEPREFIX/dosdevices/k:"
wine reg add 'HKLM\Software\Wine\Drives' /v k: /t REG_SZ /d network /f >/dev/null
wine "$maker" 'K:\3B' 'C:\teacher' 3B Leo Mia >"$work/make-class.log" 2>&1 ||
    fail "no class was started: $(tr -d '\r' <"$work/make-class.log")"
players() {
    python3 - "$record" <<'PLAYERS'
import sqlite3, sys
with sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True) as db:
    print(",".join(name for (name,) in db.execute("SELECT name FROM players ORDER BY name")))
PLAYERS
}
wine "$exe" --class-folder 'K:\3B' >"$work/numbrio-class.log" 2>&1 &
program=$!
expect_windows "$choose"
for _ in $(seq 60); do
    [[ ,$(players), == *,Leo,Mia,* ]] && break
    sleep 0.5
done
[[ ,$(players), == *,Leo,Mia,* ]] || fail "the class's children did not come: $(players)"
keys alt+p
expect_windows "$choose" "$progress"
shot class-progress
keys Escape
expect_windows "$choose"
# The child of this computer, chosen as the record opened, plays on: the drill of the 5 table.
keys Tab Tab Tab Down Left space Return
expect_windows "$setup"
keys Tab space Tab space Return
expect_windows "$drill"
for product in "${fives[@]}"; do
    answer "$product"
done
expect_windows "$results"
keys Tab Return
expect_windows "$results" "$exit_question"
keys y
expect_windows "$splash"
expect_end "$program" 15
echo "Joined class 3B under Wine from K:, a mapped network drive: Leo and Mia came from the teacher's computer."

# Started again, now with three children and none chosen: "Who is playing?" names the class, Leo
# (first of the three) plays Multiplication, Numbers 1 - 5 In Order, and at the results his answers are shared; the
# teacher's computer then takes them in.
wine "$exe" >"$work/numbrio-leo.log" 2>&1 &
program=$!
expect_windows "$who_is_playing"
shot class-who-is-playing
keys Return
expect_windows "$choose"
keys Tab Tab Tab Down Left space Return
expect_windows "$setup"
keys Tab space Tab space Return
expect_windows "$drill"
for a in 2 3 4 5; do
    for b in 1 2 3 4 5; do
        answer $((a * b))
    done
done
expect_windows "$results"
shot class-results
keys Tab Return
expect_windows "$results" "$exit_question"
keys y
expect_windows "$splash"
expect_end "$program" 15
taken=$(wine "$maker" 'K:\3B' 'C:\teacher' --take-in 2>"$work/take-in.log" | tr -d '\r')
[ "$taken" = 20 ] || fail "the teacher's computer took in '$taken' answers, not Leo's 20: $(tr -d '\r' <"$work/take-in.log")"
echo "Leo's 20 answers under Wine reached the teacher's computer through the class folder."
