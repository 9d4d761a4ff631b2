#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds SQLite for 64-bit Windows from Debian's own sqlite3 source, cross-compiled with the
# MinGW-w64 posix compiler: a static lib/libsqlite3.a and its include/sqlite3.h, which CMake's
# find_package(SQLite3) finds. Kept in the cache beside Qt for Windows, keyed by the source
# version, the options and the compiler, so a second run reuses it. The build is made in a
# folder of its own and renamed into place only when whole.
# Prints the folder as its last line.
#
# Usage: build-sqlite-windows.sh [--folder]
#   --folder: only print the cache folder this build makes (its name carries the key), build nothing.
# Environment: NUMBRIO_CACHE (default ~/.cache/numbrio) holds the builds.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    dpkg-dev                     # unpacking a Debian source package
    gcc make tcl                 # SQLite's own tools, which make its one-file source
    gcc-mingw-w64-x86-64-posix   # the Windows compiler
)
bash scripts/install-missing.sh "${packages[@]}"
source scripts/build-cache.sh

# The same SQLite as the Linux program's: the source of the library the machine has.
version=$(dpkg-query -W -f='${source:Version}' libsqlite3-0)
compiler=x86_64-w64-mingw32-gcc-posix
# SQLite's defaults, serialized threading made explicit, and double-quoted text always taken as a
# name, never silently as a string. No extension is added: the program uses none.
options=(
    -O2
    -DSQLITE_THREADSAFE=1
    -DSQLITE_DQS=0
)
key=$(printf '%s\n' "$version" "${options[@]}" "$("$compiler" --version | head -n1)" | sha256sum | cut -c1-12)
folder=$numbrio_cache/sqlite-windows-${version//[^A-Za-z0-9.]/_}-$key
if [ "${1:-}" = --folder ]; then
    echo "$folder"
    exit 0
fi
cache_is_complete "$folder" || lock_cache_folder "$folder"
if cache_is_complete "$folder"; then
    echo "SQLite for Windows is in the cache." >&2
    echo "$folder"
    exit 0
fi

work=$(mktemp -d "$folder.work-XXXXXX")
trap 'rm -rf "$work"' EXIT
echo "Fetching the source of sqlite3 $version" >&2
source_dir=$(fetch_debian_source sqlite3 "$version" "$work/source")

# The one-file source (sqlite3.c) is made by SQLite's own tools, built for and run on this machine.
echo "Building SQLite for Windows" >&2
(cd "$source_dir" && ./configure --quiet >"$work/configure.log" 2>&1 && make sqlite3.c >"$work/make.log" 2>&1) || {
    tail -n 40 "$work/configure.log" "$work/make.log" >&2 2>/dev/null
    exit 1
}
out=$work/sqlite
mkdir -p "$out/include" "$out/lib"
"$compiler" "${options[@]}" -c "$source_dir/sqlite3.c" -o "$work/sqlite3.o"
x86_64-w64-mingw32-ar rcs "$out/lib/libsqlite3.a" "$work/sqlite3.o"
cp "$source_dir/sqlite3.h" "$out/include/"
touch "$out/.complete"
# Under the lock: a folder left half-made by a killed run is replaced, never used.
rm -rf "$folder"
mv -T "$out" "$folder"
echo "$folder"
