# Sourced by the scripts that run the real game outside the test programs (desktop fit, the kill
# test, the install check, the whole-process measurements).
#   start_scratch NAME  makes the scratch folder $scratch (/tmp/zorvani-NAME.XXXXXX), removed on
#                       exit together with every process whose pid is in the array `pids`
#   stop_pids           stops those processes (SIGTERM, so that an X server removes its lock)
#   player_home DIR     a new player's folders under DIR (no saved games, settings or cached
#                       pictures), emptied if they were there, and XDG_* pointed at them
#   fail MESSAGE...     says FAIL and exits 1

start_scratch() {
  scratch="$(mktemp -d "/tmp/zorvani-$1.XXXXXX")"
  pids=()
  trap stop_scratch EXIT
}

stop_pids() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  # Only these: a virtual screen (virtual-screen.sh) outlives them.
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  pids=()
}

stop_scratch() {
  stop_pids
  rm -rf "$scratch"
}

player_home() {
  rm -rf "$1"
  mkdir -p "$1/config" "$1/data" "$1/cache"
  mkdir -p -m 700 "$1/runtime"
  export XDG_CONFIG_HOME="$1/config" XDG_DATA_HOME="$1/data" XDG_CACHE_HOME="$1/cache"
  export XDG_RUNTIME_DIR="$1/runtime"
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
