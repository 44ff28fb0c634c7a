#!/usr/bin/env bash
# Fuzzes the reading and writing of the game's INI files (src/storage) with libFuzzer, under
# AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer.
#
#   scripts/fuzz-storage.sh [--keep-going] [SECONDS]
#       fuzz for SECONDS (default 60) from fuzz/corpus/ini; stops at the first crash, or with
#       --keep-going goes on to the end and then sorts the crashes it found by what broke
#   scripts/fuzz-storage.sh FILE...
#       run the target once on each FILE (to reproduce a crash)
#
# Installs the missing packages of scripts/fuzz-packages.txt first (apt-get as root, or through
# sudo). Builds into build-fuzz/ and fuzzes a copy of the seed corpus in build-fuzz/ini/, so that
# the seeds in the repository stay as they are: inputs worth keeping are copied into
# fuzz/corpus/ini by hand (after `build-fuzz/fuzz/storage_fuzzer -merge=1 ...` if many). Exits
# non-zero when the target crashed, leaked or broke one of its checks; the input that did it is
# left in build-fuzz/ini/artifacts/<date-time>/. Not part of CI.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
source "$here/fuzz-harness.sh"

usage="usage: $0 [--keep-going] [SECONDS] | $0 FILE..."
keep_going=0
if [[ "${1:-}" == "--keep-going" ]]; then
  keep_going=1
  shift
fi
fuzz_arguments "$usage" "$@"
[[ $keep_going -eq 0 || ${#reproduce[@]} -eq 0 ]] || { echo "$usage" >&2; exit 2; }
fuzz_build storage_fuzzer
fuzz_environment ini detect_stack_use_after_return=1
fuzz_corpus ini

common=(-max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048
        -artifact_prefix="$artifacts/")
status=0
if [[ $keep_going -eq 0 ]]; then
  "$binary" "${common[@]}" -print_final_stats=1 "$corpus" >"$log" 2>&1 || status=$?
  fuzz_report "$status" '^\*\*\* storage invariant' scripts/fuzz-storage.sh
  exit 0
fi

# Fork mode: the fuzzing runs in a child that is started again after each crash; at the end the
# crashes are sorted by what broke.
"$binary" "${common[@]}" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
  "$corpus" >"$log" 2>&1 || status=$?
echo
# The last progress line: "#RUNS: cov: N ft: N corp: N exec/s N oom/timeout/crash: A/B/C ..."
last="$(grep -E '^#[0-9]+: cov:' "$log" | tail -n 1 || true)"
crashes="$(fuzz_count "$artifacts")"
runs="$(sed -E 's/^#([0-9]+):.*/\1/' <<<"$last")"
elapsed="$(sed -E 's/.* time: ([0-9]+)s.*/\1/' <<<"$last")"
echo "Executions:      $runs"
echo "Executions/s:    $(( ${runs:-0} / (${elapsed:-0} > 0 ? ${elapsed:-1} : 1) )) (${elapsed}s in all)"
echo "Corpus:          $(fuzz_count "$corpus") files"
echo "Failing inputs:  $crashes (oom/timeout/crash: $(sed -E 's/.*crash: ([0-9/]+).*/\1/' <<<"$last"))"
echo "Full log:        $log"
if [[ $crashes -gt 0 ]]; then
  echo
  echo "What broke, and how often (each input run again to see):"
  for input in "$artifacts"/*; do
    "$binary" -runs=1 -timeout=10 "$input" 2>&1 |
      grep -E -m 1 -A 1 '^\*\*\* storage invariant|^==[0-9]+==ERROR|runtime error:' |
      sed -E 's/^ +//; s/==[0-9]+==/==/; s/0x[0-9a-f]+/0x.../g' | paste -sd ' ' |
      cut -c 1-160 || true
  done | sort | uniq -c | sort -rn
  echo "The inputs are in $artifacts; reproduce one with: scripts/fuzz-storage.sh FILE"
  exit 1
fi
echo "No crash."
