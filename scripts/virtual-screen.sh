# Sourced by every script that needs a real X screen of its own (the desktop and kill tests, the
# install check, the screenshots, the whole-process measurements).
#   start_virtual_screen WxH [XVFB OPTION...]  starts Xvfb on a free display (options such as
#       -dpi 120 are passed on), exports DISPLAY and leaves the server's pid in VIRTUAL_SCREEN_PID;
#       the server is stopped when the script exits. Set the script's own EXIT trap before: it is
#       kept, and runs first, so that what runs on the screen goes before the screen.
#   stop_virtual_screen  stops it now (SIGTERM, so that it removes its lock file).
# The display number Xvfb reports is only trusted once a client has connected to it: when two
# servers start at the same moment one of them can report a display it then fails to serve, so a
# fresh server is started instead (up to five times). -noreset: by default the server resets when
# its last client leaves, and a client connecting in that moment (a window manager just after the
# check) fails.
VIRTUAL_SCREEN_PID=""

start_virtual_screen() {
  local size="$1" number_file
  shift
  stop_virtual_screen
  _virtual_screen_stop_on_exit
  number_file="$(mktemp)"
  for _ in 1 2 3 4 5; do
    : >"$number_file"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset "$@" 3>"$number_file" \
      >/dev/null 2>&1 &
    VIRTUAL_SCREEN_PID=$!
    for _ in $(seq 100); do [[ -s "$number_file" ]] && break; sleep 0.1; done
    if [[ -s "$number_file" ]]; then
      local display=":$(head -n 1 "$number_file")"
      for _ in $(seq 50); do
        if xdpyinfo -display "$display" >/dev/null 2>&1; then
          export DISPLAY="$display"
          rm -f "$number_file"
          return 0
        fi
        sleep 0.1
      done
    fi
    stop_virtual_screen
  done
  rm -f "$number_file"
  return 1
}

stop_virtual_screen() {
  [[ -n "$VIRTUAL_SCREEN_PID" ]] || return 0
  kill "$VIRTUAL_SCREEN_PID" 2>/dev/null || true
  wait "$VIRTUAL_SCREEN_PID" 2>/dev/null || true
  VIRTUAL_SCREEN_PID=""
}

# Puts stop_virtual_screen at the end of the EXIT trap there is, once.
_virtual_screen_stop_on_exit() {
  local current
  current="$(trap -p EXIT)"
  [[ "$current" == *stop_virtual_screen* ]] && return 0
  if [[ -n "$current" ]]; then
    eval "set -- $current"  # trap -- 'COMMAND' EXIT
    trap "$3
stop_virtual_screen" EXIT
  else
    trap stop_virtual_screen EXIT
  fi
}
