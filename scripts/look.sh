#!/usr/bin/env bash
# Starts the built game on a virtual screen of the given size and saves a screenshot, optionally
# after clicking a point of the cabinet (design-space coordinates scaled by the caller).
#   scripts/look.sh WIDTH HEIGHT OUT.png [WAIT_MS] ['mousemove --window $wid X Y click 1' ...]
# LOOK_WINDOW=root captures the whole screen instead (an open menu is a window of its own).
set -euo pipefail
width=$1 height=$2 out=$3 wait_ms=${4:-800}
shift $(( $# >= 4 ? 4 : 3 ))
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game="${ZORVANI_GAME:-$root/build/release/bin/zorvani}"

source "$root/scripts/virtual-screen.sh"
game_pid=""
trap '[[ -z "$game_pid" ]] || kill "$game_pid" 2>/dev/null || true' EXIT
start_virtual_screen "${width}x${height}" -dpi "${LOOK_DPI:-120}" || {
  echo "Xvfb did not start" >&2
  exit 1
}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

"$game" &
game_pid=$!
# Start-up messages (a missing sound, an undecodable picture) are answered with OK and shown.
for _ in $(seq 30); do
  box=$(xdotool search --onlyvisible --name '^Information$' 2>/dev/null | head -n1 || true)
  if [[ -n "$box" ]]; then
    echo "message box at start-up:"; xdotool getwindowname "$box"
    /usr/bin/import -window "$box" "${out%.png}-message.png" || true
    xdotool windowfocus --sync "$box" key Return || true
  elif xdotool search --onlyvisible --name '^Zorvani' >/dev/null 2>&1; then
    break
  fi
  sleep 0.3
done
wid=$(timeout 10 xdotool search --sync --onlyvisible --name '^Zorvani' | head -n1)
sleep "$(awk "BEGIN{print $wait_ms/1000}")"
# Each further argument is one xdotool command; "$wid" in it stands for the game's window.
xdotool windowfocus --sync "$wid" || true
for cmd in "$@"; do
  eval "xdotool $cmd"
done
sleep 0.5; /usr/bin/import -window "${LOOK_WINDOW:-$wid}" "$out"
echo "$out (window $wid)"
