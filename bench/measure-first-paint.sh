#!/usr/bin/env bash
# Start-up time of the built game on a virtual X screen of a given size: process start to first
# painted frame, and to the first frame painted with the built-in pictures rendered at the
# cabinet's size (the sharp art, rendered on a worker thread or read from the cache), as the
# median of several runs. The cache is emptied before each "cold" run and kept for "warm" runs.
# Usage: bench/measure-first-paint.sh WIDTH HEIGHT [RUNS] [path/to/zorvani]
# Environment: QT_SCALE_FACTOR as usual.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
width="$1" height="$2" runs="${3:-5}"
game="${4:-$root/build/release/bin/zorvani}"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
source "$root/scripts/scratch.sh"
source "$root/scripts/virtual-screen.sh"
start_scratch first-paint
player_home "$scratch/home"
start_virtual_screen "${width}x${height}" || fail "Xvfb did not start"

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

measure() {  # cold|warm: prints "first-paint-ms sharp-art-ms" for one run
  [ "$1" = cold ] && rm -rf "$XDG_CACHE_HOME"
  rm -rf "$XDG_CONFIG_HOME"  # no remembered window place
  local start report painted sharp
  start=$(date +%s%N)
  report=$(ZORVANI_FIRST_PAINT_REPORT=sharp "$game")
  painted=$(sed -n 's/.*first-paint-epoch-ns=\([0-9]*\).*/\1/p' <<<"$report")
  sharp=$(sed -n 's/.*sharp-art-epoch-ns=\([0-9]*\).*/\1/p' <<<"$report")
  echo "$(( (painted - start) / 1000000 )) $(( (${sharp:-$start} - start) / 1000000 ))"
}

for kind in cold warm; do
  [ "$kind" = warm ] && measure cold >/dev/null  # fill the cache once
  results=()
  for run in $(seq "$runs"); do results+=("$(measure "$kind")"); done
  firsts=$(printf '%s\n' "${results[@]}" | awk '{print $1}')
  sharps=$(printf '%s\n' "${results[@]}" | awk '{print $2}')
  echo "${width}x${height} scale ${QT_SCALE_FACTOR:-1}, $kind cache, $runs runs:" \
       "first paint $(tr '\n' ' ' <<<"$firsts")ms (median $(median <<<"$firsts") ms);" \
       "sharp art painted $(tr '\n' ' ' <<<"$sharps")ms (median $(median <<<"$sharps") ms)"
done
