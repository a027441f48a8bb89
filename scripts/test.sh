#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test (one CTest test per GoogleTest suite,
# on every core). QUILLON_FLAVOUR=ci runs them in the CI build (see scripts/build.sh): one CTest
# test per test program, under AddressSanitizer and UBSan, benchmarks compiled but not run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
flavour="${QUILLON_FLAVOUR:-plain}"
if [ "$flavour" = ci ] && [ -n "${QUILLON_UPDATE_GOLDEN:-}" ]; then
  echo "test: QUILLON_UPDATE_GOLDEN is set; a CI run compares with the golden images, it never writes them" >&2
  exit 2
fi
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$@"
if [ "$flavour" = ci ]; then build="${QUILLON_BUILD_DIR:-$root/build-ci}"; else build="${QUILLON_BUILD_DIR:-$root/build}"; fi
# Leaks, undefined behaviour and heap errors fail the test that caused them.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cd "$build"
ctest --output-on-failure --parallel "${QUILLON_JOBS:-$(nproc)}"
