# SPDX-License-Identifier: GPL-3.0-or-later
# The cache of builds for Windows (Qt, SQLite), sourced by the scripts that fill it. Several jobs
# may share one cache: a build is made by one job at a time under a lock on a file beside its
# folder, and a folder counts only once its `.complete` marker is there, so a job that finds a
# half-made folder (one that was killed) makes it afresh rather than using it.

numbrio_cache=${NUMBRIO_CACHE:-${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}/.cache/numbrio}

# Usage: cache_is_complete FOLDER
cache_is_complete() { [ -f "$1/.complete" ]; }

# Usage: lock_cache_folder FOLDER
# Holds the folder's lock until the calling script ends; waits, saying so, while another job
# holds it.
lock_cache_folder() {
    mkdir -p "$(dirname "$1")"
    exec {numbrio_cache_lock}>"$1.lock"
    if ! flock --nonblock "$numbrio_cache_lock"; then
        echo "Another job is building $(basename "$1"); waiting for it." >&2
        flock "$numbrio_cache_lock"
    fi
}

# Usage: fetch_debian_source PACKAGE VERSION FOLDER
# Unpacks Debian's source of PACKAGE at VERSION (its patches applied) into FOLDER, and prints the
# source tree's path. The source comes through a sources list of our own for this one download,
# with the same mirror and suites as the machine's own; the machine's apt sources stay as they are.
fetch_debian_source() {
    local package=$1 version=$2 folder=$3
    mkdir -p "$folder/apt/lists/partial" "$folder/apt/archives/partial"
    bash scripts/debian-sources.sh | sed 's/^/deb-src /' >"$folder/apt/sources.list"
    [ -s "$folder/apt/sources.list" ] || { echo "No Debian entry in the machine's apt sources" >&2; return 1; }
    local apt_options=(
        -o "Dir::Etc::SourceList=$folder/apt/sources.list"
        -o "Dir::Etc::SourceParts=/dev/null"
        -o "Dir::State::Lists=$folder/apt/lists"
        -o "Dir::Cache::Archives=$folder/apt/archives"
        -o "APT::Sandbox::User=root"
    )
    apt-get "${apt_options[@]}" update -qq </dev/null
    (cd "$folder" && apt-get "${apt_options[@]}" source -qq "$package=$version" </dev/null >&2)
    find "$folder" -mindepth 1 -maxdepth 1 -type d -name "$package-*" | head -n1
}

# Usage: cmake --preset windows-cross [-B FOLDER] $(fresh_unless_built_with FOLDER)
# Prints --fresh when the build folder was configured with another Qt or SQLite than the ones in
# NUMBRIO_QT_WINDOWS and NUMBRIO_SQLITE_WINDOWS (their cache folders change name with their
# options): CMake keeps the paths it found in its own cache, and would go on building with the old.
fresh_unless_built_with() {
    local cache=$1/CMakeCache.txt
    [ -f "$cache" ] || return 0
    grep -qxF "Qt6_DIR:PATH=$NUMBRIO_QT_WINDOWS/lib/cmake/Qt6" "$cache" &&
        grep -qxF "NUMBRIO_SQLITE_WINDOWS:PATH=$NUMBRIO_SQLITE_WINDOWS" "$cache" || echo --fresh
}
