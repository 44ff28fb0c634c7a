#!/usr/bin/env bash
# The game as a screen reader finds it: a private session bus with the accessibility bus, the real
# game (on a virtual X screen of its own: Qt's offscreen platform has no AT-SPI bridge; with
# accessibility always on and chance seeded) and an AT-SPI client
# (screen_reader_client.py) that reads the cabinet, presses SPIN and listens for the announcements.
#   screen-reader.sh PROGRAM ENGINE_SOURCE_DIR
# Exits 77 (skipped) when the accessibility bus or pyatspi is not installed.
set -euo pipefail
program="$1"
engine_dir="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../../scripts/virtual-screen.sh
source "$here/../../scripts/virtual-screen.sh"
launcher=/usr/libexec/at-spi-bus-launcher
# The first spin of this seed pays on five lines (Oranges and Cherries), the second on none.
seed=141

for tool in dbus-daemon "$launcher" /usr/bin/python3 Xvfb xdpyinfo; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (scripts/packages.txt names its package)"
    exit 77
  fi
done
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  echo "SKIPPED: pyatspi is not installed (python3-pyatspi in scripts/packages.txt)"
  exit 77
fi

scratch="$(mktemp -d)"
bus_pid="" launcher_pid="" game_pid=""

# gone PID: the process has ended (a zombie has ended too; its parent has yet to collect it).
gone() {
  local state
  state="$(ps -o stat= -p "$1" 2>/dev/null)" || return 0
  [[ "$state" == Z* ]]
}

# stop PID: asks the process and, first, everything it started to end (deepest first, so that each
# parent collects its children), waits for them and kills what would not end.
stop() {
  local pid="$1" child
  [[ -n "$pid" ]] || return 0
  for child in $(ps -o pid= --ppid "$pid" 2>/dev/null); do stop "$child"; done
  kill "$pid" 2>/dev/null || return 0
  for _ in $(seq 200); do gone "$pid" && break; sleep 0.05; done
  kill -9 "$pid" 2>/dev/null || true
  # Collected here when it is a child of this script; else left to its parent to collect before
  # that is stopped in turn.
  wait "$pid" 2>/dev/null || true
  for _ in $(seq 100); do ps -p "$pid" >/dev/null || break; sleep 0.05; done
}

cleanup() {
  stop "$game_pid"
  stop "$launcher_pid"
  stop "$bus_pid"
  if [[ -f "$scratch/game.log" ]]; then
    echo "--- the game's output"
    cat "$scratch/game.log"
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT

# wait_for SECONDS COMMAND...: runs COMMAND until it succeeds, at most SECONDS long.
wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    if ((SECONDS >= deadline)); then
      echo "screen-reader.sh: gave up waiting for: $*" >&2
      return 1
    fi
    sleep 0.05
  done
}

export XDG_RUNTIME_DIR="$scratch/runtime" HOME="$scratch/home"
export XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
unset WAYLAND_DISPLAY AT_SPI_BUS_ADDRESS

start_virtual_screen 1024x768

export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS" >"$scratch/bus.log" 2>&1 &
bus_pid=$!
wait_for 30 dbus-send --session --dest=org.freedesktop.DBus --print-reply /org/freedesktop/DBus \
  org.freedesktop.DBus.ListNames

"$launcher" --launch-immediately >"$scratch/launcher.log" 2>&1 &
launcher_pid=$!
wait_for 30 dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
  ZORVANI_RANDOM_SEED="$seed" "$program" >"$scratch/game.log" 2>&1 &
game_pid=$!

/usr/bin/python3 "$here/screen_reader_client.py" "$seed" "$engine_dir"

# The game closes as a player's desktop would close it; a finding of the sanitizers as it exits
# fails the test.
kill -TERM "$game_pid"
for _ in $(seq 1200); do gone "$game_pid" && break; sleep 0.05; done
if ! gone "$game_pid"; then
  echo "FAIL: the game did not close within a minute of SIGTERM"
  exit 1
fi
game_status=0
wait "$game_pid" || game_status=$?
game_pid=""
if ((game_status != 0)); then
  echo "FAIL: the game exited with status $game_status"
  exit 1
fi
