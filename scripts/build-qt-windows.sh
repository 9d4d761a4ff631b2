#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for 64-bit Windows from Debian's own qt6-base source, cross-compiled with the MinGW-w64
# posix toolchain: static, Release, only what Numbrio needs. The result is kept in a cache folder
# outside the clone, keyed by the source version and the options, so a second run reuses it.
# Prints the folder of the finished Qt as its last line.
#
# Usage: build-qt-windows.sh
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

# The host tools must be the same version as the source they build with.
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)

# Only Core, Gui, Widgets and Test, with the windows and offscreen platforms; Qt's own copies of
# zlib, PCRE2, libpng, HarfBuzz and FreeType, since the MinGW tree has none of them.
# Debian's source leaves out the Wintab headers, so tablet events are off; with OpenGL off the
# windows platform also needs dynamic GL off to compile.
options=(
    -DCMAKE_BUILD_TYPE=Release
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
cache=${NUMBRIO_CACHE:-${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}/.cache/numbrio}
qt_dir=$cache/qt6-windows-${qt_version//[^A-Za-z0-9.]/_}-$key
if [ -f "$qt_dir/.complete" ]; then
    echo "Qt for Windows is in the cache." >&2
    echo "$qt_dir"
    exit 0
fi

work=$cache/work-$key
rm -rf "$work" "$qt_dir"
mkdir -p "$work/apt/lists/partial" "$work/apt/archives/partial" "$qt_dir"
# Qt's own toolchain file includes ours by its path, so ours is kept beside that Qt: the clone
# that built it may be gone when another one uses it.
cp "$toolchain" "$qt_dir/mingw-w64-x86_64.cmake"
started=$SECONDS

# The source comes through a sources list of our own for this one download, with the same mirror
# and suites as the machine's own; the machine's apt sources stay as they are.
echo "Fetching the source of qt6-base $qt_version" >&2
bash scripts/debian-sources.sh | sed 's/^/deb-src /' >"$work/apt/sources.list"
[ -s "$work/apt/sources.list" ] || { echo "No Debian entry in the machine's apt sources" >&2; exit 1; }
apt_options=(
    -o "Dir::Etc::SourceList=$work/apt/sources.list"
    -o "Dir::Etc::SourceParts=/dev/null"
    -o "Dir::State::Lists=$work/apt/lists"
    -o "Dir::Cache::Archives=$work/apt/archives"
    -o "APT::Sandbox::User=root"
)
apt-get "${apt_options[@]}" update -qq </dev/null
(cd "$work" && apt-get "${apt_options[@]}" source -qq "qt6-base=$qt_version" </dev/null >&2)
source_dir=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)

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
