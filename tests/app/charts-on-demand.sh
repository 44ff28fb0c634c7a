#!/usr/bin/env bash
# Qt Charts, and the OpenGL libraries it brings, come with the statistics window's module, loaded
# when the player first opens the window: the program does not need them, the module does.
#   tests/app/charts-on-demand.sh GAME MODULE
set -euo pipefail
game=$1 module=$2
needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p'; }
game_needs="$(needed "$game")"
module_needs="$(needed "$module")"
grep -qx 'libQt6Widgets.so.6' <<<"$game_needs" || { echo "FAIL: no libraries read from $game" >&2; exit 1; }
if grep -E '^libQt6(Charts|OpenGL|OpenGLWidgets)\.' <<<"$game_needs"; then
  echo "FAIL: the program itself needs the libraries above" >&2
  exit 1
fi
grep -qx 'libQt6Charts.so.6' <<<"$module_needs" || { echo "FAIL: $module does not need Qt Charts" >&2; exit 1; }
echo "Qt Charts only in $(basename "$module")"
