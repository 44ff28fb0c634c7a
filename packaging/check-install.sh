#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks what a player's machine would get: the
# tree, the desktop entry and metadata with the real validators, and the installed program started
# from outside the source and build trees (its command line, the skin export among it; its sounds,
# found without a message box; its window class; its manual, opened with F1; the skin installed with
# it, chosen in Options > Skin; the statistics window, its module loaded only when it opens, and the
# message when the module is missing).
#   packaging/check-install.sh BUILD_DIR VERSION APP_ID MODULE_DIR
# MODULE_DIR: where the program's modules are installed, from the prefix (lib/<triplet>/zorvani).
set -euo pipefail
build="$(cd "$1" && pwd)" version=$2 app_id=$3 module_dir=$4
scripts="$(cd "$(dirname "${BASH_SOURCE[0]}")/../scripts" && pwd)"
source "$scripts/scratch.sh"
start_scratch install

stage="$scratch/stage" prefix=/usr
DESTDIR="$stage" cmake --install "$build" --prefix "$prefix" >/dev/null
root="$stage$prefix"
game="$root/bin/zorvani"

echo "== the installed tree"
expected=(bin/zorvani "$module_dir/zorvani-statistics.so" share/zorvani/zorvani.html share/man/man6/zorvani.6
  share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml
  share/icons/hicolor/scalable/apps/$app_id.svg
  share/doc/zorvani/copyright share/doc/zorvani/changelog)
for name in 0 1 3 7 Win; do expected+=("share/zorvani/Zorvani$name.wav"); done
for name in 0 1 2 3; do expected+=("share/zorvani/Zorvani$name.mid"); done
for size in 48 64 128 256; do expected+=("share/icons/hicolor/${size}x$size/apps/$app_id.png"); done
want="$(printf "${prefix#/}/%s\n" "${expected[@]}" | sort)"
# Skins have folders of their own under share/zorvani/skins/, checked by their own tests (and the
# one shipped with the game below).
have="$(cd "$stage" && find . ! -type d ! -path "./${prefix#/}/share/zorvani/skins/*" |
  sed 's|^\./||' | sort)"
diff <(echo "$want") <(echo "$have") || fail "the installed files are not the expected ones"
[[ -x "$game" ]] || fail "$game is not executable"
for size in 48 64 128 256; do
  png="$root/share/icons/hicolor/${size}x$size/apps/$app_id.png"
  got="$(python3 -c 'import struct, sys
head = open(sys.argv[1], "rb").read(24)
assert head[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
print("%dx%d" % struct.unpack(">II", head[16:24]))' "$png")"
  [[ "$got" == "${size}x$size" ]] || fail "$png is $got"
done
grep -q "<svg" "$root/share/icons/hicolor/scalable/apps/$app_id.svg" || fail "the SVG icon is no SVG"
grep -q "^Icon=$app_id$" "$root/share/applications/$app_id.desktop" || fail "desktop Icon"
grep -q "<release version=\"$version\"" "$root/share/metainfo/$app_id.metainfo.xml" ||
  fail "the metainfo release is not $version"
grep -q "Zorvani Slots $version" "$root/share/man/man6/zorvani.6" || fail "man page version"

echo "== validators"
desktop-file-validate "$root/share/applications/$app_id.desktop"
appstreamcli validate --no-net --explain "$root/share/metainfo/$app_id.metainfo.xml"
if command -v groff >/dev/null; then
  warnings="$(groff -man -Tutf8 -ww -z "$root/share/man/man6/zorvani.6" 2>&1)"
  [[ -z "$warnings" ]] || fail "the manual page: $warnings"
fi

# From here on the program runs from a folder outside the source and build trees, with settings
# of its own.
cd "$scratch"
player_home "$scratch/home"
export SDL_AUDIODRIVER=dummy

echo "== command line"
[[ "$("$game" --version)" == "Zorvani Slots $version" ]] || fail "--version"
"$game" --help | grep -q "^Usage: zorvani " || fail "--help"
status=0
"$game" --no-such-option >"$scratch/out" 2>"$scratch/err" || status=$?
[[ $status -eq 2 && ! -s "$scratch/out" ]] || fail "an unknown option gave status $status"
[[ "$(head -n1 "$scratch/err")" == "zorvani: unknown option '--no-such-option'" ]] ||
  fail "unknown option message: $(cat "$scratch/err")"
grep -q "^Usage: zorvani " "$scratch/err" || fail "no usage after an unknown option"
# The export takes the sounds from the installed data folder, as the game does.
"$game" --export-skin "$scratch/exported" >/dev/null || fail "--export-skin failed"
for name in tester.jpg Paychart.jpg Testing.ini Zorvani0.wav Zorvani0.mid; do
  [[ -s "$scratch/exported/$name" ]] || fail "--export-skin wrote no $name"
done
status=0
"$game" --export-skin 2>"$scratch/err" || status=$?
[[ $status -eq 2 ]] || fail "--export-skin without a folder gave status $status"

echo "== offscreen start"
# A message box at start-up (a sound that is not found) would block before the first paint.
report="$(QT_QPA_PLATFORM=offscreen ZORVANI_FIRST_PAINT_REPORT=1 timeout 30 "$game" -platform offscreen)" ||
  fail "the installed game did not paint its first frame offscreen"
[[ "$report" == first-paint-epoch-ns=* ]] || fail "first paint report: $report"

echo "== on a virtual screen"
unset QT_QPA_PLATFORM
source "$scripts/virtual-screen.sh"
start_virtual_screen 1024x768 || fail "Xvfb did not start"

start_game() {
  "$game" 2>"$scratch/game-err" &
  game_pid=$!
  pids+=("$game_pid")
}
stop_game() {
  kill "$game_pid" 2>/dev/null || true
  # A message box holds up the close that the signal asks for.
  for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
}
information_box() {
  xdotool search --onlyvisible --name '^Information$' 2>/dev/null | head -n1 || true
}

start_game
wid="$(timeout 20 xdotool search --sync --onlyvisible --name '^Zorvani$' | head -n1)" ||
  fail "no game window"
sleep 1.5
[[ -z "$(information_box)" ]] || fail "a message box showed at start-up: $(cat "$scratch/game-err")"
xprop -id "$wid" WM_CLASS | grep -q "\"$app_id\"" || fail "window class: $(xprop -id "$wid" WM_CLASS)"
xdotool windowfocus --sync "$wid"
xdotool key F1
timeout 10 xdotool search --sync --onlyvisible --name '^Zorvani Slots Manual$' >/dev/null ||
  fail "F1 did not open the manual ($(xdotool search --onlyvisible --name . getwindowname %@ | tr '\n' ' '))"
stop_game

# The check above would see a missing sound: without the reel-stop sound a message box shows.
mv "$root/share/zorvani/Zorvani0.wav" "$scratch/"
start_game
for _ in $(seq 100); do [[ -n "$(information_box)" ]] && break; sleep 0.1; done
[[ -n "$(information_box)" ]] || fail "a missing sound went unnoticed"
stop_game
mv "$scratch/Zorvani0.wav" "$root/share/zorvani/"

echo "== the statistics window"
module="$root/$module_dir/zorvani-statistics.so"
[[ -f "$module" ]] || fail "$module is not installed"
open_statistics() {
  wid="$(timeout 20 xdotool search --sync --onlyvisible --name '^Zorvani$' | head -n1)" ||
    fail "no game window"
  sleep 1.5
  xdotool windowfocus --sync "$wid"
  ! grep -q libQt6Charts "/proc/$game_pid/maps" || fail "Qt Charts was loaded before the statistics window"
  xdotool key alt+s
}
# Qt Charts comes with the module, loaded from its installed folder when the window opens.
start_game
open_statistics
timeout 10 xdotool search --sync --onlyvisible --name '^Statistics$' >/dev/null ||
  fail "the statistics window did not open: $(cat "$scratch/game-err")"
[[ -z "$(information_box)" ]] || fail "a message box showed with the statistics: $(cat "$scratch/game-err")"
grep -q libQt6Charts "/proc/$game_pid/maps" || fail "the statistics window opened without Qt Charts"
stop_game

# Without its module the window cannot open: one message says why, and the game goes on.
mv "$module" "$scratch/"
start_game
open_statistics
for _ in $(seq 100); do [[ -n "$(information_box)" ]] && break; sleep 0.1; done
box="$(information_box)"
[[ -n "$box" ]] || fail "a missing statistics module went unnoticed"
grep -qxF "zorvani: The statistics window could not be opened: $module is missing." "$scratch/game-err" ||
  fail "the missing module was told as: $(cat "$scratch/game-err")"
xdotool windowfocus --sync "$box" key Return
for _ in $(seq 50); do [[ -z "$(information_box)" ]] && break; sleep 0.1; done
[[ -z "$(information_box)" ]] || fail "the message about the statistics module did not close"
kill -0 "$game_pid" 2>/dev/null || fail "the game ended after the statistics module was missing"
[[ -z "$(xdotool search --onlyvisible --name '^Statistics$' 2>/dev/null || true)" ]] ||
  fail "a statistics window showed without its module"
stop_game
mv "$scratch/zorvani-statistics.so" "$module"

echo "== the installed skin"
# Options > Skin lists the built-in skin, then the neon one; choosing it retitles the window.
grep -q "^AboutName=Zorvani Neon Nights" "$root/share/zorvani/skins/neon/Testing.ini" ||
  fail "the neon skin is not installed"
start_game
wid="$(timeout 20 xdotool search --sync --onlyvisible --name '^Zorvani$' | head -n1)" ||
  fail "no game window"
sleep 1.5
xdotool windowfocus --sync "$wid"
# The menu opens, then its sub-menu by its mnemonic (Options holds Sound, Music, Full Screen,
# then Skin), each given a moment to show.
xdotool key alt+o
sleep 0.5
xdotool key k
sleep 0.5
xdotool key Down Return
timeout 10 xdotool search --sync --onlyvisible --name '^Zorvani Neon Nights$' >/dev/null ||
  fail "Options > Skin did not offer the neon skin"
sleep 1
[[ -z "$(information_box)" ]] || fail "a message box showed in the neon skin: $(cat "$scratch/game-err")"
stop_game
echo "install tree OK"
