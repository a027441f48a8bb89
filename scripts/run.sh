#!/usr/bin/env bash
# Sets up the machine, builds Quillon and runs it. Arguments go to the program.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
build="${QUILLON_BUILD_DIR:-$root/build}"
exec "$build/App/Quillon" "$@"
