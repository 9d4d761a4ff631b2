#!/usr/bin/env bash
# Installs, on Debian 12, whatever building and testing Numbrio needs and the machine lacks.
set -euo pipefail

packages=(
    cmake g++ make           # the build
    qt6-base-dev             # Qt 6 Widgets
    qt6-svg-dev              # the icon, drawn from its vector source
    libgtest-dev             # the test framework
    fonts-liberation2        # the widths the windows were laid out in, where their own face is missing
    fonts-dejavu-core        # a clear face with unambiguous digits for everything else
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
