#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while it saves on closing, RUNS times (default
# 100), and checks after each kill that the saved-game file is whole: the old file or the new
# one, byte for byte, never a mix or a part. Also checks that the temporary files a killed save
# leaves behind are removed by the next start, and that nothing else is.
#
#   kill-during-save.sh GAME [RUNS]
#
# The game runs on a virtual X screen of its own (Xvfb picks a free display), with its settings
# in a scratch folder. The saves' temporary files are seen through inotify (inotifywait), which
# misses none however busy the machine is. Needs Xvfb, xdotool and inotifywait.
set -euo pipefail
game="$1"
runs="${2:-100}"

scripts="$(dirname "${BASH_SOURCE[0]}")/../../scripts"
source "$scripts/scratch.sh"
source "$scripts/virtual-screen.sh"
start_scratch kill-during-save
game_pid=""
watch_pid=""
# A game still running at the end is killed outright: a closing save would only be in the way.
trap '[[ -z "$game_pid" ]] || kill -KILL "$game_pid" 2>/dev/null
      [[ -z "$watch_pid" ]] || kill "$watch_pid" 2>/dev/null; stop_scratch' EXIT

player_home "$scratch/home"
export SDL_AUDIODRIVER=dummy
unset QT_QPA_PLATFORM
file="$XDG_CONFIG_HOME/zorvani.ini"

start_virtual_screen 1024x768 || fail "Xvfb did not start"
xvfb_pid=$VIRTUAL_SCREEN_PID

# Every file made in the settings folder, and every one renamed away, one line each, in order.
command -v inotifywait >/dev/null || fail "needs inotifywait (inotify-tools)"
mkfifo "$scratch/events"
inotifywait -m -e create -e moved_from --format '%e %f' "$XDG_CONFIG_HOME" \
  >"$scratch/events" 2>"$scratch/watch.log" &
watch_pid=$!
exec {events}<"$scratch/events"
# The watch stands once inotifywait says so; a file made after that is always told.
for _ in $(seq 300); do
  grep -q 'Watches established' "$scratch/watch.log" && break
  kill -0 "$watch_pid" 2>/dev/null || fail "inotifywait did not start: $(cat "$scratch/watch.log")"
  sleep 0.1
done
grep -q 'Watches established' "$scratch/watch.log" || fail "inotifywait set up no watch"
marks=0

# All eight slots and the game in progress, dated long ago so that the save at closing changes
# the file; the statistics as the game writes them back when nothing was played.
{
  for slot in 1 2 3 4 5 6 7 8; do
    printf '[GameNo%s]\nGameName=Game number %s\nGameDate=0%s/1%s/98\n' "$slot" "$slot" "$slot" "$slot"
    printf 'Credits=%s\nBorrowed=%s\nSpins=%s\nTotalBets=%s\nBonus=%s\n' \
      $((1000 + slot * 111)) $((1000 * slot)) $((slot * 37)) $((slot * 250)) $((slot * 5))
    printf 'Cherries=%s\nBells=%s\nBonusPool=%s\nBonusPoolWon=0\nCherryWon=%s\nBarRollsWon=0\n\n' \
      $((6 - slot)) $((3 - slot % 4)) $((50 + slot)) $((slot * 3))
  done
  printf '[CurrentGame]\nGameName=CurrentGame\nGameDate=01/01/99\nCredits=4242\nBorrowed=1000\n'
  printf 'Spins=12\nTotalBets=96\nBonus=0\nCherries=6\nBells=3\nBonusPool=50\nBonusPoolWon=0\n'
  printf 'CherryWon=0\nBarRollsWon=0\n\n[Statistics]\n'
  for key in PaidSpins FreeSpins CoinsBet CoinsWon WinningSpins BiggestWin LineWins ScreenPays \
    CherryRolls CherryRollsWon BarRolls BarRollsWon BellPools BellPoolWon CreditsBorrowed \
    CreditsPaidBack; do
    printf '%s=%s\n' "$key" "${#key}"
  done
} >"$scratch/old.ini"

# Microseconds, without starting a process: the waiting loops below must be quick.
now_us() { echo $((10#${EPOCHREALTIME/[.,]/})); }
# Whether an event line tells that the game PID made a temporary file for a save.
save_started() { [[ "$1" == "CREATE .zorvani.ini.$2."*".tmp" ]]; }
# Reads the events up to now: a mark file is made and the events read until it shows, so that
# everything made before it has been read (inotify keeps the order). Prints nothing.
read_events_up_to_now() {
  marks=$((marks + 1))
  touch "$XDG_CONFIG_HOME/watch-mark-$marks"
  local event
  while read -r -u "$events" event; do
    [[ "$event" == "CREATE watch-mark-$marks" ]] && break
  done
  rm -f "$XDG_CONFIG_HOME/watch-mark-$marks"
}
# The temporary files of the game's saves, but for the one planted below.
temporaries() {
  find "$XDG_CONFIG_HOME" -maxdepth 1 -name '.zorvani.ini.*.tmp' ! -name ".zorvani.ini.$xvfb_pid.*" \
    -printf '%f\n' | sort
}

# Starts the game on the old file and waits until its window shows.
start_game() {
  cp "$scratch/old.ini" "$file"
  "$game" >>"$scratch/game.log" 2>&1 &
  game_pid=$!
  timeout 30 xdotool search --sync --onlyvisible --pid "$game_pid" >/dev/null ||
    fail "the game's window did not show; its output: $(tail -n 20 "$scratch/game.log")"
}

# One closing without a kill: when the writes start and end (as far as this script sees them:
# on a busy machine it sees them late, which only widens the window the kills fall in), and what
# the new file is.
start_game
read_events_up_to_now
closed_at=$(now_us)
kill -TERM "$game_pid"
first_write=-1
last_write=0
exited=""
while :; do
  if read -r -t 0.05 -u "$events" event; then
    if save_started "$event" "$game_pid"; then
      ((first_write >= 0)) || first_write=$(($(now_us) - closed_at))
    elif [[ "$event" == "MOVED_FROM .zorvani.ini.$game_pid."*".tmp" ]]; then
      last_write=$(($(now_us) - closed_at))
    elif [[ "$event" == "CREATE watch-mark-$marks" ]]; then
      break
    fi
  elif [[ -z "$exited" ]] && ! kill -0 "$game_pid" 2>/dev/null; then
    # Gone: every event of its closing comes before this mark.
    exited=yes
    marks=$((marks + 1))
    touch "$XDG_CONFIG_HOME/watch-mark-$marks"
  fi
done
rm -f "$XDG_CONFIG_HOME/watch-mark-$marks"
wait "$game_pid" || fail "the game did not close cleanly"
game_pid=""
cp "$file" "$scratch/new.ini"
cmp -s "$scratch/old.ini" "$scratch/new.ini" && fail "closing the game did not change the file"
[[ -z "$(temporaries)" ]] || fail "a clean close left $(temporaries)"
((first_write >= 0)) || fail "no temporary file was seen while the game saved"
# The kills fall anywhere from the close request to a while after the last write.
window_us=$((last_write * 3 / 2 > 5000 ? last_write * 3 / 2 : 5000))
echo "The writes run from ${first_write} to ${last_write} us after the close request;" \
  "kills fall within ${window_us} us"

# Files that are not a killed run's leftovers stay: another program's, and the temporary file of a
# process that is alive (a second copy of the game saving at this moment).
touch "$XDG_CONFIG_HOME/notes.txt" "$XDG_CONFIG_HOME/.zorvani.ini.$xvfb_pid.0.tmp"
old=0
new=0
left=0
previous_left=""
for run in $(seq "$runs"); do
  start_game
  # The files the killed run before left behind are gone now, and only those.
  for name in $previous_left; do
    [[ ! -e "$XDG_CONFIG_HOME/$name" ]] || fail "run $run: the start kept $name"
  done
  ((run % 2 == 0)) || read_events_up_to_now
  kill -TERM "$game_pid"
  started=$(now_us)
  if ((run % 2 == 0)); then
    # At any moment of the closing.
    delay_us=$(( (RANDOM * 32768 + RANDOM) % window_us ))
  else
    # Inside a write: once its temporary file is told, within the next few hundred microseconds.
    while read -r -t 30 -u "$events" event; do
      save_started "$event" "$game_pid" && break
    done
    save_started "${event:-}" "$game_pid" || fail "run $run: no save was told within 30 s"
    delay_us=$(($(now_us) - started + RANDOM % 300))
  fi
  while (($(now_us) - started < delay_us)); do :; done
  kill -KILL "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
  if cmp -s "$file" "$scratch/old.ini"; then
    old=$((old + 1))
  elif cmp -s "$file" "$scratch/new.ini"; then
    new=$((new + 1))
  else
    diff "$scratch/new.ini" "$file" >&2 || true
    fail "run $run (killed ${delay_us} us after the close request): the file is neither old nor new"
  fi
  previous_left="$(temporaries)"
  [[ -z "$previous_left" ]] || left=$((left + 1))
done
# The last run's leftovers are removed by one more start.
start_game
for name in $previous_left; do
  [[ ! -e "$XDG_CONFIG_HOME/$name" ]] || fail "the last start kept $name"
done
kill -KILL "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=""
for name in notes.txt ".zorvani.ini.$xvfb_pid.0.tmp"; do
  [[ -e "$XDG_CONFIG_HOME/$name" ]] || fail "a start removed $name, which is no leftover"
done

echo "$runs kills: $old left the old file, $new the new one; $left left a temporary file, all" \
  "removed by the next start"
