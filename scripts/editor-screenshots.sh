#!/usr/bin/env bash
# Screenshots of the document editor (pages 0 and 1, new and with the Bedroom of the worked example) and
# that estimate printed as a PDF file, made under Xvfb to be looked at: scripts/editor-screenshots.sh
# [folder] (by default /tmp/shots). Turn the PDF into a picture with
# pdftoppm -png -r 60 /tmp/shots/estimate-bedroom.pdf /tmp/shots/estimate
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPAINTER_WERROR=ON -DPAINTER_EDITION=Standard
cmake --build build-tests --target painter7-editor-screenshots
shots="${1:-/tmp/shots}"
mkdir -p "$shots"
LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x1024x24" build-tests/tests/painter7-editor-screenshots "$shots"
ls "$shots"
