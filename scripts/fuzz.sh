#!/usr/bin/env bash
# Builds every libFuzzer target (*_fuzz.cpp) in the CI build (scripts/build.sh, QUILLON_FLAVOUR=ci)
# and runs each for a bounded time over its seed corpus (testdata/fuzz/<Name>/ beside the target,
# when there is one), as many at once as there are jobs.
#   scripts/fuzz.sh [SECONDS_PER_TARGET]   (default 20)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-20}"
jobs="${QUILLON_JOBS:-$(nproc)}"
export QUILLON_FLAVOUR=ci
build="${QUILLON_BUILD_DIR:-$root/build-ci}"

mapfile -t sources < <(cd "$root" && git ls-files '*_fuzz.cpp' 2>/dev/null || find . -name '*_fuzz.cpp')
if [ ${#sources[@]} -eq 0 ]; then
  echo "fuzz: no targets"
  exit 0
fi
targets=()
for s in "${sources[@]}"; do targets+=("$(basename "$s" .cpp)"); done
"$root/scripts/setup.sh"
QUILLON_TARGETS="${targets[*]}" "$root/scripts/build.sh"

run_one() {  # source path -> runs its target, output in the build folder
  local s="$1" name exe seeds work rc=0
  name="$(basename "$s" .cpp)"
  exe="$(find "$build" -type f -name "$name" -perm -u+x | head -n 1)"
  seeds="$root/$(dirname "$s")/testdata/fuzz/${name%_fuzz}"
  work="$(mktemp -d)"
  [ -d "$seeds" ] && cp -r "$seeds"/. "$work"/
  "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
    -artifact_prefix="$build/$name-" "$work" \
    >"$build/$name.log" 2>&1 || rc=$?
  rm -rf "$work"
  if [ $rc -ne 0 ]; then
    echo "fuzz: $name FAILED, see $build/$name.log"; tail -40 "$build/$name.log"; return 1
  fi
  echo "fuzz: $name ran ${seconds}s"
}

failed=0
pids=()
for s in "${sources[@]}"; do
  run_one "$s" & pids+=($!)
  if [ ${#pids[@]} -ge "$jobs" ]; then
    wait "${pids[0]}" || failed=1
    pids=("${pids[@]:1}")
  fi
done
for p in "${pids[@]}"; do wait "$p" || failed=1; done
exit $failed
