#!/usr/bin/env bash
# Makes the Debian package of each edition (EDITIONS="Basic Standard Pro" by default) into packages/:
# painter7-basic_7.0.0.0_amd64.deb, painter7-standard_…, painter7-pro_…, each from a release build in
# build-package-<Edition>/. BUILD_DIR=folder instead packages that build folder as it is configured
# (its one edition; CI packages the test build this way, which the tests have already built).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
mkdir -p packages

package() { # build folder
  local build="$1"
  cmake --build "$build" --target painter7 -j2
  local out
  out="$(mktemp -d)"
  cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out"
  mv "$out"/*.deb packages/
  rm -rf "$out"
}

if [ -n "${BUILD_DIR:-}" ]; then
  package "$BUILD_DIR"
else
  for edition in ${EDITIONS:-Basic Standard Pro}; do
    build="build-package-$edition"
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPAINTER_EDITION="$edition" \
      -DPAINTER_BUILD_TESTS=OFF -DPAINTER_BUILD_BENCH=OFF
    package "$build"
  done
fi
ls -l packages/*.deb
