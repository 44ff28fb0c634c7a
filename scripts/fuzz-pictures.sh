#!/usr/bin/env bash
# Fuzzes the picture path (the JPEG decoder, and replacement pictures loaded and scaled for a
# screen) with libFuzzer, under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer.
#
#   scripts/fuzz-pictures.sh [SECONDS]
#       fuzz for SECONDS (default 60) from fuzz/corpus/pictures; stops at the first crash, leak,
#       out-of-memory or broken rule
#   scripts/fuzz-pictures.sh FILE...
#       run the target once on each FILE (to reproduce a crash)
#
# Installs the missing packages of scripts/fuzz-packages.txt first. Builds the game's libraries
# with clang into build-fuzz/pictures/ and fuzzes a copy of the corpus there, so that the corpus
# in the repository stays as it is: inputs worth keeping (a small merged set, and every input that
# broke something, once fixed) are copied into fuzz/corpus/pictures by hand, where the display
# tests replay them in every test run. Exits non-zero when the target failed; the input that did
# it is left in build-fuzz/pictures/artifacts/<date-time>/. Not part of CI.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"

"$here/install-deps.sh" "$here/packages.txt" "$here/fuzz-packages.txt"

# --- The arguments ------------------------------------------------------------------------------
usage="usage: $0 [SECONDS] | $0 FILE..."
seconds=60
reproduce=()
if [[ $# -eq 1 && "$1" =~ ^[0-9]+$ ]]; then
  seconds="$1"
  [[ "$seconds" -gt 0 ]] || { echo "error: give a number of seconds above 0" >&2; exit 2; }
elif [[ $# -gt 0 ]]; then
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

out="$root/build-fuzz/pictures"
mkdir -p "$out"
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$out" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=Debug \
  -DZORVANI_SANITIZE=ON -DZORVANI_FUZZ=ON -DZORVANI_BUILD_TESTS=OFF \
  -DZORVANI_BUILD_BENCHMARKS=OFF "${launcher[@]}" >"$out/configure.log" 2>&1 ||
  { cat "$out/configure.log"; exit 1; }
jobs="$(nproc)"
[[ "$jobs" -le 2 ]] || jobs=2
# The asset generators are built with the sanitizers too and run during the build: their own
# exit-time leaks inside Qt's font and GUI set-up are not the picture path's.
ASAN_OPTIONS=detect_leaks=0 cmake --build "$out" --target picture_fuzzer --parallel "$jobs"
binary="$out/fuzz/picture_fuzzer"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$here/lsan-suppressions.txt:print_suppressions=0:${LSAN_OPTIONS:-}"
export QT_QPA_PLATFORM=offscreen
[[ -z "$symbolizer" ]] || export ASAN_SYMBOLIZER_PATH="$symbolizer"

# The target writes each input as a file: into memory where there is a memory-backed /dev/shm.
scratch_base=/tmp
[[ -d /dev/shm && -w /dev/shm ]] && scratch_base=/dev/shm
scratch="$(mktemp -d "$scratch_base/zorvani-fuzz-pictures.XXXXXX")"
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
cp "$root"/fuzz/corpus/pictures/* "$corpus"/
echo "Fuzzing for ${seconds}s over a copy of fuzz/corpus/pictures ($(count "$corpus") seeds) in $corpus"

# 64 megapixels decode into 256 MB, with up to 512 MB of libjpeg's own: 2 GB leaves room.
status=0
"$binary" -max_total_time="$seconds" -max_len=16384 -timeout=30 -rss_limit_mb=2048 \
  -malloc_limit_mb=1024 -dict="$root/fuzz/jpeg.dict" -artifact_prefix="$artifacts/" \
  -print_final_stats=1 "$corpus" >"$log" 2>&1 || status=$?

figure() { sed -n "s/^stat::$1: *//p" "$log" | tail -n 1; }
echo
echo "Executions:      $(figure number_of_executed_units)"
echo "Executions/s:    $(figure average_exec_per_sec)"
echo "New inputs:      $(figure new_units_added) (corpus now $(count "$corpus") files)"
echo "Slowest input:   $(figure slowest_unit_time_sec) s"
echo "Peak memory:     $(figure peak_rss_mb) MB"
echo "Full log:        $log"
if [[ $status -ne 0 ]]; then
  echo
  echo "CRASH (libFuzzer exit status $status):"
  grep -E -m 1 -A 3 '^\*\*\* picture rule|^==[0-9]+==ERROR|runtime error:|out-of-memory' "$log" ||
    tail -n 30 "$log"
  grep -E 'Test unit written to' "$log" || true
  echo "Reproduce with: scripts/fuzz-pictures.sh <the file written above>"
  exit 1
fi
echo "No crash."
