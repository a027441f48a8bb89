#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test (one CTest test per GoogleTest suite,
# on every core). QUILLON_FLAVOUR=ci runs them in the CI build (see scripts/build.sh): one CTest
# test per test program (a long one in shards), under AddressSanitizer and UBSan, benchmarks
# compiled but not run, up to three times as many tests at once as there are jobs: most of a
# program's time goes to waiting for its loopback servers and for the real-time slices its virtual
# clock gives them (the application's tests use less than a third of a core), so a core holds three.
# QUILLON_TEST_JOBS sets the number of tests at once (beside the long ones, see run_tests).
# QUILLON_BESIDE_TESTS is a command to run beside the tests (CI: the fuzz targets' bounded run),
# started with them and waited for after them; its failure fails the run too.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
flavour="${QUILLON_FLAVOUR:-plain}"
if [ "$flavour" = ci ] && [ -n "${QUILLON_UPDATE_GOLDEN:-}" ]; then
  echo "test: QUILLON_UPDATE_GOLDEN is set; a CI run compares with the golden images, it never writes them" >&2
  exit 2
fi
"$root/scripts/setup.sh"
source "$root/scripts/stage.sh"
quillon_stage build "$root/scripts/build.sh" "$@"
if [ "$flavour" = ci ]; then build="${QUILLON_BUILD_DIR:-$root/build-ci}"; else build="${QUILLON_BUILD_DIR:-$root/build}"; fi
# The sanitizers' settings as the caller gave them, for the work beside the tests.
sanitizer_settings=()
for v in ASAN_OPTIONS UBSAN_OPTIONS; do
  if [ -n "${!v+set}" ]; then sanitizer_settings+=("$v=${!v}"); else sanitizer_settings+=(-u "$v"); fi
done
# Leaks, undefined behaviour and heap errors fail the test that caused them.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cd "$build"
jobs="${QUILLON_JOBS:-$(nproc)}"
# Three a core on a small machine; a large one already runs as many as the servers' answers keep in
# time under the sanitizers, so it runs no more than eight beyond its cores.
tests_at_once=$jobs
if [ "$flavour" = ci ]; then tests_at_once=$(( jobs * 3 < jobs + 8 ? jobs * 3 : jobs + 8 )); fi
tests_at_once="${QUILLON_TEST_JOBS:-$tests_at_once}"
# In the CI build the long tests (label "long": the tour's halves, each about as long as the rest
# of the run on two cores) start at once beside the others, which run at a lower priority: the
# long ones have the cores whenever they are at work, and the others fill the time they spend
# waiting for their servers, so that the run takes little more than its longest test.
run_tests() {
  local long rc=0 pid
  long=0
  if [ "$flavour" = ci ]; then long=$(ctest -N -L long | awk '/^Total Tests:/ { print $3 }'); fi
  if [ "${long:-0}" -eq 0 ]; then
    ctest --output-on-failure --parallel "$tests_at_once"
    return
  fi
  ctest --output-on-failure -L long --parallel "$long" &
  pid=$!
  nice -n 5 ctest --output-on-failure -LE long --parallel "$tests_at_once" || rc=1
  wait "$pid" || rc=1
  return $rc
}
if [ -z "${QUILLON_BESIDE_TESTS:-}" ]; then
  quillon_stage tests run_tests
  exit 0
fi
# Each in a subshell of its own, so that each stage's CPU time (the shell's `times`) counts only
# its own processes. The beside work runs from the checkout (its command names its scripts so).
rc=0
( quillon_stage tests run_tests ) &
tests=$!
( cd "$root" && env "${sanitizer_settings[@]}" bash -c "$QUILLON_BESIDE_TESTS" ) &
beside=$!
wait "$beside" || rc=1
wait "$tests" || rc=1
exit $rc
