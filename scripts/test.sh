#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine (missing packages), builds the Release configuration and runs
# every test with CTest, then builds and runs them all again under the sanitizers. Needs no
# display and no sound device.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

scripts/install-deps.sh

# Tests run headless and never touch the real user's settings or saved games.
export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR="$scratch/runtime" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"
export XDG_CACHE_HOME="$scratch/cache"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$XDG_CONFIG_HOME"

cmake --preset release
cmake --build --preset release --parallel "$(nproc)"
ctest --preset release --parallel "$(nproc)"
# The Debian package is made and checked with lintian too.
scripts/package.sh

# The whole suite again in a Debug build under AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer: any finding fails the run. The soak test plays a shorter game here
# (the preset sets ZORVANI_SOAK_SPINS). The asset generators run during the build are sanitized
# too; leaks at their exit are theirs alone and not checked while building.
cmake --preset asan
ASAN_OPTIONS=detect_leaks=0 cmake --build --preset asan --parallel "$(nproc)"
ctest --preset asan --parallel "$(nproc)"
