#!/usr/bin/env bash
# The game on a player's desktop: a virtual X screen with a window manager (openbox) and a panel at
# the bottom (tint2), at 1366 x 768 and 1920 x 1080. The window's whole frame must lie inside the
# work area the desktop leaves, and the cabinet's bottom light strip must show on the screen.
#   tests/app/desktop-fit.sh path/to/zorvani [folder for the screenshots]
set -euo pipefail
scripts="$(dirname "${BASH_SOURCE[0]}")/../../scripts"
source "$scripts/virtual-screen.sh"
source "$scripts/scratch.sh"
game="$1" keep="${2:-}"
start_scratch desktop
player_home "$scratch/home"
export SDL_AUDIODRIVER=dummy
unset QT_QPA_PLATFORM QT_SCALE_FACTOR

wait_for() {  # tries a command for up to 30 s (the machine may be busy)
  for _ in $(seq 300); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}

on_desktop() {  # WIDTH HEIGHT
  local width=$1 height=$2
  start_virtual_screen "${width}x${height}" || fail "Xvfb did not start"
  openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
  pids+=($!)
  wait_for sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
    fail "no openbox on $DISPLAY: $(cat "$scratch/openbox.log")"
  tint2 >/dev/null 2>&1 &
  pids+=($!)
  # The panel reserves its strip: the work area becomes shorter than the screen.
  wait_for sh -c "xprop -root _NET_WORKAREA | awk -F'[=,]' '{exit !(\$5 + 0 < $height)}'" ||
    fail "tint2 reserved no space: $(xprop -root _NET_WORKAREA)"
}

check_fit() {  # WIDTH HEIGHT
  local width=$1 height=$2
  rm -rf "$XDG_CONFIG_HOME"
  "$game" >"$scratch/game.log" 2>&1 &
  local game_pid=$!
  pids+=("$game_pid")
  local wid
  wid="$(timeout 20 xdotool search --sync --onlyvisible --name '^Zorvani$' | head -n1)" ||
    fail "no game window at ${width}x$height"
  read -r ax ay aw ah < <(xprop -root _NET_WORKAREA | awk -F'[=,]' '{print $2+0, $3+0, $4+0, $5+0}')
  # The window is fitted once the window manager has told its frame: give a busy machine time,
  # and take the place once it has stayed the same for a second.
  local last="" same=0 fx fy fw fh
  for _ in $(seq 150); do
    read -r left right top bottom < <(xprop -id "$wid" _NET_FRAME_EXTENTS 2>/dev/null |
      awk -F'[=,]' '{print $2+0, $3+0, $4+0, $5+0}')
    # The client's place on the screen (xwininfo's absolute corner; xdotool adds the frame twice).
    read -r X Y WIDTH HEIGHT < <(xwininfo -id "$wid" | awk '/Absolute upper-left X/{x=$4}
      /Absolute upper-left Y/{y=$4} /^ *Width:/{w=$2} /^ *Height:/{h=$2} END{print x, y, w, h}')
    fx=$((X - left)) fy=$((Y - top)) fw=$((WIDTH + left + right)) fh=$((HEIGHT + top + bottom))
    if [[ "$fx $fy $fw $fh" == "$last" ]] && ((top > 0)); then
      ((++same >= 10)) && break
    else
      same=0 last="$fx $fy $fw $fh"
    fi
    sleep 0.1
  done
  echo "${width}x$height: work area ${aw}x$ah+$ax+$ay, frame ${fw}x$fh+$fx+$fy, client ${WIDTH}x$HEIGHT"
  ((top > 0)) || fail "the window has no title bar: is the window manager running?"
  ((fx >= ax && fy >= ay && fx + fw <= ax + aw && fy + fh <= ay + ah)) ||
    fail "the window's frame leaves the work area at ${width}x$height"
  # Centred, and as tall as the work area allows.
  local gap_top=$((fy - ay)) gap_bottom=$((ay + ah - fy - fh))
  ((gap_top - gap_bottom <= 1 && gap_bottom - gap_top <= 1 && gap_top + gap_bottom <= 4)) ||
    fail "the window is not centred at full height: $gap_top above, $gap_bottom below"

  # The cabinet fills the client below the menu bar, at 4:3; its light strip runs along the
  # bottom, 31/600 of its height above the bottom edge. On the screen it must show its lamps.
  local cabinet=$((WIDTH)) menu=$((HEIGHT - WIDTH * 3 / 4))
  ((menu < 0)) && { cabinet=$(((HEIGHT - 20) * 4 / 3)); menu=20; }
  local strip_y=$((Y + HEIGHT - cabinet * 31 / 800))
  local strip_x=$((X + (WIDTH - cabinet) / 2 + cabinet / 20)) strip_w=$((cabinet * 9 / 10))
  /usr/bin/import -window root "$scratch/root.png"
  lit="$(/usr/bin/convert "$scratch/root.png" -crop "${strip_w}x5+$strip_x+$((strip_y - 2))" +repage \
    -colorspace Gray -threshold 70% -format '%[fx:mean]' info:)"
  echo "  light strip at y $strip_y: $(awk "BEGIN{printf \"%.0f\", 100*$lit}")% lit"
  awk "BEGIN{exit !($lit > 0.04)}" || fail "the light strip does not show at ${width}x$height"
  if [[ -n "$keep" ]]; then cp "$scratch/root.png" "$keep/desktop-${width}x$height.png"; fi
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true
}

for size in 1366x768 1920x1080; do
  w=${size%x*} h=${size#*x}
  on_desktop "$w" "$h"
  check_fit "$w" "$h"
  stop_pids
  stop_virtual_screen
done
echo "desktop fit OK"
