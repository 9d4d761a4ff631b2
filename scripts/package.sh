#!/usr/bin/env bash
# Builds the Debian package, checks what it holds and that its desktop files are valid, then
# installs it with apt and removes it again.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/install-missing.sh desktop-file-utils appstream dpkg-dev
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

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

DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq "./$deb" >/dev/null
test -x /usr/bin/numbrio
dpkg -L numbrio | grep -q '^/usr/share/applications/org.numbrio.Numbrio.desktop$'
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get remove -y -qq numbrio >/dev/null
echo "The package installs and removes cleanly."
