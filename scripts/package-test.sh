#!/usr/bin/env bash
# CI, after the tests: the Standard edition's Debian package for real on this machine. An older package
# installs with every dependency resolved by apt; the program starts headless (a virtual display) from
# its menu entry's command and creates its database; the package upgrades over it and leaves the
# database as it was; the desktop entry and the AppStream description validate; F1 in the installed
# program opens the installed guide; the package is purged cleanly and the data folder stays.
# It packages the test build (build-tests/, already built) when there is one, else a release build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
[ "$(id -u)" -eq 0 ] || { echo "package-test.sh installs packages: run it as root" >&2; exit 1; }
export DEBIAN_FRONTEND=noninteractive

rm -f packages/painter7-standard_*.deb
if [ -z "${BUILD_DIR:-}" ] && [ -f build-tests/CPackConfig.cmake ] &&
  grep -q '^PAINTER_EDITION:STRING=Standard$' build-tests/CMakeCache.txt; then
  BUILD_DIR=build-tests
fi
if [ -n "${BUILD_DIR:-}" ]; then
  BUILD_DIR="$BUILD_DIR" scripts/package.sh
else
  EDITIONS=Standard scripts/package.sh
fi
deb="$(ls packages/painter7-standard_*.deb)"
app=com.quillmeresoftware.painter7
work="$(mktemp -d)"
cleanup() {
  dpkg-query -W -f='${Status}' painter7-standard 2>/dev/null | grep -q installed &&
    apt-get purge -y -q painter7-standard >/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "package test: $*" >&2; exit 1; }
export db="$work/data/Quillmere Software/painter7/painter7.db"
export opened="$work/opened"
# The desktop's "open": records what the program asked to open.
mkdir -p "$work/bin"
printf '#!/bin/sh\necho "$1" >> "%s"\n' "$opened" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"

# Runs the installed program from its menu entry's command under a virtual display until its database
# exists and its window shows; with "help", presses F1 in the window. It must still be running then.
cat >"$work/session.sh" <<'SESSION'
set -u
exec_cmd="$(sed -n 's/^Exec=//p' "/usr/share/applications/$app.desktop")"
$exec_cmd &
pid=$!
for i in $(seq 60); do [ -f "$db" ] && break; sleep 0.5; done
win="$(timeout 30 xdotool search --sync --onlyvisible --class painter7 | head -1)" || true
if [ "$1" = help ] && [ -n "$win" ]; then
  xdotool windowfocus --sync "$win"
  xdotool key F1
  for i in $(seq 20); do [ -s "$opened" ] && break; sleep 0.5; done
fi
running=yes
kill -0 "$pid" 2>/dev/null || running=no
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
[ -f "$db" ] || { echo "no database at $db"; exit 1; }
[ -n "$win" ] || { echo "no window"; exit 1; }
[ "$running" = yes ] || { echo "the program ended by itself"; exit 1; }
SESSION
export app
run_program() {
  XDG_DATA_HOME="$work/data" PATH="$work/bin:$PATH" QT_QPA_PLATFORM=xcb LANG=C.UTF-8 \
    xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/session.sh" "$1" || fail "the installed program: $1"
}

# An older package of the same edition (the same program under a lower version), to upgrade from.
dpkg-deb -R "$deb" "$work/older"
sed -i 's/^Version: \(.*\)$/Version: \1~older/' "$work/older/DEBIAN/control"
dpkg-deb --root-owner-group -b "$work/older" "$work/painter7-standard_older.deb" >/dev/null
apt-get install -y -q "$work/painter7-standard_older.deb"
run_program start
before="$(sha256sum "$db")"

# The upgrade to this version keeps the database as it was.
apt-get install -y -q "./$deb"
version="$(dpkg-deb -f "$deb" Version)"
[ "$(dpkg-query -W -f='${Version}' painter7-standard)" = "$version" ] || fail "not upgraded to $version"
[ "$(sha256sum "$db")" = "$before" ] || fail "the upgrade changed the database"

desktop-file-validate "/usr/share/applications/$app.desktop"
appstreamcli validate --no-net "/usr/share/metainfo/$app.metainfo.xml"
for size in 16 24 32 48 64 128 256; do
  [ -f "/usr/share/icons/hicolor/${size}x${size}/apps/$app.png" ] || fail "no ${size}x${size} icon"
done

# Help opens the guide the package installed, at the main window's page.
run_program help
guide="file:///usr/share/painter7/painterhelp/getting-started.html"
grep -qx "$guide" "$opened" || fail "Help opened '$(cat "$opened" 2>/dev/null)', not $guide"
[ -f /usr/share/painter7/painterhelp/getting-started.html ] || fail "the guide is not installed"
after="$(sha256sum "$db")"

# Removal takes every file of the package and leaves the data.
apt-get purge -y -q painter7-standard
for path in /usr/bin/painter7 /usr/share/painter7 "/usr/share/applications/$app.desktop" \
  "/usr/share/metainfo/$app.metainfo.xml"; do
  [ ! -e "$path" ] || fail "$path is left after removal"
done
[ "$(sha256sum "$db")" = "$after" ] || fail "the removal changed the database"
echo "package test: $(basename "$deb") installs, upgrades, starts, opens its guide and removes cleanly"
