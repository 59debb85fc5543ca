#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test headless, in
# each edition (EDITIONS="Standard Pro Basic" by default; EDITIONS=Standard for a quicker run). The
# Standard edition also runs the storage tests on a private PostgreSQL server (label postgresql).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
export QT_QPA_PLATFORM=offscreen LANG=en_US.UTF-8
for edition in ${EDITIONS:-Standard Pro Basic}; do
  build="build-tests"
  bench=ON
  server=ON
  if [ "$edition" != "Standard" ]; then
    build="build-tests-$edition"
    bench=OFF # timings are taken in one edition; the engine is the same in all three
    server=OFF # so is the database engine
  fi
  echo "== $edition edition: $build"
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPAINTER_WERROR=ON -DPAINTER_EDITION="$edition" \
    -DPAINTER_BUILD_BENCH="$bench" -DPAINTER_TEST_POSTGRESQL="$server"
  cmake --build "$build" -j2
  ctest --test-dir "$build" --output-on-failure -j2
done
