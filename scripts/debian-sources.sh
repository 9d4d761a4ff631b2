#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the machine's own apt entries for this Debian release, one a line: URI SUITE COMPONENT...
# Read from both forms of apt's sources (one-line .list files and deb822 .sources files), so that
# a script fetching from Debian uses the mirror this machine is set up with. Entries of other
# suites (third-party repositories) are left out.
# Usage: debian-sources.sh
set -euo pipefail

codename=$(. /etc/os-release && echo "${VERSION_CODENAME:?the release has no code name}")
files=()
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] && files+=("$file")
done

awk -v codename="$codename" '
    function ours(suite) { return suite == codename || index(suite, codename "-") == 1 }
    function emit(uri_list, suite_list, components,    uri_count, suite_count, u, s, uri, suite) {
        uri_count = split(uri_list, uri, " ")
        suite_count = split(suite_list, suite, " ")
        for (u = 1; u <= uri_count; u++)
            for (s = 1; s <= suite_count; s++)
                if (ours(suite[s])) print uri[u], suite[s], components
    }
    function end_stanza() {
        if (types ~ /(^| )deb( |$)/ && enabled != "no") emit(uris, suites, components)
        types = uris = suites = components = enabled = ""
    }
    FNR == 1 { end_stanza() }
    /^[ \t]*#/ { next }
    FILENAME ~ /\.list$/ {
        if ($1 != "deb") next
        sub(/^deb[ \t]+/, "")
        if ($0 ~ /^\[/) sub(/^\[[^]]*\][ \t]*/, "")
        uri = $1; suite = $2; $1 = $2 = ""; sub(/^[ \t]+/, "")
        emit(uri, suite, $0)
        next
    }
    /^[ \t]*$/ { end_stanza(); next }
    {
        field = tolower($1); value = $0
        sub(/^[^:]*:[ \t]*/, "", value)
        if (field == "types:") types = value
        else if (field == "uris:") uris = value
        else if (field == "suites:") suites = value
        else if (field == "components:") components = value
        else if (field == "enabled:") enabled = tolower(value)
    }
    END { end_stanza() }
' "${files[@]}"
