#!/usr/bin/env bash
# Configures and builds Quillon. Extra arguments go to cmake.
#   QUILLON_FLAVOUR=plain (default)  g++, RelWithDebInfo, into build/
#   QUILLON_FLAVOUR=ci               clang, AddressSanitizer + UBSan, the lowest layers
#                                    instrumented for fuzzing, unity batches, no debug
#                                    information, assertions on, shared libraries linked by lld
#                                    (one thread a link: the links run side by side anyway, and
#                                    lld's threads only spin against each other), one CTest test
#                                    per test program; into build-ci/. No
#                                    precompiled headers: a clang .pch holds the absolute paths of
#                                    its build folder, so every file compiled with it would miss
#                                    the compiler cache in a checkout elsewhere (QUILLON_PCH=ON
#                                    gives them to a local build).
#   QUILLON_BUILD_DIR overrides the folder, QUILLON_JOBS the number of parallel jobs.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
flavour="${QUILLON_FLAVOUR:-plain}"
args=()
case "$flavour" in
  plain)
    build="${QUILLON_BUILD_DIR:-$root/build}" ;;
  ci)
    build="${QUILLON_BUILD_DIR:-$root/build-ci}"
    export CC=clang CXX=clang++
    args=(-DCMAKE_BUILD_TYPE=Ci -DQUILLON_SANITIZE=ON -DQUILLON_FUZZ=ON -DQUILLON_UNITY=ON -DQUILLON_PCH=OFF
          -DQUILLON_SHARED=ON "-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -Wl,--threads=1"
          "-DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld -Wl,--threads=1"
          -DQUILLON_TEST_UNIT=program -DQUILLON_BENCHMARKS=ON) ;;
  *)
    echo "build: unknown QUILLON_FLAVOUR '$flavour' (plain or ci)" >&2; exit 2 ;;
esac
cmake -S "$root" -B "$build" -G Ninja "${args[@]}" "$@" >/dev/null
cmake --build "$build" --parallel "${QUILLON_JOBS:-$(nproc)}" ${QUILLON_TARGETS:+--target $QUILLON_TARGETS}
