# Sourced by the fuzzing scripts (fuzz-pictures.sh, fuzz-storage.sh): one libFuzzer target of
# fuzz/CMakeLists.txt built with clang under AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/, and run over a copy of its corpus there, so that the
# corpus in the repository stays as it is. Expects `here` (scripts/) and `root` to be set.
#   fuzz_arguments USAGE ARG...   SECONDS (default 60) or FILE... to reproduce: sets `seconds`
#                                 and the array `reproduce`
#   fuzz_build TARGET             installs what is missing, configures and builds; sets `binary`
#   fuzz_environment NAME OPTIONS the sanitizers' options (OPTIONS added to ASAN_OPTIONS) and a
#                                 scratch TMPDIR, memory-backed where there is one, for the files
#                                 the target writes; runs the target once on each file to
#                                 reproduce and exits, when files were given
#   fuzz_corpus NAME              a fresh copy of fuzz/corpus/NAME: sets `corpus`, `artifacts`
#                                 (this run's failing inputs), `log`
#   fuzz_report STATUS RULE SCRIPT  the run's figures; on a failure what broke (RULE: the
#                                 target's own message, a regular expression) and exit 1

fuzz_arguments() {
  local usage="$1" file
  shift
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
}

fuzz_build() {
  local target="$1" cxx out jobs launcher=()
  "$here/install-deps.sh" "$here/packages.txt" "$here/fuzz-packages.txt"
  cxx="$(command -v clang++-14 || command -v clang++ || true)"
  [[ -n "$cxx" ]] || { echo "error: clang++ not found" >&2; exit 1; }
  out="$root/build-fuzz"
  mkdir -p "$out"
  command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # -O1, as libFuzzer's own guide builds targets: an unoptimised build runs a few times slower.
  cmake -S "$root" -B "$out" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DZORVANI_SANITIZE=ON -DZORVANI_FUZZ=ON -DZORVANI_BUILD_TESTS=OFF \
    -DZORVANI_BUILD_BENCHMARKS=OFF "${launcher[@]}" >"$out/configure.log" 2>&1 ||
    { cat "$out/configure.log"; exit 1; }
  jobs="$(nproc)"
  [[ "$jobs" -le 2 ]] || jobs=2
  # The asset generators are built with the sanitizers too and run during the build: their own
  # exit-time leaks inside Qt's font and GUI set-up are not the targets'.
  ASAN_OPTIONS=detect_leaks=0 cmake --build "$out" --target "$target" --parallel "$jobs"
  binary="$out/fuzz/$target"
}

fuzz_environment() {
  local name="$1" options="$2" symbolizer scratch_base
  symbolizer="$(command -v llvm-symbolizer-14 || true)"
  [[ -n "$symbolizer" || ! -x /usr/lib/llvm-14/bin/llvm-symbolizer ]] ||
    symbolizer=/usr/lib/llvm-14/bin/llvm-symbolizer
  [[ -z "$symbolizer" ]] || export ASAN_SYMBOLIZER_PATH="$symbolizer"
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:$options:${ASAN_OPTIONS:-}"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
  export LSAN_OPTIONS="suppressions=$here/lsan-suppressions.txt:print_suppressions=0:${LSAN_OPTIONS:-}"
  export QT_QPA_PLATFORM=offscreen
  scratch_base=/tmp
  [[ -d /dev/shm && -w /dev/shm ]] && scratch_base=/dev/shm
  fuzz_scratch="$(mktemp -d "$scratch_base/zorvani-fuzz-$name.XXXXXX")"
  trap 'rm -rf "$fuzz_scratch"' EXIT
  export TMPDIR="$fuzz_scratch"
  if [[ ${#reproduce[@]} -gt 0 ]]; then
    local status=0
    "$binary" -runs=1 "${reproduce[@]}" || status=$?
    exit "$status"
  fi
}

fuzz_count() { find "$1" -maxdepth 1 -type f | wc -l; }

fuzz_corpus() {
  local name="$1" run="$root/build-fuzz/$1"
  corpus="$run/corpus"
  artifacts="$run/artifacts/$(date +%Y%m%d-%H%M%S)"
  log="$run/fuzz.log"
  rm -rf "$corpus"
  mkdir -p "$corpus" "$artifacts"
  cp "$root/fuzz/corpus/$name"/* "$corpus"/
  echo "Fuzzing for ${seconds}s over a copy of fuzz/corpus/$name ($(fuzz_count "$corpus") seeds) in $corpus"
}

fuzz_report() {
  local status="$1" rule="$2" script="$3"
  figure() { sed -n "s/^stat::$1: *//p" "$log" | tail -n 1; }
  echo
  echo "Executions:      $(figure number_of_executed_units)"
  echo "Executions/s:    $(figure average_exec_per_sec)"
  echo "New inputs:      $(figure new_units_added) (corpus now $(fuzz_count "$corpus") files)"
  echo "Slowest input:   $(figure slowest_unit_time_sec) s"
  echo "Peak memory:     $(figure peak_rss_mb) MB"
  echo "Full log:        $log"
  if [[ $status -ne 0 ]]; then
    echo
    echo "CRASH (libFuzzer exit status $status):"
    grep -E -m 1 -A 3 "$rule|^==[0-9]+== ?ERROR|runtime error:|out-of-memory" "$log" ||
      tail -n 30 "$log"
    grep -E 'Test unit written to' "$log" || true
    echo "Reproduce with: $script <the file written above>"
    exit 1
  fi
  echo "No crash."
}
