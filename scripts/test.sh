#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPAINTER_WERROR=ON
cmake --build build-tests -j2
export QT_QPA_PLATFORM=offscreen LANG=en_US.UTF-8
ctest --test-dir build-tests --output-on-failure -j2
