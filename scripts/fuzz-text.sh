#!/usr/bin/env bash
# Fuzzes the saved-game text and the settings texts (window.ini, skin.ini, a skin's Testing.ini)
# in memory with libFuzzer, under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer:
# the two targets run side by side, one on each core, without touching the file system.
#
#   scripts/fuzz-text.sh [SECONDS]     fuzz each target for SECONDS (default 600)
#   scripts/fuzz-text.sh TARGET FILE   run TARGET (saved_game_text_fuzzer or
#                                      settings_text_fuzzer) once on FILE, to reproduce a crash
#
# Seeds come from fuzz/corpus/ini (copied into build-fuzz/, so the repository's corpus stays as
# it is). Exits non-zero when a target crashed, leaked or broke one of its checks; the input is
# left in build-fuzz/<target>/artifacts/. Not part of CI.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
source "$here/fuzz-harness.sh"

targets=(saved_game_text_fuzzer settings_text_fuzzer)
seconds=600
reproduce=()
if [[ $# -eq 2 ]]; then
  fuzz_build "$1"
  fuzz_environment text ""
  exec "$binary" -runs=1 "$2"
fi
[[ $# -eq 0 ]] || { [[ "$1" =~ ^[1-9][0-9]*$ ]] && seconds="$1"; } ||
  { echo "usage: $0 [SECONDS] | $0 TARGET FILE" >&2; exit 2; }

for target in "${targets[@]}"; do fuzz_build "$target"; done
fuzz_environment text ""

pids=()
for target in "${targets[@]}"; do
  run="$root/build-fuzz/$target"
  rm -rf "$run/corpus"
  mkdir -p "$run/corpus" "$run/artifacts"
  cp "$root/fuzz/corpus/ini"/* "$run/corpus"/
  "$root/build-fuzz/fuzz/$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$run/artifacts/" "$run/corpus" \
    >"$run/fuzz.log" 2>&1 &
  pids+=($!)
done
echo "Fuzzing ${targets[*]} for ${seconds}s each, side by side"

status=0
for i in "${!targets[@]}"; do
  target="${targets[$i]}"
  log="$root/build-fuzz/$target/fuzz.log"
  result=0
  wait "${pids[$i]}" || result=$?
  figure() { sed -n "s/^stat::$1: *//p" "$log" | tail -n 1; }
  echo
  echo "$target:"
  echo "  Executions:    $(figure number_of_executed_units)"
  echo "  Executions/s:  $(figure average_exec_per_sec)"
  echo "  Peak memory:   $(figure peak_rss_mb) MB"
  echo "  Full log:      $log"
  if [[ $result -ne 0 ]]; then
    status=1
    echo "  CRASH (libFuzzer exit status $result):"
    grep -E -m 1 -A 3 'invariant broken|^==[0-9]+== ?ERROR|runtime error:' "$log" || tail -n 20 "$log"
    echo "  Reproduce with: $0 $target <the input in build-fuzz/$target/artifacts/>"
  fi
done
exit "$status"
