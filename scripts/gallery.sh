#!/usr/bin/env bash
# A picture of every window of the game (the cabinet, the statistics, the manual, the sponsor's
# window, the game slots and the name box, borrowing, the payoff chart, the version box) on each
# screen the game is checked on: 800 x 600, 1024 x 768, 1366 x 768 and 1920 x 1080 at 200 %,
# all into one folder, for a person to look at.
#
#   scripts/gallery.sh [FOLDER]     (default: build/gallery)
#
# The windows are opened by the fit test (window_tests, SmallScreenTest) on offscreen screens of
# those sizes, which also checks that each lies inside the screen with its texts whole; a failed
# check is reported and the pictures are kept all the same. Builds the Release configuration
# first when it is missing.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-$root/build/gallery}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
tests="$root/build/release/bin/window_tests"
if [[ ! -x "$tests" ]]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target window_tests zorvani_sounds zorvani_manual --parallel "$(nproc)"
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
status=0
for setup in 800x600 1024x768 1366x768 1920x1080@2; do
  screen="${setup%@*}"
  scale=""
  [[ "$setup" == *@* ]] && scale="${setup#*@}"
  rm -rf "$scratch/home" && mkdir -p -m 700 "$scratch/home/runtime"
  echo "== $setup"
  env ZORVANI_TEST_SCREEN="$screen" ${scale:+QT_SCALE_FACTOR=$scale} SDL_AUDIODRIVER=dummy \
    ZORVANI_GALLERY_DIR="$out" XDG_RUNTIME_DIR="$scratch/home/runtime" \
    XDG_CONFIG_HOME="$scratch/home/config" XDG_DATA_HOME="$scratch/home/data" \
    XDG_CACHE_HOME="$scratch/home/cache" \
    "$tests" --gtest_filter='SmallScreenTest.*' --gtest_brief=1 || status=1
done
echo "$(find "$out" -name '*.png' | wc -l) pictures in $out"
exit "$status"
