#!/usr/bin/env bash
# Installs what is missing, builds the program (EDITION=Basic|Standard|Pro, default Standard) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
edition="${EDITION:-Standard}"
cmake -S . -B "build-$edition" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPAINTER_EDITION="$edition" \
  -DPAINTER_BUILD_TESTS=OFF -DPAINTER_BUILD_BENCH=OFF
cmake --build "build-$edition" --target painter7
exec "build-$edition/src/painter7"
