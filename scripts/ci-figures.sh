#!/usr/bin/env bash
# Measures a CI run as CI makes it: a fresh clone of the current commit in a temporary folder,
# `.ci/run` limited to JOBS cores (taskset, QUILLON_JOBS), and prints its wall time, CPU time
# (user + sys of every process), the peak memory of its largest process and the ten slowest build
# steps.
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
set +e
( cd "$work/main" && env CI=true QUILLON_JOBS="$jobs" /usr/bin/time -f '%e %U %S %M' -o "$work/time" \
    taskset -c "$cpus" bash .ci/run ) >"$log" 2>&1
rc=$?
set -e
read -r wall user sys peak < <(tail -n 1 "$work/time")
awk -v w="$wall" -v u="$user" -v s="$sys" -v p="$peak" -v j="$jobs" -v m="$mode" -v rc="$rc" 'BEGIN {
  printf "ci %s, %d cores: exit %d, wall %.1f min, cpu (user+sys) %.1f min, peak memory %.0f MiB\n",
         m, j, rc, w / 60, (u + s) / 60, p / 1024 }'
echo "log: $log"
# The ten slowest build steps of the last build (compiles and links; seconds of wall time each, as
# the build ran them side by side).
ninja_log="$work/main/build-ci/.ninja_log"
if [ -f "$ninja_log" ]; then
  echo "ten slowest build steps:"
  awk -F'\t' 'NR > 1 { printf "%8.1f s  %s\n", ($2 - $1) / 1000, $4 }' "$ninja_log" | sort -rn | head -n 10 || true  # head closes the pipe early
fi
exit $rc
