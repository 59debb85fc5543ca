#!/usr/bin/env bash
# Fails when the core library references a symbol of the widget libraries: the core must run without
# windows. Usage: check-core-boundary.sh libpainter_core.a libQt6Widgets.so [more libraries...]
set -euo pipefail
core="$1"
shift
undefined=$(nm -u --format=posix "$core" | awk '$2 == "U" { print $1 }' | sort -u)
status=0
for lib in "$@"; do
  found=$(comm -12 <(echo "$undefined") <(nm -D --defined-only --format=posix "$lib" | awk '{ sub(/@.*/, "", $1); print $1 }' | sort -u))
  if [ -n "$found" ]; then
    echo "$core uses symbols of $(basename "$lib"):"
    echo "$found" | c++filt | sed 's/^/  /'
    status=1
  fi
done
[ $status -eq 0 ] && echo "$(basename "$core") references no symbol of: $(for l in "$@"; do basename "$l"; done | tr '\n' ' ')"
exit $status
