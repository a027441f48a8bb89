#!/usr/bin/env bash
# Builds every libFuzzer target (*_fuzz.cpp) with clang and runs each for a bounded time over its
# seed corpus (testdata/fuzz/<Name>/ beside the target, when there is one).
#   scripts/fuzz.sh [SECONDS_PER_TARGET]   (default 20)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-20}"
build="${QUILLON_FUZZ_BUILD_DIR:-$root/build-fuzz}"

mapfile -t sources < <(cd "$root" && git ls-files '*_fuzz.cpp' 2>/dev/null || find . -name '*_fuzz.cpp')
if [ ${#sources[@]} -eq 0 ]; then
  echo "fuzz: no targets"
  exit 0
fi

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DQUILLON_FUZZ=ON -DQUILLON_BENCHMARKS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DQUILLON_AREAS=Platform;Source;Tools" \
  "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link,address,undefined" "-DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
targets=()
for s in "${sources[@]}"; do targets+=("$(basename "$s" .cpp)"); done
cmake --build "$build" --parallel "${QUILLON_JOBS:-$(nproc)}" --target "${targets[@]}"

failed=0
for s in "${sources[@]}"; do
  name="$(basename "$s" .cpp)"
  exe="$(find "$build" -type f -name "$name" -perm -u+x | head -n 1)"
  seeds="$root/$(dirname "$s")/testdata/fuzz/${name%_fuzz}"
  work="$(mktemp -d)"
  [ -d "$seeds" ] && cp -r "$seeds"/. "$work"/
  echo "fuzz: $name for ${seconds}s"
  if ! "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 "$work" \
       >"$build/$name.log" 2>&1; then
    echo "fuzz: $name FAILED, see $build/$name.log"; tail -40 "$build/$name.log"; failed=1
  fi
  rm -rf "$work"
done
exit $failed
