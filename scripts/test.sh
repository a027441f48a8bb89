#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$@"
build="${QUILLON_BUILD_DIR:-$root/build}"
cd "$build"
ctest --output-on-failure --parallel "${QUILLON_JOBS:-$(nproc)}"
