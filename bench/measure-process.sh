#!/usr/bin/env bash
# Whole-process figures of the built game under a virtual X screen:
#   - start-up: process start to first painted frame, and peak memory (at 1920 x 1080);
#   - CPU of one core while idle, and over a whole spin with its count-up (at 1024 x 768).
# Usage: bench/measure-process.sh [path/to/zorvani]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game="${1:-$root/build/release/bin/zorvani}"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
ticks=$(getconf CLK_TCK)

with_screen() {  # WIDTH HEIGHT: starts Xvfb and exports DISPLAY
  display=":$(( 150 + RANDOM % 100 ))"
  Xvfb "$display" -screen 0 "$1x$2x24" -dpi 120 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=$display
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
}

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

with_screen 1920 1080
for run in 1 2 3; do
  start=$(date +%s%N)
  report=$(ZORVANI_FIRST_PAINT_REPORT=1 "$game")
  painted=$(sed -n 's/.*first-paint-epoch-ns=\([0-9]*\).*/\1/p' <<<"$report")
  rss=$(sed -n 's/.*peak-rss-kb=\([0-9]*\).*/\1/p' <<<"$report")
  echo "start-up run $run: first paint after $(( (painted - start) / 1000000 )) ms, peak memory $(( rss / 1024 )) MB"
done
kill "$xvfb_pid"

with_screen 1024 768
"$game" >/dev/null 2>&1 &
pid=$!
wid=$(timeout 10 xdotool search --sync --onlyvisible --name 'Zorvani' | head -n1)
sleep 1
before=$(cpu_ticks "$pid"); sleep 5; after=$(cpu_ticks "$pid")
echo "idle: $(awk "BEGIN{printf \"%.1f\", 100*($after-$before)/$ticks/5}")% of one core over 5 s"
before=$(cpu_ticks "$pid")
# A click on SPIN (design point 620, 310, at 1024 wide; the menu bar is about 19 px high).
xdotool mousemove --window "$wid" 793 416 click 1
sleep 8
after=$(cpu_ticks "$pid")
echo "spin with count-up: $(awk "BEGIN{printf \"%.1f\", 100*($after-$before)/$ticks/8}")% of one core over 8 s"
kill -TERM "$pid"  # the game closes as from its menu and saves the game in progress
wait "$pid" || true
echo "(saved afterwards: $(grep -h -i -E '^(Spins|Credits)=' "${XDG_CONFIG_HOME:-$HOME/.config}/zorvani.ini" 2>/dev/null | tr '\n' ' '))"
kill "$xvfb_pid"
