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
# sudo). Builds into build-fuzz/ and fuzzes a copy of the seed corpus there, so that the seeds in
# the repository stay as they are: inputs worth keeping are copied into fuzz/corpus/ini by hand
# (after `build-fuzz/storage_fuzzer -merge=1 ...` if many). Exits non-zero when the target
# crashed, leaked or broke one of its checks; the input that did it is left in
# build-fuzz/artifacts/<date-time>/. Not part of CI.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"

# --- The packages -------------------------------------------------------------------------------
"$here/install-deps.sh" "$here/fuzz-packages.txt"

# --- The arguments ------------------------------------------------------------------------------
usage="usage: $0 [--keep-going] [SECONDS] | $0 FILE..."
seconds=60
keep_going=0
reproduce=()
if [[ "${1:-}" == "--keep-going" ]]; then
  keep_going=1
  shift
fi
if [[ $# -eq 1 && "$1" =~ ^[0-9]+$ ]]; then
  seconds="$1"
  [[ "$seconds" -gt 0 ]] || { echo "error: give a number of seconds above 0" >&2; exit 2; }
elif [[ $# -gt 0 ]]; then
  [[ $keep_going -eq 0 ]] || { echo "$usage" >&2; exit 2; }
  for file in "$@"; do
    [[ -f "$file" ]] || { echo "$usage" >&2; exit 2; }
    reproduce+=("$(cd "$(dirname "$file")" && pwd)/$(basename "$file")")
  done
fi

# --- The build ----------------------------------------------------------------------------------
cxx="$(command -v clang++-14 || command -v clang++ || true)"
[[ -n "$cxx" ]] || { echo "error: clang++ not found" >&2; exit 1; }
symbolizer="$(command -v llvm-symbolizer-14 || true)"
[[ -n "$symbolizer" || ! -x /usr/lib/llvm-14/bin/llvm-symbolizer ]] ||
  symbolizer=/usr/lib/llvm-14/bin/llvm-symbolizer

out="$root/build-fuzz"
mkdir -p "$out"
binary="$out/storage_fuzzer"
sources=(
  "$root/fuzz/StorageFuzzer.cpp"
  "$root/src/storage/FileReplacement.cpp"
  "$root/src/storage/IniFile.cpp"
  "$root/src/storage/IniNumbers.cpp"
  "$root/src/storage/IniText.cpp"
  "$root/src/storage/ProgramPaths.cpp"
  "$root/src/storage/SavedGames.cpp"
  "$root/src/storage/SkinSettings.cpp"
  "$root/src/storage/TextEncoding.cpp"
  "$root/src/storage/Utf8Text.cpp"
  "$root/src/files/DataFolders.cpp"
  "$root/src/files/FileSearch.cpp"
  "$root/src/files/WholeFile.cpp"
)
echo "Building $binary with $("$cxx" --version | head -n 1)"
"$cxx" -std=c++20 -g -O1 -fno-omit-frame-pointer \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -Wall -Wextra \
  -I"$root/src/storage" -I"$root/src/files" -I"$root/src/engine" \
  "${sources[@]}" -o "$binary.new"
mv "$binary.new" "$binary"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
[[ -z "$symbolizer" ]] || export ASAN_SYMBOLIZER_PATH="$symbolizer"

# The target keeps its files in a directory of its own under TMPDIR: memory-backed where there is
# one, since every input is written to disk several times and flushed.
scratch_base=/tmp
[[ -d /dev/shm && -w /dev/shm ]] && scratch_base=/dev/shm
scratch="$(mktemp -d "$scratch_base/zorvani-fuzz-run.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
export TMPDIR="$scratch"

if [[ ${#reproduce[@]} -gt 0 ]]; then
  exec_status=0
  "$binary" -runs=1 "${reproduce[@]}" || exec_status=$?
  exit "$exec_status"
fi

# --- The run ------------------------------------------------------------------------------------
count() { find "$1" -maxdepth 1 -type f | wc -l; }
corpus="$out/corpus"
artifacts="$out/artifacts/$(date +%Y%m%d-%H%M%S)"
log="$out/fuzz.log"
rm -rf "$corpus"
mkdir -p "$corpus" "$artifacts"
cp "$root"/fuzz/corpus/ini/* "$corpus"/
echo "Fuzzing for ${seconds}s over a copy of fuzz/corpus/ini ($(count "$corpus") seeds) in $corpus"

common=(-max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048
        -artifact_prefix="$artifacts/")
status=0
if [[ $keep_going -eq 0 ]]; then
  "$binary" "${common[@]}" -print_final_stats=1 "$corpus" >"$log" 2>&1 || status=$?
else
  # Fork mode: the fuzzing runs in a child that is started again after each crash.
  "$binary" "${common[@]}" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    "$corpus" >"$log" 2>&1 || status=$?
fi

echo
if [[ $keep_going -eq 0 ]]; then
  figure() { sed -n "s/^stat::$1: *//p" "$log" | tail -n 1; }
  echo "Executions:      $(figure number_of_executed_units)"
  echo "Executions/s:    $(figure average_exec_per_sec)"
  echo "New inputs:      $(figure new_units_added) (corpus now $(count "$corpus") files)"
  echo "Slowest input:   $(figure slowest_unit_time_sec) s"
  echo "Peak memory:     $(figure peak_rss_mb) MB"
  echo "Full log:        $log"
  if [[ $status -ne 0 ]]; then
    echo
    echo "CRASH (libFuzzer exit status $status):"
    grep -E -m 1 -A 3 '^\*\*\* storage invariant|^==[0-9]+==ERROR|runtime error:|^==[0-9]+== ERROR' \
      "$log" || tail -n 30 "$log"
    grep -E 'Test unit written to' "$log" || true
    echo "Reproduce with: scripts/fuzz-storage.sh <the file written above>"
    exit 1
  fi
else
  # The last progress line: "#RUNS: cov: N ft: N corp: N exec/s N oom/timeout/crash: A/B/C ..."
  last="$(grep -E '^#[0-9]+: cov:' "$log" | tail -n 1 || true)"
  crashes="$(count "$artifacts")"
  runs="$(sed -E 's/^#([0-9]+):.*/\1/' <<<"$last")"
  elapsed="$(sed -E 's/.* time: ([0-9]+)s.*/\1/' <<<"$last")"
  echo "Executions:      $runs"
  echo "Executions/s:    $(( ${runs:-0} / (${elapsed:-0} > 0 ? ${elapsed:-1} : 1) )) (${elapsed}s in all)"
  echo "Corpus:          $(count "$corpus") files"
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
fi
echo "No crash."
