#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, checks what it holds and that its desktop files are valid, and
# starts the program from the package unpacked into a throw-away folder. The machine itself is
# left as it was: installing with apt is tried on a clean Debian 12 (clean-install.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/install-missing.sh desktop-file-utils appstream dpkg-dev
desktop-file-validate packaging/linux/org.numbrio.Numbrio.desktop
appstreamcli validate --no-net packaging/linux/org.numbrio.Numbrio.metainfo.xml

rm -f build/release/numbrio_*.deb
cmake --workflow --preset package
deb=$(ls build/release/numbrio_*.deb)
echo "Built $deb"

expected=(
    ./usr/bin/numbrio
    ./usr/share/applications/org.numbrio.Numbrio.desktop
    ./usr/share/metainfo/org.numbrio.Numbrio.metainfo.xml
    ./usr/share/icons/hicolor/scalable/apps/org.numbrio.Numbrio.svg
    ./usr/share/icons/hicolor/48x48/apps/org.numbrio.Numbrio.png
    ./usr/share/icons/hicolor/256x256/apps/org.numbrio.Numbrio.png
    ./usr/share/doc/numbrio/copyright
)
contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
for file in "${expected[@]}"; do
    grep -qxF "$file" <<<"$contents" || { echo "missing from the package: $file"; exit 1; }
done
depends=$(dpkg-deb --field "$deb" Depends)
recommends=$(dpkg-deb --field "$deb" Recommends)
echo "Depends: $depends"
echo "Recommends: $recommends"
for needed in libqt6widgets6 qt6-qpa-plugins; do
    grep -q "$needed" <<<"$depends" || { echo "the package does not depend on $needed"; exit 1; }
done
grep -q 'gnome-calculator' <<<"$recommends" || { echo "the package recommends no calculator"; exit 1; }

grep -q 'GPL-3.0-or-later' <(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/numbrio/copyright) ||
    { echo "the package's copyright file names no licence"; exit 1; }

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb --extract "$deb" "$unpacked"
! ldd "$unpacked/usr/bin/numbrio" | grep 'not found' || { echo "the program lacks libraries"; exit 1; }
# Still running after three seconds: it started and waits for the child.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$unpacked/usr/bin/numbrio" 2>/dev/null || status=$?
[ "$status" -eq 124 ] || { echo "the packaged program did not start (exit $status)"; exit 1; }
echo "The package holds what it should, and its program starts."
