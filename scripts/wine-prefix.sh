# SPDX-License-Identifier: GPL-3.0-or-later
# Wine for the Windows stages, sourced by their scripts. A prefix is made afresh for each stage,
# and Wine is kept from offering to install Mono and Gecko. Every stage's Wine processes share one
# lasting Wine server, which keeps the prefix's session up between them; otherwise Wine would
# start its services afresh for many of them. A stage that shows windows gets a virtual display.

export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

numbrio_xvfb=
stop_wine_prefix() {
    wineserver --kill 2>/dev/null || true
    [ -z "$numbrio_xvfb" ] || kill "$numbrio_xvfb" 2>/dev/null || true
}

# Usage: start_display. Sets DISPLAY to a new virtual display, ended with stop_wine_prefix.
start_display() {
    local number=$((90 + RANDOM % 100))
    Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    numbrio_xvfb=$!
    export DISPLAY=:$number
    trap stop_wine_prefix EXIT
    for _ in $(seq 1 50); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "Xvfb did not start on $DISPLAY" >&2
    return 1
}

# Usage: start_wine_prefix FOLDER
start_wine_prefix() {
    export WINEPREFIX=$1
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    wineserver --persistent
    trap stop_wine_prefix EXIT
    echo "Making the Wine prefix in $WINEPREFIX"
    if ! wineboot --init >"$WINEPREFIX.log" 2>&1 </dev/null; then
        cat "$WINEPREFIX.log" >&2
        return 1
    fi
}
