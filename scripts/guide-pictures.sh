#!/usr/bin/env bash
# Makes the user guide's pictures anew from the program itself: the windows under Xvfb, driven as a user
# would, and a printout through the program's PDF writer. Run it after changing a window, look at the
# pictures in docs/guide/images/, and commit them with the guide.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPAINTER_WERROR=ON -DPAINTER_EDITION=Standard
cmake --build build-tests --target painter7-guide-pictures
pictures="$PWD/docs/guide/images"
rm -f "$pictures"/*.png
mkdir -p "$pictures"
LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x1024x24" build-tests/tests/painter7-guide-pictures "$pictures"
ls "$pictures"
