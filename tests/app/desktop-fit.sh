#!/usr/bin/env bash
# The game on a player's desktop: a virtual X screen with a window manager (openbox) and a panel at
# the bottom (tint2), at 1366 x 768 and 1920 x 1080. The window's whole frame must lie inside the
# work area the desktop leaves, and the cabinet's bottom light strip must show on the screen; the
# window shows the game's icon. Ten rounds of F11 and Esc, and three of maximize and restore (a
# double click on the title bar), leave the frame exactly where it was. A window the player made
# 660 x 520 opens there again at that size, with the whole cabinet in it, and left in full screen
# it opens full screen and Esc brings its frame back to that place. With no window manager at all,
# the window opens as tall as the screen and keeps its size.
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

wait_for() {  # tries a command for up to 60 s (the machine may be busy)
  local until=$((SECONDS + 60))
  while ((SECONDS < until)); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  "$@" >/dev/null 2>&1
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

# Sets the client's place on the screen (X Y WIDTH HEIGHT: xwininfo's absolute corner; xdotool
# adds the frame twice), the frame's extents (left right top bottom) and the frame (fx fy fw fh).
measure_frame() {  # WID
  read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null |
    awk -F'[=,]' '{print $2+0, $3+0, $4+0, $5+0}')
  read -r X Y WIDTH HEIGHT < <(xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4}
    /Absolute upper-left Y/{y=$4} /^ *Width:/{w=$2} /^ *Height:/{h=$2} END{print x, y, w, h}')
  fx=$((X - left)) fy=$((Y - top)) fw=$((WIDTH + left + right)) fh=$((HEIGHT + top + bottom))
}

# Waits until the window manager has framed the window and the frame has stayed put for a second
# (a busy machine may take long).
settled_frame() {  # WID
  local last="" same=0
  for _ in $(seq 300); do
    measure_frame "$1"
    if [[ "$fx $fy $fw $fh" == "$last" ]] && ((top > 0)); then
      ((++same >= 10)) && return 0
    else
      same=0 last="$fx $fy $fw $fh"
    fi
    sleep 0.1
  done
  return 1
}

window_state_has() {  # WID STATE
  xprop -id "$1" _NET_WM_STATE | grep -q "_NET_WM_STATE_$2"
}

frame_back_at() {  # WID "fx fy fw fh"
  ! window_state_has "$1" FULLSCREEN && ! window_state_has "$1" MAXIMIZED_VERT &&
    measure_frame "$1" && [[ "$fx $fy $fw $fh" == "$2" ]]
}

# Full screen and back, then maximized and back: each round trip ends with the frame where it
# was, and it stays there.
round_trips() {  # WID FULL-SCREEN-ROUNDS MAXIMIZE-ROUNDS
  local wid=$1 before="$fx $fy $fw $fh" i
  for i in $(seq "$2"); do
    xdotool windowactivate --sync "$wid"
    xdotool key F11
    wait_for window_state_has "$wid" FULLSCREEN || fail "F11 (round $i) did not make it full screen"
    xdotool key Escape
    wait_for frame_back_at "$wid" "$before" ||
      fail "after F11 and Esc (round $i) the frame is at $fx,$fy ${fw}x$fh, not ${before// /,}"
  done
  for i in $(seq "$3"); do
    xdotool mousemove $((fx + fw / 2)) $((fy + top / 2)) click --repeat 2 --delay 100 1
    wait_for window_state_has "$wid" MAXIMIZED_VERT || fail "the double click (round $i) did not maximize"
    settled_frame "$wid"
    xdotool mousemove $((fx + fw / 2)) $((fy + top / 2)) click --repeat 2 --delay 100 1
    wait_for frame_back_at "$wid" "$before" ||
      fail "after maximize and restore (round $i) the frame is at $fx,$fy ${fw}x$fh, not ${before// /,}"
  done
  settled_frame "$wid"
  [[ "$fx $fy $fw $fh" == "$before" ]] || fail "the frame moved on to $fx,$fy after the round trips"
  echo "  $2 rounds of F11 and Esc, $3 of maximize and restore: frame still ${fw}x$fh+$fx+$fy"
}

# The cabinet's bottom light strip shows its lamps on the screen.
check_light_strip() {  # LABEL
  # The cabinet fills the client below the menu bar, at 4:3; its light strip runs along the
  # bottom, 31/800 of its width above the bottom edge.
  local cabinet=$((WIDTH)) menu=$((HEIGHT - WIDTH * 3 / 4))
  ((menu < 0)) && { cabinet=$(((HEIGHT - 20) * 4 / 3)); menu=20; }
  local strip_y=$((Y + HEIGHT - cabinet * 31 / 800))
  local strip_x=$((X + (WIDTH - cabinet) / 2 + cabinet / 20)) strip_w=$((cabinet * 9 / 10))
  /usr/bin/import -window root "$scratch/root.png"
  lit="$(/usr/bin/convert "$scratch/root.png" -crop "${strip_w}x5+$strip_x+$((strip_y - 2))" +repage \
    -colorspace Gray -threshold 70% -format '%[fx:mean]' info:)"
  echo "  light strip at y $strip_y: $(awk "BEGIN{printf \"%.0f\", 100*$lit}")% lit"
  awk "BEGIN{exit !($lit > 0.04)}" || fail "the light strip does not show at $1"
}

start_game() {
  "$game" >"$scratch/game.log" 2>&1 &
  game_pid=$!
  pids+=("$game_pid")
  wid="$(timeout 20 xdotool search --sync --onlyvisible --name '^Zorvani$' | head -n1)" ||
    fail "no game window"
}

stop_game() {
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true
}

check_fit() {  # WIDTH HEIGHT
  local width=$1 height=$2
  rm -rf "$XDG_CONFIG_HOME"
  start_game
  read -r ax ay aw ah < <(xprop -root _NET_WORKAREA | awk -F'[=,]' '{print $2+0, $3+0, $4+0, $5+0}')
  # The window is fitted once the window manager has told its frame.
  settled_frame "$wid" || true
  echo "${width}x$height: work area ${aw}x$ah+$ax+$ay, frame ${fw}x$fh+$fx+$fy, client ${WIDTH}x$HEIGHT"
  ((top > 0)) || fail "the window has no title bar: is the window manager running?"
  ((fx >= ax && fy >= ay && fx + fw <= ax + aw && fy + fh <= ay + ah)) ||
    fail "the window's frame leaves the work area at ${width}x$height"
  # Centred, and as tall as the work area allows.
  local gap_top=$((fy - ay)) gap_bottom=$((ay + ah - fy - fh))
  ((gap_top - gap_bottom <= 1 && gap_bottom - gap_top <= 1 && gap_top + gap_bottom <= 4)) ||
    fail "the window is not centred at full height: $gap_top above, $gap_bottom below"
  # The game's own icon, in every size installed with it, for the title bar and the panel.
  local icons side
  icons="$(xprop -len 4000000 -id "$wid" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')"
  echo "  window icon: $icons"
  for side in 48 64 128 256; do
    [[ "$icons" == *"Icon ($side x $side)"* ]] || fail "the window has no $side-pixel game icon"
  done
  check_light_strip "${width}x$height"
  if [[ -n "$keep" ]]; then cp "$scratch/root.png" "$keep/desktop-${width}x$height.png"; fi
  round_trips "$wid" 10 3
  stop_game
}

# A window the player made smaller opens again where it was, at its size, the cabinet whole.
check_small_window() {
  mkdir -p "$XDG_CONFIG_HOME/zorvani"
  printf '[Window]\nFullScreen=false\nMaximized=false\nPosition=@Point(100 60)\nSize=@Size(660 520)\n' \
    >"$XDG_CONFIG_HOME/zorvani/window.ini"
  start_game
  settled_frame "$wid" || true
  echo "660x520 window: frame ${fw}x$fh+$fx+$fy, client ${WIDTH}x$HEIGHT"
  [[ "$fx $fy $WIDTH $HEIGHT" == "100 60 660 520" ]] ||
    fail "the 660 x 520 window did not open where it was at its size"
  check_light_strip "660x520"
  round_trips "$wid" 10 0
  stop_game
  grep -q '^Size=@Size(660 520)$' "$XDG_CONFIG_HOME/zorvani/window.ini" ||
    fail "the 660 x 520 window was kept as $(grep '^Size=' "$XDG_CONFIG_HOME/zorvani/window.ini")"
  # Left in full screen, it opens full screen next time, and Esc brings its frame back there.
  sed -i 's/^FullScreen=false$/FullScreen=true/' "$XDG_CONFIG_HOME/zorvani/window.ini"
  start_game
  wait_for window_state_has "$wid" FULLSCREEN || fail "the window did not open full screen again"
  xdotool windowactivate --sync "$wid"
  xdotool key Escape
  wait_for frame_back_at "$wid" "100 60 662 545" ||
    fail "out of the full screen it opened in, the frame is at $fx,$fy ${fw}x$fh, not 100,60 662x545"
  echo "  opened full screen, then Esc: frame ${fw}x$fh+$fx+$fy"
  stop_game
}

# On an X screen with no window manager nothing frames the window: it opens at its size from
# its first frame, as tall as the screen, and is not refitted (and its pictures made again) when no frame comes.
check_bare_screen() {
  start_virtual_screen 1366x768 || fail "Xvfb did not start"
  rm -rf "$XDG_CONFIG_HOME"
  start_game
  measure_frame "$wid"
  local opened="${WIDTH}x$HEIGHT+$X+$Y"
  echo "bare 1366x768: opened at $opened"
  # As tall as the screen and centred, as the window manager's frame would have been.
  ((Y == 0 && HEIGHT >= 766 && X - (1366 - X - WIDTH) <= 1 && (1366 - X - WIDTH) - X <= 1)) ||
    fail "with no window manager the window opened at $opened"
  sleep 3  # past the wait for a frame that never comes
  measure_frame "$wid"
  [[ "${WIDTH}x$HEIGHT+$X+$Y" == "$opened" ]] ||
    fail "with no window manager the window was refitted to ${WIDTH}x$HEIGHT+$X+$Y"
  stop_game
  stop_virtual_screen
}

check_bare_screen
for size in 1366x768 1920x1080; do
  w=${size%x*} h=${size#*x}
  on_desktop "$w" "$h"
  check_fit "$w" "$h"
  [[ "$size" == 1366x768 ]] && check_small_window
  stop_pids
  stop_virtual_screen
done
echo "desktop fit OK"
