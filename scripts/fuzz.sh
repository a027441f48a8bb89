#!/usr/bin/env bash
# Builds every libFuzzer target (*_fuzz.cpp) in the CI build (scripts/build.sh, QUILLON_FLAVOUR=ci)
# and runs each for a bounded time over its seed corpus (testdata/fuzz/<Name>/ beside the target,
# when there is one), as many at once as there are jobs.
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [all|build|run]   (defaults: 20, all)
# build only builds them, run only runs what was built (CI runs them beside the tests).
# QUILLON_FUZZ_NICE runs the targets at that niceness (beside the tests, 19 leaves the cores to
# them: the targets then fuzz only in the time the tests leave, and do fewer runs); each target's
# line tells its runs.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-20}"
steps="${2:-all}"
case "$steps" in
  all|build|run) ;;
  *) echo "fuzz: unknown step '$steps' (all, build or run)" >&2; exit 2 ;;
esac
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
source "$root/scripts/stage.sh"
if [ "$steps" != run ]; then
  "$root/scripts/setup.sh"
  QUILLON_TARGETS="${targets[*]}" quillon_stage fuzz-build "$root/scripts/build.sh"
fi
[ "$steps" = build ] && exit 0

# libFuzzer stops once more than -max_total_time whole seconds have passed since the target
# started, so a target given N ran N + 1 seconds; one less keeps it to the seconds asked.
max_total_time=$(( seconds > 1 ? seconds - 1 : seconds ))

run_one() {  # source path -> runs its target, output in the build folder
  local s="$1" name exe seeds work rc=0 began=$SECONDS
  name="$(basename "$s" .cpp)"
  exe="$(find "$build" -type f -name "$name" -perm -u+x | head -n 1)"
  if [ -z "$exe" ]; then echo "fuzz: $name FAILED, it was not built in $build"; return 1; fi
  seeds="$root/$(dirname "$s")/testdata/fuzz/${name%_fuzz}"
  work="$(mktemp -d)"
  [ -d "$seeds" ] && cp -r "$seeds"/. "$work"/
  ${QUILLON_FUZZ_NICE:+nice -n "$QUILLON_FUZZ_NICE"} "$exe" -max_total_time="$max_total_time" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
    -artifact_prefix="$build/$name-" "$work" \
    >"$build/$name.log" 2>&1 || rc=$?
  rm -rf "$work"
  if [ $rc -ne 0 ]; then
    echo "fuzz: $name FAILED, see $build/$name.log"; tail -40 "$build/$name.log"; return 1
  fi
  read -r runs took < <(sed -n 's/^Done \([0-9]*\) runs in \([0-9]*\) second.*/\1 \2/p' "$build/$name.log" | tail -n 1) || true
  echo "fuzz: $name ran ${took:-?}s, ${runs:-?} runs ($((SECONDS - began)) s with its start and corpus)"
}

# A pool of as many targets as there are jobs: the next one starts as soon as any of them ends.
run_all() {
  local failed=0 running=0 s
  for s in "${sources[@]}"; do
    if [ $running -ge "$jobs" ]; then
      wait -n || failed=1
      running=$((running - 1))
    fi
    run_one "$s" &
    running=$((running + 1))
  done
  while [ $running -gt 0 ]; do
    wait -n || failed=1
    running=$((running - 1))
  done
  return $failed
}
quillon_stage fuzz-run run_all
