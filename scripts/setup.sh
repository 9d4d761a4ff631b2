#!/usr/bin/env bash
# Installs, on Debian 12, whatever building and testing Numbrio needs and the machine lacks.
set -euo pipefail

packages=(
    cmake g++ make           # the build
    qt6-base-dev             # Qt 6 Widgets
    qt6-svg-dev              # the icon, drawn from its vector source
    libgtest-dev             # the test framework
    xvfb dbus at-spi2-core python3-pyatspi   # the screen-reader test: a real window read through AT-SPI
    fonts-sil-andika         # the face the program prefers, drawn for young readers
    fonts-dejavu-core        # the toolkit's own face, where Andika is missing
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
