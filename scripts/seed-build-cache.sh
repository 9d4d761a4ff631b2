#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fills the cache of builds for Windows from ready-made archives, so that a machine need not build
# Qt for Windows (about forty minutes on two cores) before it can test. An archive is taken only
# when its name is the folder that scripts/build-qt-windows.sh or build-sqlite-windows.sh would
# make today (the name carries the source version and the build options) and its checksum in
# SHA256SUMS beside it holds; anything else is ignored, and the script builds as it would without.
# Never needed: with no archives at all, the build scripts make everything themselves.
#
# Usage: seed-build-cache.sh FOLDER   (FOLDER holds NAME.tar.xz archives and SHA256SUMS)
# Environment: NUMBRIO_CACHE (default ~/.cache/numbrio), as for the build scripts.
set -euo pipefail
seed=$(realpath "$1")
cd "$(dirname "$0")/.."
source scripts/build-cache.sh

# Usage: checksum_holds ARCHIVE
checksum_holds() {
    local name expected
    name=$(basename "$1")
    expected=$(awk -v name="$name" '$2 == name || $2 == "*" name { print $1; exit }' "$seed/SHA256SUMS" 2>/dev/null)
    [ -n "$expected" ] && [ "$(sha256sum "$1" | cut -d' ' -f1)" = "$expected" ]
}

# Qt writes the folder it was installed into into a few of its CMake files (the toolchain file
# it chains to, above all); a folder built elsewhere is pointed at the one it is moved to.
# Usage: relocate UNPACKED FINAL
relocate() {
    local unpacked=$1 final=$2 toolchain=$1/lib/cmake/Qt6/qt.toolchain.cmake old
    [ -f "$toolchain" ] || return 0
    old=$(sed -n 's/^set(__qt_initially_configured_toolchain_file "\(.*\)\/[^/]*")$/\1/p' "$toolchain")
    [ -n "$old" ] && [ "$old" != "$final" ] || return 0
    grep -rlF --null "$old" "$unpacked/lib/cmake" | xargs -0 -r sed -i "s|$old|$final|g"
}

# Usage: seed_from FOLDER
seed_from() {
    local folder=$1 name archive work
    name=$(basename "$folder")
    archive=$seed/$name.tar.xz
    if cache_is_complete "$folder"; then
        echo "$name is in the cache already."
        return 0
    fi
    if [ ! -f "$archive" ]; then
        echo "No archive of $name to seed the cache with; it will be built."
        return 0
    fi
    if ! checksum_holds "$archive"; then
        echo "$archive does not match its checksum; ignored, $name will be built."
        return 0
    fi
    lock_cache_folder "$folder"
    work=$(mktemp -d "$folder.seed-XXXXXX")
    if tar -xJf "$archive" -C "$work" && cache_is_complete "$work/$name"; then
        relocate "$work/$name" "$folder"
        rm -rf "$folder"
        mv -T "$work/$name" "$folder"
        echo "$name unpacked into the cache."
    else
        echo "$archive holds no finished $name; ignored, it will be built."
    fi
    rm -rf "$work"
}

seed_from "$(bash scripts/build-qt-windows.sh --folder | tail -n1)"
seed_from "$(bash scripts/build-sqlite-windows.sh --folder | tail -n1)"
