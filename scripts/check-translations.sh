#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a translation is behind the code: lupdate, run on copies of the .ts files, finds a
# source text that a file lacks or has not translated (unfinished), or one the code no longer
# has (vanished/obsolete). To bring the files up to date, build the target update_translations
# (cmake --build --preset dev --target update_translations), then translate what is new.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
for ts in translations/numbrio_*.ts; do
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    # The same sources and options as translations/CMakeLists.txt.
    "$lupdate" -silent -locations none \
        -tr-function-alias QT_TRANSLATE_NOOP3+=wordsSource,QT_TRANSLATE_N_NOOP3+=countedWordsSource \
        -I . platform/*.cpp screens/*.cpp core/words/Wording.cpp -ts "$copy"
    if ! cmp -s "$ts" "$copy"; then
        echo "$ts is not up to date with the code:"
        diff -u "$ts" "$copy" | sed -n '3,$p' | grep '^[-+]' | head -20  || true
        status=1
    fi
    for state in unfinished vanished obsolete; do
        count=$(grep -c "type=\"$state\"" "$copy" || true)
        if [ "$count" -gt 0 ]; then
            echo "$ts: $count $state"
            status=1
        fi
    done
done
[ $status -eq 0 ] && echo "Every translation is complete and up to date."
exit $status
