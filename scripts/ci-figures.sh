#!/usr/bin/env bash
# Measures a CI run as CI makes it: a fresh clone of the current commit in a temporary folder,
# `.ci/run` limited to JOBS cores (taskset, QUILLON_JOBS), and prints its wall time, CPU time
# (user + sys of every process), the peak memory of its largest process, each stage's wall and CPU
# time (fuzz targets built, fuzz targets run, the rest built, the tests), the ten slowest test
# programs and the ten slowest build steps. The run's output goes to ci-figures-JOBS-MODE.log in
# the checkout, and each stage's line to ci-figures-JOBS-MODE.stages as the stage ends.
#   scripts/ci-figures.sh [JOBS] [cold|warm]     (defaults: 2 cold)
# cold: an empty compiler cache of its own; warm: the machine's cache (filled by an earlier run of
# the CI flavour in any folder). QUILLON_FIGURES_FIRST_CPU picks the first core (default 0), so
# two measurements can run side by side on separate cores.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="${1:-2}"
mode="${2:-cold}"
"$root/scripts/setup.sh"
work="$(mktemp -d /tmp/quillon-ci-XXXXXX)"
trap 'rm -rf "$work"' EXIT
git clone -q "$root" "$work/main"
if [ "$mode" = cold ]; then export CCACHE_DIR="$work/ccache"; fi
first="${QUILLON_FIGURES_FIRST_CPU:-0}"
cpus="$first-$((first + jobs - 1))"
log="$root/ci-figures-$jobs-$mode.log"
stages="$root/ci-figures-$jobs-$mode.stages"
: >"$stages"
set +e
( cd "$work/main" && env CI=true QUILLON_JOBS="$jobs" QUILLON_STAGE_LOG="$stages" \
    /usr/bin/time -f '%e %U %S %M' -o "$work/time" taskset -c "$cpus" bash .ci/run ) >"$log" 2>&1
rc=$?
set -e
read -r wall user sys peak < <(tail -n 1 "$work/time")
awk -v w="$wall" -v u="$user" -v s="$sys" -v p="$peak" -v j="$jobs" -v m="$mode" -v rc="$rc" 'BEGIN {
  printf "ci %s, %d cores: exit %d, wall %.1f min, cpu (user+sys) %.1f min, peak memory %.0f MiB\n",
         m, j, rc, w / 60, (u + s) / 60, p / 1024 }'
echo "log: $log"
# Each stage as scripts/stage.sh wrote it (see .ci/run, scripts/fuzz.sh, scripts/test.sh).
awk '$1 == "stage" { printf "  %-11s wall %6.1f min, cpu %6.1f min%s\n", $2, $4 / 60, $6 / 60, $8 == 0 ? "" : ", exit " $8 }' "$stages"
# The ten slowest CTest tests (a test program, or a part of one), from ctest's lines
# "  12/250 Test  #34: name ......   Passed   56.78 sec".
echo "ten slowest tests:"
awk '/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / { for (i = 1; i <= NF; ++i) if ($i == "sec") { r = $(i - 2); sub(/^[.*]*/, "", r); printf "%8.1f s  %s  %s\n", $(i - 1), $4, r } }' "$log" |
  sort -rn | head -n 10 || true  # head closes the pipe early
# The ten slowest build steps of the last build (compiles and links; seconds of wall time each, as
# the build ran them side by side).
ninja_log="$work/main/build-ci/.ninja_log"
if [ -f "$ninja_log" ]; then
  echo "ten slowest build steps:"
  awk -F'\t' 'NR > 1 { printf "%8.1f s  %s\n", ($2 - $1) / 1000, $4 }' "$ninja_log" | sort -rn | head -n 10 || true  # head closes the pipe early
fi
exit $rc
