#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian package with apt on a clean Debian 12 (a minimal system made with
# debootstrap in a throw-away folder) and starts the program there. Needs root.
# Usage: clean-install.sh PACKAGE.deb
set -euo pipefail
deb=$(realpath "$1")
[ "$(id -u)" -eq 0 ] || { echo "clean-install.sh needs root (debootstrap and chroot)"; exit 1; }
bash "$(dirname "$0")/install-missing.sh" debootstrap

system=$(mktemp -d /tmp/numbrio-clean-debian.XXXXXX)
cleanup() {
    for mounted in proc; do umount "$system/$mounted" 2>/dev/null || true; done
    rm -rf "$system"
}
trap cleanup EXIT

# From the mirror that the machine itself installs from.
release=$(. /etc/os-release && echo "$VERSION_CODENAME")
mirror=$(bash "$(dirname "$0")/debian-sources.sh" | awk -v release="$release" '$2 == release { print $1; exit }')
[ -n "$mirror" ] || { echo "No entry for Debian $release in the machine's apt sources"; exit 1; }
debootstrap --variant=minbase "$release" "$system" "$mirror" >/dev/null
cp "$deb" "$system/tmp/"
mount -t proc proc "$system/proc"
chroot "$system" bash -euo pipefail -c '
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "/tmp/$(basename "$0")" >/dev/null
    missing=$(ldd /usr/bin/numbrio | grep -c "not found" || true)
    [ "$missing" -eq 0 ] || { echo "libraries missing on a clean system"; exit 1; }
    # Still running after three seconds: it started and waits for the child.
    status=0
    QT_QPA_PLATFORM=offscreen timeout 3 numbrio 2>/dev/null || status=$?
    [ "$status" -eq 124 ] || { echo "numbrio did not start on a clean system (exit $status)"; exit 1; }
' "$(basename "$deb")"
echo "The package installs with apt on a clean Debian 12, and the program starts there."
