# Sourced by the scripts that need a real X screen of their own. start_virtual_screen WxH starts
# Xvfb on a free display and exports DISPLAY; its pid is left in VIRTUAL_SCREEN_PID. The display
# number Xvfb reports is only trusted once a client has connected to it: when two servers start at
# the same moment one of them can report a display it then fails to serve, so a fresh server is
# started instead (up to five times). -noreset: by default the server resets when its last client
# leaves, and a client connecting in that moment (a window manager just after the check) fails.
start_virtual_screen() {
  local size="$1" number_file
  number_file="$(mktemp)"
  for _ in 1 2 3 4 5; do
    : >"$number_file"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$number_file" 2>/dev/null &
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
    kill "$VIRTUAL_SCREEN_PID" 2>/dev/null || true
    wait "$VIRTUAL_SCREEN_PID" 2>/dev/null || true
  done
  rm -f "$number_file"
  return 1
}
