#!/usr/bin/env bash
# The real game against the files a player's machine may hold instead of the ones it wrote:
# links, FIFOs, folders, huge files, numbers at the top of their range, broken skins and a full
# disk. Each case is planted in a fresh scratch home; the game must show its window, tell what it
# could not use (each message once, on standard error as well as in a box, which the test
# answers), end within the limit when asked to close, and leave what it must not touch as it was.
#
#   hostile-files.sh GAME
#
# The game runs on a virtual X screen of its own (Xvfb picks a free display). Needs Xvfb,
# xdotool, ImageMagick (a screenshot tells a spin has begun) and python3 (to craft a JPEG).
set -euo pipefail
game="$1"

scripts="$(dirname "${BASH_SOURCE[0]}")/../../scripts"
source "$scripts/scratch.sh"
source "$scripts/virtual-screen.sh"
start_scratch hostile-files
game_pid=""
mounted=""
trap '[[ -z "$game_pid" ]] || kill -KILL "$game_pid" 2>/dev/null
      [[ -z "$mounted" ]] || umount "$mounted" 2>/dev/null; stop_scratch' EXIT

export SDL_AUDIODRIVER=dummy
unset QT_QPA_PLATFORM
start_virtual_screen 1024x768 || fail "Xvfb did not start"

# Generous limits: the sanitized build on a loaded machine starts in seconds, not milliseconds.
limit=60
failures=0
case_name=""

check() {  # check DESCRIPTION COMMAND...
  if "${@:2}"; then
    echo "  ok: $1"
  else
    echo "  FAILED: $1" >&2
    failures=$((failures + 1))
  fi
}

# Answers every information box on the screen (Return on its OK button).
answer_boxes() {
  local box
  for box in $(xdotool search --onlyvisible --name '^Information$' 2>/dev/null); do
    xdotool windowfocus --sync "$box" 2>/dev/null && xdotool key Return 2>/dev/null || true
  done
}

# The game's main window, once it is shown; boxes shown before it are answered meanwhile.
main_window() {
  local wid=""
  for _ in $(seq $((limit * 10))); do
    kill -0 "$game_pid" 2>/dev/null || return 1
    answer_boxes
    for wid in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null); do
      [[ "$(xdotool getwindowname "$wid" 2>/dev/null)" != "Information" ]] && { echo "$wid"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

shown() { main_window >/dev/null; }

start_game() {  # start_game NAME: the game in the current scratch home
  case_name="$1"
  "$game" >"$scratch/$1.out" 2>"$scratch/$1.err" &
  game_pid=$!
}

# Asks the game to close (SIGTERM, as a session's end does) and waits for it to end, answering
# the boxes its closing shows. Its exit status goes to `exit_status`.
close_game() {
  kill -TERM "$game_pid" 2>/dev/null || true
  for _ in $(seq $((limit * 10))); do
    kill -0 "$game_pid" 2>/dev/null || break
    answer_boxes
    sleep 0.1
  done
  if kill -0 "$game_pid" 2>/dev/null; then
    kill -KILL "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
    exit_status=hung
    return
  fi
  exit_status=0
  wait "$game_pid" || exit_status=$?
  game_pid=""
}

# Polls COMMAND until it succeeds, within the limit.
eventually() {
  for _ in $(seq $((limit * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Runs one whole case: start, window shown, (CONDITION met,) close, ended cleanly.
run_game() {  # run_game NAME [CONDITION...]
  start_game "$1"
  check "the window shows" shown
  [[ $# -lt 2 ]] || check "then: ${*:2}" eventually "${@:2}"
  close_game
  check "the game ends when asked (status $exit_status)" test "$exit_status" = 0
}

messages() { grep -c '^zorvani: ' "$scratch/$case_name.err" || true; }
told_lines() { grep '^zorvani: ' "$scratch/$case_name.err" | grep -F -- "$1" || true; }
told() { [[ -n "$(told_lines "$1")" ]]; }
told_once() { [[ "$(told_lines "$1" | wc -l)" == 1 ]]; }

new_home() {
  player_home "$scratch/home"
  mkdir -p "$XDG_CONFIG_HOME/zorvani"
  ini="$XDG_CONFIG_HOME/zorvani.ini"
}

echo "A FIFO named zorvani.ini: nothing waits on it, the player is told, it stays a FIFO"
new_home
mkfifo "$ini"
run_game fifo-ini
check "told at start why it cannot be read" told_once "Unable to read zorvani.ini  Not a regular file."
check "told once at close that the game could not be saved" \
  told_once "Unable to write to zorvani.ini  Not a regular file."
check "still a FIFO" test -p "$ini"

echo "A folder named zorvani.ini"
new_home
mkdir "$ini"
run_game folder-ini
check "told at start" told_once "Unable to read zorvani.ini  Is a directory."
check "two messages in all" test "$(messages)" = 2

echo "zorvani.ini a link to a device: never written through"
new_home
ln -s /dev/null "$ini"
run_game device-link
check "told at start" told_once "Unable to read zorvani.ini  Not a regular file."
check "the link stays" test -L "$ini"
check "/dev/null is still a device" test -c /dev/null

echo "All-time statistics at the top of their range, and a spin"
new_home
top=9223372036854775807
printf '[Statistics]\nPaidSpins=%s\nCoinsBet=%s\nCoinsWon=%s\n' "$top" "$top" "$top" >"$ini"
start_game statistics-top
wid="$(main_window)" || fail "no window"
shot() { /usr/bin/import -window "$wid" "$scratch/shot.png" 2>/dev/null && md5sum <"$scratch/shot.png"; }
before="$(shot)"
xdotool windowfocus --sync "$wid"
spun=no
for _ in $(seq $((limit * 10))); do
  xdotool key Return
  for _ in $(seq 10); do
    [[ "$(shot)" != "$before" ]] && { spun=yes; break 2; }
    sleep 0.1
  done
done
check "the spin began" test "$spun" = yes
close_game
check "the game ends when asked (status $exit_status)" test "$exit_status" = 0
check "the paid spins stay at the top" grep -qx "PaidSpins=$top" "$ini"
check "nothing turned negative" bash -c "! grep -q '=-' '$ini'"
check "the spin was played and saved" grep -qx "Spins=1" "$ini"

echo "Art cache: a FIFO and a link at its files' names, and more files than it keeps"
new_home
cache="$XDG_CACHE_HOME/zorvani"
has_cache_file() { compgen -G "$cache/art-*.cache" >/dev/null; }
run_game cache-first has_cache_file
files=("$cache"/art-*.cache)
for file in "${files[@]}"; do rm -f "$file" && mkfifo "$file"; done
is_file() { [[ -f "$1" && ! -L "$1" ]]; }
# The picture is rendered again and put in the FIFO's place.
run_game cache-fifo is_file "${files[0]}"
echo "notes of the player" >"$scratch/notes.txt"
for file in "${files[@]}"; do rm -f "$file" && ln -s "$scratch/notes.txt" "$file"; done
for i in $(seq 1 12); do
  head -c 1000 /dev/zero >"$cache/art-old-w$i-d100.cache"
  touch -d "$i days ago" "$cache/art-old-w$i-d100.cache"
done
run_game cache-link is_file "${files[0]}"
check "the linked file is untouched" test "$(cat "$scratch/notes.txt")" = "notes of the player"
kept=$(find "$cache" -name 'art-*.cache' -type f | wc -l)
check "the cache keeps a few sizes ($kept files)" test "$kept" -le 4

echo "A huge window.ini and a huge skin.ini are neither read nor replaced"
new_home
truncate -s 109M "$XDG_CONFIG_HOME/zorvani/window.ini"
truncate -s 50M "$XDG_CONFIG_HOME/zorvani/skin.ini"
run_game huge-settings
check "window.ini kept" test "$(stat -c %s "$XDG_CONFIG_HOME/zorvani/window.ini")" = $((109 << 20))
check "skin.ini kept" test "$(stat -c %s "$XDG_CONFIG_HOME/zorvani/skin.ini")" = $((50 << 20))

echo "window.ini placing the window far outside any screen"
new_home
printf '[Window]\nPosition=@Point(2147483646 100)\nSize=@Size(1 1)\n' \
  >"$XDG_CONFIG_HOME/zorvani/window.ini"
run_game window-overflow

echo "Broken skins: a huge Testing.ini, an endless SoundRoot, a picture that claims 64 megapixels"
new_home
skins="$XDG_DATA_HOME/zorvani/skins"
mkdir -p "$skins/big" "$skins/long" "$skins/claims"
{ printf '[Settings]\nAboutName=Big\n'; head -c $((5 << 20)) /dev/zero | tr '\0' ';'; } \
  >"$skins/big/Testing.ini"
printf '[Settings]\nAboutName=Long\nSoundRoot=%s\n' "$(head -c 5000 /dev/zero | tr '\0' r)" \
  >"$skins/long/Testing.ini"
# A small real JPEG whose frame header claims 8192 x 8192 pixels, its data ending in an end marker.
python3 - "$skins/claims/tester.jpg" <<'PY'
import struct, sys
# A 16 x 16 grey baseline JPEG made by hand: quantisation and Huffman tables for one component.
sof = b'\xff\xc0' + struct.pack('>HBHHB', 11, 8, 8192, 8192, 1) + b'\x01\x11\x00'
dqt = b'\xff\xdb' + struct.pack('>H', 67) + b'\x00' + bytes([1] * 64)
dht_dc = b'\xff\xc4' + struct.pack('>H', 20) + b'\x00' + bytes([1] + [0] * 15) + b'\x00'
dht_ac = b'\xff\xc4' + struct.pack('>H', 20) + b'\x10' + bytes([1] + [0] * 15) + b'\x00'
sos = b'\xff\xda' + struct.pack('>HB', 8, 1) + b'\x01\x00' + b'\x00\x3f\x00'
open(sys.argv[1], 'wb').write(b'\xff\xd8' + dqt + sof + dht_dc + dht_ac + sos + b'\x00\x00' + b'\xff\xd9')
PY
for skin in big long claims; do
  printf '[Skin]\nName=%s\n' "$skin" >"$XDG_CONFIG_HOME/zorvani/skin.ini"
  run_game "skin-$skin"
done
case_name=skin-big
check "the huge Testing.ini is told, naming the skin's file" \
  told_once "Unable to read $skins/big/Testing.ini  File too large. The skin keeps its usual sounds and title."
case_name=skin-long
check "the endless SoundRoot is told, naming the skin's file" \
  told_once "The SoundRoot in $skins/long/Testing.ini is too long to name a file. The skin keeps its usual sounds."
check "and nothing else" test "$(messages)" = 1
case_name=skin-claims
check "the 64-megapixel claim is told" told "far too short for a picture of 8192 x 8192 pixels"

echo "Exporting the built-in skin into a player's own skin"
new_home
mine="$XDG_DATA_HOME/zorvani/skins/mine"
mkdir -p "$mine"
printf '[Settings]\nAboutName=My Precious Skin\n' >"$mine/Testing.ini"
status=0
"$game" --export-skin "$mine" >"$scratch/export.out" 2>"$scratch/export.err" || status=$?
check "refused (status $status)" test "$status" = 1
check "the player's Testing.ini is untouched" grep -q "My Precious Skin" "$mine/Testing.ini"
check "the reason names the folder" grep -qF "The folder $mine holds files already" "$scratch/export.err"
: >"$scratch/afile"
status=0
"$game" --export-skin "$scratch/afile" >/dev/null 2>"$scratch/export.err" || status=$?
check "a file where the folder should be: refused with the reason" \
  grep -qF "Could not create the folder $scratch/afile: Not a directory" "$scratch/export.err"

echo "A full disk at close"
new_home
full="$scratch/full"
mkdir -p "$full"
if mount -t tmpfs -o size=64k tmpfs "$full" 2>/dev/null; then
  mounted="$full"
  export XDG_CONFIG_HOME="$full"
  ini="$full/zorvani.ini"
  printf '[CurrentGame]\nCredits=4242\n' >"$ini"
  head -c 100000 /dev/zero >"$full/filler" 2>/dev/null || true
  run_game full-disk
  check "told once that the game could not be saved, and why" \
    told_once "Unable to write to zorvani.ini  No space left on device."
  check "the old file is whole" grep -qx "Credits=4242" "$ini"
  umount "$full"
  mounted=""
else
  echo "  skipped: this machine does not let the test mount a small tmpfs"
fi

[[ $failures -eq 0 ]] || fail "$failures checks failed"
echo "PASS"
