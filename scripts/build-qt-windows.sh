#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for 64-bit Windows from Debian's own qt6-base source, cross-compiled with the MinGW-w64
# posix toolchain: static, Release, only what Numbrio needs. The result is kept in a cache folder
# outside the clone, keyed by the source version and the options, so a second run reuses it.
# Jobs sharing the cache take turns (scripts/build-cache.sh): while one builds, another waits for
# it and then finds its Qt. Qt is installed into the folder of its final name, because its prefix
# is written into its CMake files; the folder counts only once marked complete, and a half-made one
# is made afresh.
# Prints the folder of the finished Qt as its last line.
#
# Usage: build-qt-windows.sh [--folder]
#   --folder: only print the cache folder this build makes (its name carries the key), build nothing.
# Environment: NUMBRIO_CACHE (default ~/.cache/numbrio) holds the Qt builds.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    cmake ninja-build dpkg-dev   # the build, and unpacking a Debian source package
    g++-mingw-w64-x86-64-posix   # the Windows compilers
    qt6-base-dev-tools           # the host tools (moc, rcc, uic) the cross build runs
    qt6-base-dev                 # the host Qt's CMake packages, which QT_HOST_PATH points at
)
bash scripts/install-missing.sh "${packages[@]}"
source scripts/build-cache.sh

# The host tools must be the same version as the source they build with. The source's version,
# not the package's: a binary-only rebuild (6.4.2+dfsg-10+b1) has no source of its own.
qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)

# Only Core, Gui, Widgets and Test, with the windows and offscreen platforms; Qt's own copies of
# zlib, PCRE2, libpng, HarfBuzz and FreeType, since the MinGW tree has none of them.
# Debian's source leaves out the Wintab headers, so tablet events are off; with OpenGL off the
# windows platform also needs dynamic GL off to compile. Optimised for size: the program carries
# Qt inside it, and Qt's code is most of numbrio.exe.
options=(
    -DCMAKE_BUILD_TYPE=Release
    -DFEATURE_optimize_size=ON
    -DBUILD_SHARED_LIBS=OFF
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DFEATURE_testlib=ON
    -DFEATURE_network=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_opengl=OFF
    -DFEATURE_dynamicgl=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_jpeg=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_sql_sqlite=OFF
)
toolchain=cmake/mingw-w64-x86_64.cmake
# Comments in the toolchain file change nothing that is built, so they do not count.
key=$(printf '%s\n' "$qt_version" "${options[@]}" "$(grep -v '^[[:space:]]*#' "$toolchain")" | sha256sum | cut -c1-12)
qt_dir=$numbrio_cache/qt6-windows-${qt_version//[^A-Za-z0-9.]/_}-$key
if [ "${1:-}" = --folder ]; then
    echo "$qt_dir"
    exit 0
fi
cache_is_complete "$qt_dir" || lock_cache_folder "$qt_dir"
if cache_is_complete "$qt_dir"; then
    echo "Qt for Windows is in the cache." >&2
    echo "$qt_dir"
    exit 0
fi

work=$numbrio_cache/work-$key
rm -rf "$work" "$qt_dir"
mkdir -p "$work" "$qt_dir"
# Qt's own toolchain file includes ours by its path, so ours is kept beside that Qt: the clone
# that built it may be gone when another one uses it.
cp "$toolchain" "$qt_dir/mingw-w64-x86_64.cmake"
started=$SECONDS

echo "Fetching the source of qt6-base $qt_version" >&2
source_dir=$(fetch_debian_source qt6-base "$qt_version" "$work")

echo "Configuring Qt for Windows ($((SECONDS - started)) s so far)" >&2
cmake -S "$source_dir" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$qt_dir/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$qt_dir" \
    "${options[@]}" >"$work/configure.log" 2>&1 || { tail -n 60 "$work/configure.log" >&2; exit 1; }

echo "Building Qt for Windows; this takes about half an hour on two cores" >&2
cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log" 2>&1 || {
    tail -n 60 "$work/build.log" >&2
    exit 1
}
cmake --install "$work/build" >"$work/install.log" 2>&1 || { tail -n 30 "$work/install.log" >&2; exit 1; }
# Only a finished build is taken from the cache.
touch "$qt_dir/.complete"
rm -rf "$work"
echo "Qt for Windows built in $((SECONDS - started)) s." >&2
echo "$qt_dir"
