#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine (missing packages), builds the Release configuration and
# starts the game. Needs a display (X11 or Wayland); sound plays when there is a sound device.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

scripts/install-deps.sh

cmake --preset release
cmake --build --preset release --parallel "$(nproc)" --target zorvani
exec build/release/bin/zorvani
