#!/usr/bin/env bash
# Whole-process figures of the built game under a virtual X screen, each the median of several
# runs (min-max beside it), for every screen size asked for:
#   reel-run-music-on/off  CPU of the game during a reel run alone (1.7 s of its 1.9 s)
#   xserver-reel-run       CPU of the X server during that reel run (Music off)
#   idle-music-on/off      CPU of the game standing still, 5 s with Music on (from 5 s after the
#                          start), 3 s with Music off (once the audio device has rested)
#   countup-flash          CPU of the game over the count-up and line flashing after a win, 3 s
#   first-paint-ms         process start to first painted frame
#   first-paint-cpu-ms     CPU time the game spent up to it (apart from waiting on a busy machine)
#   settled-cold-ms        process start to the last start-up repaint (refits and sharper pictures
#                          all shown), a new player with nothing cached; paints-cold: how many
#   settled-warm-ms        the same at the next start, the rendered pictures in the cache
#   peak-rss-mb            peak resident memory over a session with music (start, 5 s idle, a spin)
#   rss-*-mb               resident memory at the end of that session, by kind: mapped files (the
#                          program, its libraries, fonts), the image shared with the X server, and
#                          the game's own (heap, pictures, the music synthesizer, stacks)
#   uss-mb, pss-mb         at the same moment, from smaps_rollup: the pages only the game holds
#                          (private clean + dirty), and its proportional share of all it maps
# CPU is "% of one core": the process's CPU time (user + system, the nanoseconds of schedstat
# summed over its threads) divided by the wall time of the same fixed interval. CPU time hardly
# depends on what else the machine runs, so shared machines give usable figures; a thread that
# ends inside the interval would take its time with it, which the game's threads do not.
# Usage: bench/measure-process.sh [path/to/zorvani]
# Environment: RUNS (default 5), SIZES (default "1024x768 1920x1080 3840x2160"),
#   SESSIONS (default "first-paint settled music no-music"; any of them, e.g. "music" alone).
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game="${1:-$root/build/release/bin/zorvani}"
runs="${RUNS:-5}"
sizes="${SIZES:-1024x768 1920x1080 3840x2160}"
sessions=" ${SESSIONS:-first-paint settled music no-music} "
export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb NO_FAKE_STAT=1 FAKETIME_DONT_FAKE_MONOTONIC=1
# A frozen time of day seeds the game's chance so that the first spin of a new game wins: the
# count-up and the line flashing follow every measured spin.
winning_time="2026-01-01 00:00:03"  # wins 21 with the opening bet of 8
export TZ=UTC
libfaketime=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
[[ -f "$libfaketime" ]] || { echo "needs faketime ($libfaketime)" >&2; exit 2; }
for tool in Xvfb xdotool xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 2; }
done

source "$root/scripts/scratch.sh"
source "$root/scripts/virtual-screen.sh"
scratch="$(mktemp -d)"
results="$scratch/results"
game_pid=""
cleanup() {
  [[ -n "$game_pid" ]] && kill -KILL "$game_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

start_screen() {  # WIDTHxHEIGHT: starts Xvfb and exports DISPLAY
  start_virtual_screen "$1" -dpi 120 || fail "Xvfb did not start"
  xvfb_pid=$VIRTUAL_SCREEN_PID
}

stop_screen() {
  stop_virtual_screen
  xvfb_pid=""
}


thread_ns() {  # PID: "thread-id nanoseconds" for each of its threads, the CPU time so far
  local task
  for task in /proc/"$1"/task/*; do
    { read -r ns _ <"$task/schedstat"; } 2>/dev/null && echo "${task##*/} $ns"  # may have ended
  done
}
now_ns() { date +%s%N; }

# CPU share of one core between two thread_ns snapshots taken at T0 and T1 nanoseconds. A thread
# that ended in between counts nothing (its time is gone with it), one that started counts whole.
cpu_share() {  # BEFORE AFTER T0 T1
  awk -v t=$(($4 - $3)) 'NR == FNR {before[$1] = $2; next}
    {sum += $2 - (($1 in before) ? before[$1] : 0)} END {printf "%.2f", 100 * sum / t}' \
    <(echo "$1") <(echo "$2")
}

# Runs "sleep SECONDS" and records PID's CPU share over it as FIGURE.
measure() {  # FIGURE PID SECONDS
  local c0 t0 c1 t1
  c0=$(thread_ns "$2"); t0=$(now_ns)
  sleep "$3"
  c1=$(thread_ns "$2"); t1=$(now_ns)
  record "$1" "$(cpu_share "$c0" "$c1" "$t0" "$t1")"
}

record() { echo "$size $1 $2" >>"$results"; }

start_game() {  # starts the game at the winning time; waits until its window is shown
  player_home "$scratch/home"  # a new player: no saved game, no settings
  LD_PRELOAD="$libfaketime" FAKETIME="$winning_time" "$game" >"$scratch/game.log" 2>&1 &
  game_pid=$!
  wid=$(timeout 15 xdotool search --sync --onlyvisible --name 'Zorvani' | head -n1)
  [[ -n "$wid" ]] && sleep 0.2 && xdotool windowfocus --sync "$wid" && return 0
  echo "the game's window did not show" >&2
  stop_game
  return 1
}

stop_game() {
  kill -TERM "$game_pid" 2>/dev/null || { echo "the game had ended:" >&2; tail -5 "$scratch/game.log" >&2; }
  wait "$game_pid" 2>/dev/null
  game_pid=""
}

music_off() {  # Options > Music (the second entry)
  xdotool key alt+o
  sleep 0.3
  xdotool key Down Return
}

spin_and_measure() {  # MUSIC: on or off
  local x0 x1 t0 t1
  xdotool key Return
  # The reel run is 76 steps of 25 ms; its first and last moments are left out.
  sleep 0.15
  x0=$(thread_ns "$xvfb_pid"); t0=$(now_ns)
  measure "reel-run-music-$1" "$game_pid" 1.7
  x1=$(thread_ns "$xvfb_pid"); t1=$(now_ns)
  [[ "$1" == off ]] && record xserver-reel-run "$(cpu_share "$x0" "$x1" "$t0" "$t1")"
  sleep 0.3
}

# What is resident now, by kind: the program and its shared libraries and fonts (mapped files),
# the window's image shared with the X server, and the game's own memory (heap, pictures, stacks).
resident_by_kind() {
  local kinds
  kinds=$(awk '/^[0-9a-f]+-[0-9a-f]+ / {name = $6}
    /^Rss:/ {
      if (name ~ /^\/(memfd:|SYSV)/) shm += $2; else if (name ~ /^\//) files += $2; else own += $2 }
    END {printf "%.1f %.1f %.1f", files / 1024, shm / 1024, own / 1024}' /proc/"$game_pid"/smaps)
  read -r files shm own <<<"$kinds"
  record rss-mapped-files-mb "$files"
  record rss-x-shared-image-mb "$shm"
  record rss-game-own-mb "$own"
  read -r uss pss < <(awk '/^Pss:/ {pss = $2} /^Private_(Clean|Dirty):/ {uss += $2}
    END {printf "%.1f %.1f", uss / 1024, pss / 1024}' /proc/"$game_pid"/smaps_rollup)
  record uss-mb "$uss"
  record pss-mb "$pss"
}

session_with_music() {
  start_game || return 1
  # The first track starts and its soundfont loads; the sharp pictures are rendered and shown.
  sleep 5
  measure idle-music-on "$game_pid" 5
  spin_and_measure on
  sleep 2
  record peak-rss-mb "$(awk '/VmHWM/ {printf "%.1f", $2 / 1024}' /proc/"$game_pid"/status)"
  resident_by_kind
  stop_game
}

session_without_music() {
  start_game || return 1
  sleep 0.5
  music_off
  # The audio device rests once nothing has sounded for ten seconds.
  sleep 11
  measure idle-music-off "$game_pid" 3
  spin_and_measure off
  measure countup-flash "$game_pid" 3
  stop_game
  grep -q -i -x 'Credits=1013' "$XDG_CONFIG_HOME"/*.ini 2>/dev/null ||
    echo "warning: the measured spin did not win as expected; countup-flash is not what it says" >&2
}

first_paint() {
  local start report painted cpu
  player_home "$scratch/home"  # a new player: no saved game, no settings
  start=$(now_ns)
  report=$(ZORVANI_FIRST_PAINT_REPORT=1 timeout 20 "$game" 2>/dev/null)
  painted=$(sed -n 's/.*first-paint-epoch-ns=\([0-9]*\).*/\1/p' <<<"$report")
  [[ -n "$painted" ]] || { echo "no first painted frame reported" >&2; return 1; }
  [[ "${1:-}" == warm-up ]] && return 0
  record first-paint-ms $(((painted - start) / 1000000))
  cpu=$(sed -n 's/.*cpu-us=\([0-9]*\).*/\1/p' <<<"$report")
  [[ -n "$cpu" ]] && record first-paint-cpu-ms $((cpu / 1000))
}

# The last start-up repaint, with a cold cache (a new player) and then a warm one (the next start).
settled() {
  local kind start report last
  player_home "$scratch/home"
  for kind in cold warm; do
    start=$(now_ns)
    report=$(ZORVANI_FIRST_PAINT_REPORT=settled timeout 20 "$game" 2>/dev/null)
    last=$(sed -n 's/.*last-paint-epoch-ns=\([0-9]*\).*/\1/p' <<<"$report")
    [[ -n "$last" && "$last" != 0 ]] || { echo "no repaint reported" >&2; return 1; }
    record "settled-$kind-ms" $(((last - start) / 1000000))
    record "paints-$kind" "$(sed -n 's/.*paints=\([0-9]*\).*/\1/p' <<<"$report")"
  done
}

for size in $sizes; do
  start_screen "$size"
  first_paint warm-up  # warm-up: caches filled, as on a player's second start
  for run in $(seq "$runs"); do
    echo "$size run $run of $runs" >&2
    [[ "$sessions" == *" first-paint "* ]] && first_paint
    [[ "$sessions" == *" settled "* ]] && { settled || echo "run $run settling failed" >&2; }
    if [[ "$sessions" == *" music "* ]]; then
      session_with_music || echo "run $run with music failed; not counted" >&2
    fi
    if [[ "$sessions" == *" no-music "* ]]; then
      session_without_music || echo "run $run without music failed; not counted" >&2
    fi
  done
  stop_screen
done

echo "figure                 size        median   min     max     (runs)"
awk '{key = $2 " " $1; values[key] = values[key] " " $3; order[key] = NR}
     END {for (key in values) print key, values[key]}' "$results" |
  sort -k1,1 -k2,2V |
  while read -r figure size values; do
    sorted=$(tr ' ' '\n' <<<"$values" | sort -g | tr '\n' ' ')
    awk -v f="$figure" -v s="$size" -v v="$sorted" 'BEGIN {
      n = split(v, x, " ")
      m = (n % 2) ? x[(n + 1) / 2] : (x[n / 2] + x[n / 2 + 1]) / 2
      printf "%-22s %-11s %-8s %-7s %-7s (%d)\n", f, s, m, x[1], x[n], n }'
  done
