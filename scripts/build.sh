#!/usr/bin/env bash
# Configures and builds Quillon. Extra arguments go to cmake.
#   QUILLON_FLAVOUR=plain (default)  g++, RelWithDebInfo, into build/
#   QUILLON_FLAVOUR=ci               clang, AddressSanitizer + UBSan, the lowest layers
#                                    instrumented for fuzzing, unity batches, no debug
#                                    information, assertions on, shared libraries linked by lld
#                                    (one thread a link: the links run side by side anyway, and
#                                    lld's threads only spin against each other), one CTest test
#                                    per test program; into build-ci/. Precompiled headers
#                                    only when the compiler cache is empty (or ccache is missing):
#                                    a clang .pch holds the absolute path of its build folder, so
#                                    every file compiled with it misses the cache in a checkout
#                                    elsewhere, which costs nothing when there is nothing to hit
#                                    and saves about a sixth of the compiling; with a filled cache the
#                                    files compiled without them hit it. The choice is made when
#                                    the folder is first configured and kept after that (the fuzz
#                                    build has filled the cache by the time the rest is built);
#                                    QUILLON_PCH=ON or OFF makes it.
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
    pch="${QUILLON_PCH:-}"
    if [ -z "$pch" ] && [ ! -f "$build/CMakeCache.txt" ]; then
      pch=OFF
      if ! command -v ccache >/dev/null ||
         [ "$(ccache --print-stats 2>/dev/null | awk '$1 == "files_in_cache" { print $2 }')" = 0 ]; then
        pch=ON
      fi
    fi
    args=(-DCMAKE_BUILD_TYPE=Ci -DQUILLON_SANITIZE=ON -DQUILLON_FUZZ=ON -DQUILLON_UNITY=ON ${pch:+-DQUILLON_PCH=$pch}
          -DQUILLON_SHARED=ON "-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -Wl,--threads=1"
          "-DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld -Wl,--threads=1"
          -DQUILLON_TEST_UNIT=program -DQUILLON_BENCHMARKS=ON) ;;
  *)
    echo "build: unknown QUILLON_FLAVOUR '$flavour' (plain or ci)" >&2; exit 2 ;;
esac
cmake -S "$root" -B "$build" -G Ninja "${args[@]}" "$@" >/dev/null
cmake --build "$build" --parallel "${QUILLON_JOBS:-$(nproc)}" ${QUILLON_TARGETS:+--target $QUILLON_TARGETS}
