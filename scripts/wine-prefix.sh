# SPDX-License-Identifier: GPL-3.0-or-later
# Wine for the Windows stages, sourced by their scripts. A prefix is made afresh for each stage,
# and Wine is kept from offering to install Mono and Gecko. Every stage's Wine processes share one
# lasting Wine server, which keeps the prefix's session up between them; otherwise Wine would
# start its services afresh for many of them. A stage that shows windows gets a virtual display.
# Wine takes Windows' language and code page from the Unix locale, and names files in its
# character set: the stages expect English Windows on a UTF-8 file system, whatever the locale
# of the machine or CI job (with none set, a file named with a euro sign cannot be made).

export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=C.UTF-8

numbrio_xvfb=
stop_wine_prefix() {
    wineserver --kill 2>/dev/null || true
    [ -z "$numbrio_xvfb" ] || kill "$numbrio_xvfb" 2>/dev/null || true
}

# Usage: start_display. Sets DISPLAY to a new virtual display, ended with stop_wine_prefix.
# Xvfb picks a free display number itself and tells it once it listens, so the display is
# surely this one and not another job's that happened to answer on a number picked here.
start_display() {
    local number_file
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    numbrio_xvfb=$!
    trap stop_wine_prefix EXIT
    for _ in $(seq 1 100); do
        [ -s "$number_file" ] && break
        kill -0 "$numbrio_xvfb" 2>/dev/null || break
        sleep 0.1
    done
    local number
    number=$(cat "$number_file")
    rm -f "$number_file"
    if [ -z "$number" ]; then
        echo "Xvfb did not start" >&2
        return 1
    fi
    export DISPLAY=:$number
}

# Usage: start_wine_prefix FOLDER
# Wine now and then fails to start a process at all (no output, a failure within milliseconds),
# wineboot among them, so a prefix that does not come up is made afresh up to twice more; what
# Wine printed is shown each time.
start_wine_prefix() {
    export WINEPREFIX=$1
    trap stop_wine_prefix EXIT
    echo "Making the Wine prefix in $WINEPREFIX"
    local attempt status
    for attempt in 1 2 3; do
        wineserver --kill 2>/dev/null || true
        rm -rf "$WINEPREFIX"
        mkdir -p "$WINEPREFIX"
        status=0
        { wineserver --persistent && wineboot --init; } >"$WINEPREFIX.log" 2>&1 </dev/null || status=$?
        [ "$status" -ne 0 ] || return 0
        echo "Wine did not make the prefix (exit $status, attempt $attempt of 3). It printed:" >&2
        cat "$WINEPREFIX.log" >&2
        df -h "$WINEPREFIX" >&2
    done
    return 1
}
