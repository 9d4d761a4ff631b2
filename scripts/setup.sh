#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, on Debian 12, whatever building and testing Numbrio needs and the machine lacks.
set -euo pipefail

packages=(
    cmake g++ make           # the build
    qt6-base-dev             # Qt 6 Widgets
    qt6-svg-dev              # the icon, drawn from its vector source
    qt6-l10n-tools qt6-tools-dev   # the translations: lupdate and lrelease, and their CMake package
    qt6-translations-l10n    # Qt's own texts (standard buttons, the answer box's menu) in the same languages
    libsqlite3-dev           # the progress record: SQLite through its C API
    libgtest-dev             # the test framework
    xvfb dbus at-spi2-core python3-pyatspi   # the screen-reader test: a real window read through AT-SPI
    fonts-sil-andika         # the face the program prefers, drawn for young readers
    fonts-dejavu-core        # the toolkit's own face, where Andika is missing
    locales                  # a comma-decimal locale for the tests of the files a user saves
    chromium poppler-utils   # the report's pages: a real browser prints it to PDF, pdftotext reads each page
)

bash "$(dirname "$0")/install-missing.sh" "${packages[@]}"

# The report, SVG and CSV tests run once under German, whose decimal mark is a comma: numbers
# written for machines must not follow it. Debian ships the locale's source but builds few.
if ! locale -a | grep -qix 'de_DE\.utf-\?8'; then
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
    "${as_root[@]}" locale-gen
fi
