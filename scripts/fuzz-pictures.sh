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
# with clang into build-fuzz/ and fuzzes a copy of the corpus in build-fuzz/pictures/, so that the
# corpus in the repository stays as it is: inputs worth keeping (a small merged set, and every
# input that broke something, once fixed) are copied into fuzz/corpus/pictures by hand, where the
# display tests replay them in every test run. Exits non-zero when the target failed; the input
# that did it is left in build-fuzz/pictures/artifacts/<date-time>/. Not part of CI.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
source "$here/fuzz-harness.sh"

fuzz_arguments "usage: $0 [SECONDS] | $0 FILE..." "$@"
fuzz_build picture_fuzzer
# A picture too large for the limits must be refused, not allocated: the allocator answers null.
fuzz_environment pictures allocator_may_return_null=1
fuzz_corpus pictures

# 64 megapixels decode into 256 MB, with up to 512 MB of libjpeg's own: 2 GB leaves room.
status=0
"$binary" -max_total_time="$seconds" -max_len=16384 -timeout=30 -rss_limit_mb=2048 \
  -malloc_limit_mb=1024 -dict="$root/fuzz/jpeg.dict" -artifact_prefix="$artifacts/" \
  -print_final_stats=1 "$corpus" >"$log" 2>&1 || status=$?
fuzz_report "$status" '^\*\*\* picture rule' scripts/fuzz-pictures.sh
