#!/usr/bin/env bash
# A private sound server for one test: PipeWire with wireplumber and pipewire-pulse on their own
# session bus and runtime folder, a null sink as the default sink, and the program given run
# against it (SDL on its own default driver). The program gets "--restart-command CMD", which
# kills the three servers and starts them again, returning once the server takes clients.
#   sound-server.sh run PROGRAM [ARGS...]
#   sound-server.sh restart         (only from inside a run: uses its folder)
# Exits 77 (skipped) when a server or tool is not installed.
set -euo pipefail

need=(dbus-daemon pipewire wireplumber pipewire-pulse pactl parec)

start_servers() {
  local state="$ZORVANI_SOUND_STATE"
  pipewire >>"$state/pipewire.log" 2>&1 &
  echo $! >"$state/pipewire.pid"
  wait_for 10 test -S "$XDG_RUNTIME_DIR/pipewire-0"
  wireplumber >>"$state/wireplumber.log" 2>&1 &
  echo $! >"$state/wireplumber.pid"
  pipewire-pulse >>"$state/pipewire-pulse.log" 2>&1 &
  echo $! >"$state/pipewire-pulse.pid"
  wait_for 20 pactl info
  # A server just started may answer "info" before it takes modules, and leave a call hanging
  # (pactl's own limit is 30 s): each call is given up after 10 s and tried again until the sink
  # is there and is the default, which it is once the session manager has taken it.
  wait_for 60 sh -c 'timeout 10 pactl list short sinks | grep -q zorvani_test ||
    timeout 10 pactl load-module module-null-sink sink_name=zorvani_test'
  wait_for 60 sh -c 'timeout 10 pactl set-default-sink zorvani_test &&
    timeout 10 pactl get-default-sink | grep -qx zorvani_test'
}

stop_servers() {
  local state="$ZORVANI_SOUND_STATE" name pid
  for name in pipewire-pulse wireplumber pipewire; do
    [[ -f "$state/$name.pid" ]] || continue
    pid="$(cat "$state/$name.pid")"
    kill "$pid" 2>/dev/null || true
    # Waited for by polling: these are children of the run, not of a restart.
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    kill -9 "$pid" 2>/dev/null || true
    rm -f "$state/$name.pid"
  done
}

# wait_for SECONDS COMMAND...: runs COMMAND until it succeeds, at most SECONDS long.
wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    if ((SECONDS >= deadline)); then
      echo "sound-server.sh: gave up waiting for: $*" >&2
      return 1
    fi
    sleep 0.05
  done
}

case "${1:-}" in
  restart)
    stop_servers
    start_servers
    ;;
  run)
    shift
    for tool in "${need[@]}"; do
      if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed (scripts/packages.txt names its package)"
        exit 77
      fi
    done
    scratch="$(mktemp -d)"
    export ZORVANI_SOUND_STATE="$scratch"
    bus_pid=""
    cleanup() {
      stop_servers
      [[ -n "$bus_pid" ]] && kill "$bus_pid" 2>/dev/null
      if [[ "${ZORVANI_KEEP_LOGS:-}" != "" ]]; then
        cp "$scratch"/*.log "$ZORVANI_KEEP_LOGS"/ 2>/dev/null || true
      fi
      rm -rf "$scratch"
    }
    trap cleanup EXIT
    export XDG_RUNTIME_DIR="$scratch/runtime" HOME="$scratch/home"
    export XDG_CONFIG_HOME="$scratch/config" XDG_STATE_HOME="$scratch/state"
    export XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_STATE_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
    # Nothing of the caller's sound set-up: SDL picks its own driver, libpulse finds our server.
    unset SDL_AUDIODRIVER PULSE_SERVER PULSE_RUNTIME_PATH PULSE_LATENCY_MSEC PIPEWIRE_REMOTE \
          PIPEWIRE_RUNTIME_DIR
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
    bus_pid="$(dbus-daemon --session --fork --print-pid --address="$DBUS_SESSION_BUS_ADDRESS")"
    start_servers
    program="$1"
    shift
    "$program" --restart-command "$(printf '%q' "${BASH_SOURCE[0]}") restart" "$@"
    ;;
  *)
    echo "usage: $0 run PROGRAM [ARGS...] | restart" >&2
    exit 2
    ;;
esac
