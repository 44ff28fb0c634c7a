#!/usr/bin/env bash
# Builds the Release configuration, makes the Debian package (build/release/zorvani_<version>_
# <arch>.deb) with CPack and checks it with lintian: an error fails the script; warnings, infos and
# the overridden checks are shown. Install it with: sudo apt-get install ./build/release/zorvani_*.deb
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

scripts/install-deps.sh
cmake --preset release
cmake --build --preset release --parallel "$(nproc)"

cd build/release
rm -f zorvani_*.deb
cpack -G DEB
debs=(zorvani_*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || { echo "error: no single package was made" >&2; exit 1; }
echo "lintian ${debs[0]}:"
# Shown with the overridden checks (which lintian then counts as failures), judged without them.
lintian --display-info --pedantic --show-overrides "${debs[0]}" || true
lintian --fail-on error "${debs[0]}" >/dev/null || { echo "error: lintian found errors" >&2; exit 1; }
echo "$PWD/${debs[0]}"
