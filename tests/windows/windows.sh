# SPDX-License-Identifier: GPL-3.0-or-later
# Watching and driving numbrio.exe under Wine, sourced by the Windows stages that start it
# (play.sh, packaging/windows/test-msi.sh) after scripts/wine-prefix.sh, with a display and a
# prefix running. The windows are listed as Windows sees them, by numbrio_list_windows.exe:
#   caption|client width x height|owned or unowned|caption bar or none|tool window or not
# Set before use: lister (that program's path); optionally shots (a folder for screenshots).

choose='Numbrio|300x198|owned|caption|not a tool window'
about='About Numbrio|445x284|unowned|caption|not a tool window'
setup='Numbrio|338x294|owned|caption|not a tool window' # multiplication's, with the times tables check's row
setup_addition='Numbrio|338x246|owned|caption|not a tool window'
drill='Numbrio|441x322|unowned|caption|not a tool window'
results='Numbrio|372x168|unowned|caption|not a tool window'
results_with_miss='Numbrio|372x211|unowned|caption|not a tool window' # grown for the fact missed
splash='Numbrio|424x230|owned|no caption|not a tool window' # no caption bar to show its name in
try_again='Numbrio|127x95|owned|caption|not a tool window' # "Try Again!" over the drill
exit_question='Multiplication Table|199x95|owned|caption|not a tool window'
check='Numbrio|418x352|unowned|caption|not a tool window' # the times tables check, asking
check_score='Numbrio|418x359|unowned|caption|not a tool window' # its score, the facts missed
check_exit_question='Times Tables Check|199x95|owned|caption|not a tool window'
who_is_playing='Numbrio|259x328|owned|caption|not a tool window' # a class's three children

fail() {
    echo "FAILED: $*" >&2
    echo "Windows now:" >&2
    windows >&2 || true
    echo "Active: $(active_window || true)" >&2
    [ -z "${shots:-}" ] || import -window root "$shots/failure.png" 2>/dev/null || true
    exit 1
}
windows() { wine "$lister" 2>/dev/null | tr -d '\r'; }
active_window() { wine "$lister" --active 2>/dev/null | tr -d '\r'; }

# Waits until the windows listed are exactly the ones given, in any order, and the last of them
# is the active one: Windows activates a window a moment after showing it, and keys typed
# before then would go elsewhere. Up to 40 s: under load a start has taken 11 s.
expect_windows() {
    local expected actual active sight seen= wanted_active=${!#}
    expected=$(printf '%s\n' "$@" | sort)
    for _ in $(seq 1 80); do
        actual=$(windows | sort)
        active=
        if [ "$actual" = "$expected" ]; then
            active=$(active_window)
            active=${active:-none}
            [ "$active" = "$wanted_active" ] && return 0
        fi
        # One line for each sight: these windows (and which was active, once they were right).
        sight="${actual:-none}"
        sight="${sight//$'\n'/ + }${active:+ (active: $active)}"
        grep -qxF "$sight" <<<"$seen" || seen+="$sight"$'\n'
        sleep 0.5
    done
    printf 'expected, the last one active:\n' >&2
    printf '%s\n' "$@" >&2
    printf 'seen meanwhile:\n%s' "$seen" >&2
    fail "not the windows expected"
}

# Keys go to Wine's desktop window, which hands them to the active window.
keys() {
    xdotool windowfocus --sync "$(xdotool search --name 'Wine desktop' | head -n1)"
    xdotool key --delay 120 "$@"
    sleep 0.5
}

# Usage: expect_end PROCESS-ID SECONDS
# Waits that long for the program (started in the background by the caller) to end, and
# fails unless it ended, and with status 0: a crash or a fatal error on the way out is a failure.
expect_end() {
    local program=$1 tries=$(($2 * 2))
    for _ in $(seq 1 "$tries"); do
        kill -0 "$program" 2>/dev/null || break
        sleep 0.5
    done
    kill -0 "$program" 2>/dev/null && fail "the program is still running after $2 s"
    local status=0
    wait "$program" || status=$?
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}
