#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, when any is missing.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config clang-format
  qt6-base-dev qt6-base-dev-tools qt6-image-formats-plugins qt6-charts-dev libqt6opengl6-dev
  libsqlite3-dev sqlite3 libpq-dev postgresql libqpdf-dev libsodium-dev python3-nacl openssl
  libgl-dev fonts-dejavu-core fonts-liberation
  xvfb xauth x11-apps imagemagick poppler-utils python3
  dpkg-dev desktop-file-utils appstream xdotool xdg-utils
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
