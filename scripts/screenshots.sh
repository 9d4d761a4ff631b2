#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of every window, drawn by a real X server (Xvfb): at 100 % into docs/screenshots for
# the README, and at 150 % and 200 % and in German and Polish (the longest words and the most
# plural forms) into build/screenshots to look at by eye.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/install-missing.sh xauth  # xvfb-run needs it
cmake --preset dev >/dev/null
cmake --build --preset dev --target numbrio_screenshots
export LANGUAGE=en
for scale in 1 1.5 2; do
    folder=build/screenshots/scale-$scale
    [ "$scale" = 1 ] && folder=docs/screenshots
    QT_SCALE_FACTOR=$scale xvfb-run -a -s "-screen 0 1600x1200x24" \
        ./build/dev/tools/numbrio_screenshots "$folder"
done
for language in de pl; do
    LANGUAGE=$language xvfb-run -a -s "-screen 0 1600x1200x24" \
        ./build/dev/tools/numbrio_screenshots "build/screenshots/$language"
done
