#!/usr/bin/env bash
# The game on Wayland desktops, through Qt's Wayland platform as GNOME and Plasma sessions run it:
#   sway    tiling, with its bar: the compositor sets the window's size (the tile). Headless, keys
#           through the virtual keyboard protocol (wtype), screenshots with grim. Sway refuses to
#           run as root: as root it runs as nobody.
#   weston  floating, the window drawing its own title bar, weston's panel on top. On a virtual X
#           screen (its X11 backend): its headless backend has no keyboard, and it offers no
#           virtual keyboard, so keys go through the X screen (xdotool).
# In each desktop: the whole cabinet inside the usable area (the output less the bar or panel) 1 s
# and 15 s after the start, and again after a second start with the window.ini the first wrote
# (which must keep the size); F11 makes the cabinet fill the output and Esc brings the window back
# exactly; Enter spins (the reels move on the screen, and the saved game counts the spin and its
# bet: the credits alone could come back to the same figure). Every wait polls for its condition
# with a generous limit; nothing depends on how fast the machine is.
#   tests/app/wayland-fit.sh sway|weston path/to/zorvani full|short [folder for the screenshots]
# full: sway at 1366x768 and 1920x1080, each at scale 1 and 2; weston at both sizes. short (the
# sanitized build, several times slower): sway at 1366x768 scale 1 and 1920x1080 scale 2, weston
# at 1366x768; the build type chooses, in tests/app/CMakeLists.txt.
set -euo pipefail
scripts="$(dirname "${BASH_SOURCE[0]}")/../../scripts"
source "$scripts/virtual-screen.sh"
source "$scripts/scratch.sh"
desktop="$1" game="$2" extent="$3" keep="${4:-}"
start_scratch "wayland-$desktop"
player_home "$scratch/home"
export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=wayland
# Under the sanitizers: Qt's Wayland platform leaves its proxies to the end of the process, which
# scripts/lsan-suppressions.txt names by library; the quick unwinder stops at the first library
# frame, so the stacks are walked in full for the suppression to see it.
if [[ -n "${ASAN_OPTIONS:-}" ]]; then export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"; fi
unset QT_SCALE_FACTOR DISPLAY WAYLAND_DISPLAY
app_id=example.kestrelworks.zorvani

# ---- Looking at the screen -----------------------------------------------------------------------

# Writes a screenshot of the whole output to FILE.
shoot() {
  if [[ "$desktop" == sway ]]; then
    grim "$1"
  else
    /usr/bin/import -window root "$1"
  fi
}

# The share of pixels that are not black in each column (x) or row (y) of a mask, one a line.
profile() {  # MASK AXIS WIDTH HEIGHT
  local size
  [[ "$2" == x ]] && size="$3x1!" || size="1x$4!"
  /usr/bin/convert "$1" -scale "$size" -depth 16 txt:- | awk -F'[(),]' 'NR > 1 { print $4 / 65535 }'
}

# "start length" of the longest run of lines above THRESHOLD, gaps of up to GAP lines bridged
# (the cabinet has thin dark seams).
longest_run() {  # THRESHOLD GAP
  awk -v t="$1" -v g="$2" '$1 > t {
      i = NR - 1
      if (started && i - last - 1 <= g) { len = i - s + 1 } else { s = i; len = 1; started = 1 }
      last = i
      if (len > best) { best = len; bs = s } }
    END { print bs + 0, best + 0 }'
}

# "x y width height" of the cabinet in the region X Y W H of SHOT, in the shot's pixels: the block
# of pixels that are not black (the window's own black surrounds it), its columns first (the menu
# bar's text hardly counts there), then its rows within those columns (a title bar stands apart
# from it by the menu bar).
cabinet_box() {  # SHOT X Y W H
  local mask="$scratch/mask.miff" cx cw cy ch
  /usr/bin/convert "$1" -alpha off -crop "$4x$5+$2+$3" +repage -separate -evaluate-sequence max \
    -threshold 12% "$mask"
  read -r cx cw < <(profile "$mask" x "$4" "$5" | longest_run 0.2 4)
  ((cw > 0)) || { echo "0 0 0 0"; return; }
  /usr/bin/convert "$mask" -crop "${cw}x$5+$cx+0" +repage "$mask"
  read -r cy ch < <(profile "$mask" y "$cw" "$5" | longest_run 0.25 4)
  echo "$(($2 + cx)) $(($3 + cy)) $cw $ch"
}

# How lit the cabinet's light strip is (0 to 1): it runs along the bottom, 31/600 of the cabinet's
# height above its lower edge, and shows its lamps only when the whole cabinet is on the screen.
strip_lit() {  # SHOT X Y W H (the cabinet)
  local y=$(($3 + $5 - $5 * 31 / 600))
  /usr/bin/convert "$1" -crop "$(($4 * 9 / 10))x5+$(($2 + $4 / 20))+$((y - 2))" +repage \
    -colorspace Gray -threshold 70% -format '%[fx:mean]' info:
}

inside() {  # X Y W H  AX AY AW AH: the first rectangle lies within the second
  (($1 >= $5 && $2 >= $6 && $1 + $3 <= $5 + $7 && $2 + $4 <= $6 + $8))
}

wait_for() {  # tries a command for up to 90 s (the sanitized build on a busy machine is slow)
  local until=$((SECONDS + 90))
  while ((SECONDS < until)); do "$@" >/dev/null 2>&1 && return 0; sleep 0.25; done
  "$@" >/dev/null 2>&1
}

# ---- The desktops ----------------------------------------------------------------------------

sway_tree() { swaymsg -s "$SWAYSOCK" -t get_tree; }
sway_window() {  # the game's node
  sway_tree | jq -c --arg id "$app_id" 'first(.. | objects | select(.app_id? == $id))'
}

start_sway() {  # WIDTH HEIGHT SCALE
  local run="$scratch/sway" as=()
  mkdir -p -m 700 "$run"
  cat >"$scratch/sway.conf" <<EOF
output HEADLESS-1 resolution $1x$2 scale $3
xwayland disable
bar {
  position top
}
EOF
  if (($(id -u) == 0)); then
    chmod 755 "$scratch"
    chmod 644 "$scratch/sway.conf"
    chown 65534:65534 "$run"
    as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  fi
  env -i PATH="$PATH" HOME="$run" XDG_RUNTIME_DIR="$run" WLR_BACKENDS=headless \
    WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman "${as[@]}" sway -c "$scratch/sway.conf" \
    >"$scratch/sway.log" 2>&1 &
  compositor_pid=$!
  pids+=("$compositor_pid")
  wait_for sh -c "ls '$run'/sway-ipc.*.sock && test -S '$run/wayland-1'" ||
    fail "sway did not start: $(tail -5 "$scratch/sway.log")"
  SWAYSOCK="$(ls "$run"/sway-ipc.*.sock)"
  export SWAYSOCK WAYLAND_DISPLAY="$run/wayland-1"
  # The bar reserves its strip: the workspace becomes shorter than the output.
  wait_for sh -c "swaymsg -s '$SWAYSOCK' -t get_workspaces | jq -e '.[0].rect.y > 0'" ||
    fail "sway's bar reserved no space"
  scale=$3
}

start_weston() {  # WIDTH HEIGHT
  start_virtual_screen "$1x$2" || fail "Xvfb did not start"
  local run="$scratch/weston"
  mkdir -p -m 700 "$run"
  # A black background, so that the window stands out from it, and a grey panel that stands out
  # from the background.
  printf '[shell]\nbackground-color=0xff000000\npanel-color=0xff505050\npanel-position=top\n' \
    >"$scratch/weston.ini"
  XDG_RUNTIME_DIR="$run" weston --config="$scratch/weston.ini" --backend=x11-backend.so \
    --use-pixman --width="$1" --height="$2" --socket=wayland-test >"$scratch/weston.log" 2>&1 &
  compositor_pid=$!
  pids+=("$compositor_pid")
  export WAYLAND_DISPLAY="$run/wayland-test"
  wait_for test -S "$WAYLAND_DISPLAY" || fail "weston did not start: $(tail -5 "$scratch/weston.log")"
  # The panel spans the output's width at its top: the usable area begins below its last row.
  wait_for weston_panel || fail "weston showed no panel"
  panel="$(weston_panel)"
  scale=1
}

weston_panel() {  # the panel's height, once it is drawn
  shoot "$scratch/panel.png"
  /usr/bin/convert "$scratch/panel.png" -alpha off -separate -evaluate-sequence max -threshold 12% \
    "$scratch/panel.miff"
  profile "$scratch/panel.miff" y "$width" "$height" |
    awk '$1 < 0.9 { if (NR > 1) { print NR - 1; found = 1 } exit } END { exit !found }'
}

compositor_ended() {  # it may linger unreaped: it is this script's child
  local state
  state="$(ps -o stat= -p "$compositor_pid" 2>/dev/null)" || return 0
  [[ "$state" == Z* ]]
}

stop_desktop() {
  # Sway asked to leave ends its bar first; a signal would leave the bar to whoever reaps it.
  if [[ "$desktop" == sway ]]; then
    swaymsg -s "$SWAYSOCK" exit >/dev/null 2>&1 || true
    wait_for compositor_ended || true
  fi
  kill "$compositor_pid" 2>/dev/null || true
  wait "$compositor_pid" 2>/dev/null || true
  stop_virtual_screen
  unset WAYLAND_DISPLAY SWAYSOCK
}

# ---- The window, measured ------------------------------------------------------------------------

# Sets usable, window and cabinet ("x y w h" in the screenshot's pixels) from a fresh screenshot,
# and `fullscreen` (0 or 1). Fails when no window is seen yet.
measure() {
  shoot "$scratch/shot.png"
  if [[ "$desktop" == sway ]]; then
    local node ws
    node="$(sway_window)"
    [[ -n "$node" && "$node" != null ]] || return 1
    ws="$(swaymsg -s "$SWAYSOCK" -t get_workspaces | jq -c '.[] | select(.focused) | .rect')"
    usable="$(jq -r --argjson s "$scale" '"\(.x * $s) \(.y * $s) \(.width * $s) \(.height * $s)"' <<<"$ws")"
    fullscreen="$(jq -r '.fullscreen_mode' <<<"$node")"
    # The client's own area: the tile less sway's border and title.
    window="$(jq -r --argjson s "$scale" '"\((.rect.x + .window_rect.x) * $s) \((.rect.y + .window_rect.y) * $s) \(.window_rect.width * $s) \(.window_rect.height * $s)"' <<<"$node")"
  else
    usable="0 $panel $width $((height - panel))"
    # Full screen covers the panel, whose top row is then no longer drawn across the output.
    /usr/bin/convert "$scratch/shot.png" -alpha off -crop "${width}x1+0+0" +repage -separate \
      -evaluate-sequence max -threshold 12% "$scratch/top.miff"
    if awk '{ exit !($1 < 0.9) }' < <(profile "$scratch/top.miff" y "$width" 1); then
      fullscreen=1 window="0 0 $width $height"
    else
      # The window with the title bar it draws: what stands out from the black background.
      local box
      box="$(/usr/bin/convert "$scratch/shot.png" -crop "${width}x$((height - panel))+0+$panel" \
        +repage -fuzz 5% -format '%@' info: 2>/dev/null)"
      [[ "$box" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
      ((BASH_REMATCH[1] > 1)) || return 1
      fullscreen=0 window="${BASH_REMATCH[3]} $((BASH_REMATCH[4] + panel)) ${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
    fi
  fi
  # shellcheck disable=SC2086
  cabinet="$(cabinet_box "$scratch/shot.png" $window)"
  [[ "$cabinet" != "0 0 0 0" ]]
}

# Whether the last measure shows the whole cabinet inside the window and the usable area, as
# large as the window allows at 4:3, its light strip lit.
fits() {
  local cx cy cw ch wx wy ww wh
  read -r cx cy cw ch <<<"$cabinet"
  read -r wx wy ww wh <<<"$window"
  # shellcheck disable=SC2086
  inside $cabinet $window && inside $window $usable || return 1
  # A window drawing its own title bar also draws a thin border beside the cabinet, and the
  # title bar above the menu bar.
  local slack=2 above=40
  [[ "$desktop" == weston ]] && slack=12 above=90
  ((cw * 3 - ch * 4 <= slack * 4 && ch * 4 - cw * 3 <= slack * 4)) || return 1
  # As large as fits: the full width, or the height below the menu bar.
  ((ww - cw <= slack || wh - ch <= above * scale)) || return 1
  if [[ "$desktop" == weston ]]; then
    # Not past the output's edges: the part that ran off would not be seen.
    ((wx > 0 && wx + ww < width && wy + wh < height)) || return 1
  fi
  # shellcheck disable=SC2086
  awk "BEGIN { exit !($(strip_lit "$scratch/shot.png" $cabinet) > 0.04) }"
}

fits_now() { measure && fits; }

report() {  # WHEN
  echo "  $1: usable ${usable// /,} window ${window// /,} cabinet ${cabinet// /,}"
}

check_fit_at() {  # SECONDS-AFTER-START WHAT
  local due=$((started + $1))
  while (($(date +%s) < due)); do sleep 0.2; done
  wait_for fits_now || { measure || true; report "$2"; fail "$2: the cabinet is not wholly in the usable area"; }
  report "$2"
}

start_game() {
  "$game" >>"$scratch/game.log" 2>&1 &
  game_pid=$!
  pids+=("$game_pid")
  started=$(date +%s)
  wait_for measure || fail "no game window: $(tail -5 "$scratch/game.log")"
}

close_game() {
  kill "$game_pid"
  wait "$game_pid" || fail "the game did not close cleanly: $(grep -A30 -m3 -e 'leak of' -e 'ERROR:' \
    "$scratch/game.log" || tail -5 "$scratch/game.log")"
}

press() {  # KEY (X keysym name)
  if [[ "$desktop" == sway ]]; then
    wtype -s 300 -k "$1"
  else
    xdotool key "$1"
  fi
}

# Full screen: the cabinet as high as the output, or as wide (the output's mode is in device
# pixels, as the screenshot is).
shows_full_screen() {
  measure && ((fullscreen == 1)) || return 1
  local cw ch
  read -r _ _ cw ch <<<"$cabinet"
  ((ch >= height - 1 || cw >= width - 1))
}

# Back where it was: the same window, the cabinet fitting it.
shows_window_at() {  # X Y W H
  measure && ((fullscreen == 0)) && [[ "$window" == "$*" ]] && fits
}

round_trip() {
  local before="$window"
  press F11
  wait_for shows_full_screen || { report "full screen"; fail "F11 did not show the cabinet full screen"; }
  report "full screen"
  press Escape
  # shellcheck disable=SC2086
  wait_for shows_window_at $before || {
    report "after F11 and Esc"
    fail "after F11 and Esc the window is not back where it was (${before// /,}) with the whole cabinet"
  }
  report "after F11 and Esc"
}

spin_with_enter() {
  shoot "$scratch/before-spin.png"
  press Return
  # The reels move: the cabinet changes on the screen.
  wait_for screen_changed || fail "Enter did not spin: the reels did not move"
}

screen_changed() {  # since before-spin.png: more than 5000 pixels differ
  shoot "$scratch/shot.png"
  # compare says 1 when the pictures differ: the count is what matters.
  { /usr/bin/compare -metric AE "$scratch/before-spin.png" "$scratch/shot.png" null: 2>&1 || true; } |
    awk '{ exit !($1 + 0 > 5000) }'
}

# ---- One desktop -----------------------------------------------------------------------------

on_desktop() {  # WIDTH HEIGHT SCALE
  width=$1 height=$2
  local name="$desktop ${1}x$2"
  [[ "$desktop" == sway ]] && name+=" scale $3"
  echo "$name"
  player_home "$scratch/home"
  if [[ "$desktop" == sway ]]; then start_sway "$1" "$2" "$3"; else start_weston "$1" "$2"; fi

  start_game
  check_fit_at 1 "1 s after start"
  check_fit_at 15 "15 s after start"
  round_trip
  if [[ -n "$keep" ]]; then cp "$scratch/shot.png" "$keep/${name// /-}.png"; fi
  spin_with_enter
  close_game
  local saved="$XDG_CONFIG_HOME/zorvani.ini" ini="$XDG_CONFIG_HOME/zorvani/window.ini"
  grep -q '^Spins=[1-9]' "$saved" && grep -q '^TotalBets=[1-9]' "$saved" ||
    fail "Enter did not spin: the saved game counts no spin"
  local size
  size="$(grep '^Size=' "$ini")" || fail "no size was kept in window.ini"
  echo "  kept: $size"

  start_game
  check_fit_at 1 "second start, 1 s"
  check_fit_at 15 "second start, 15 s"
  close_game
  [[ "$(grep '^Size=' "$ini")" == "$size" ]] ||
    fail "the second start kept another size: $(grep '^Size=' "$ini")"
  stop_desktop
}

case "$desktop:$extent" in
  sway:full) matrix=("1366 768 1" "1366 768 2" "1920 1080 1" "1920 1080 2") ;;
  sway:short) matrix=("1366 768 1" "1920 1080 2") ;;
  weston:full) matrix=("1366 768 1" "1920 1080 1") ;;
  weston:short) matrix=("1366 768 1") ;;
  *) fail "usage: wayland-fit.sh sway|weston GAME full|short [FOLDER]" ;;
esac
for setting in "${matrix[@]}"; do
  # shellcheck disable=SC2086
  on_desktop $setting
done
echo "$desktop fit OK"
