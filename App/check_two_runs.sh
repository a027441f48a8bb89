#!/usr/bin/env bash
# Two runs of scripts/run.sh on one machine, as a person starts them (the script itself, in a copy
# of the checkout whose set-up and build steps do nothing, on the programs already built; its
# launcher on free ports):
#   1. started in the same moment, they share one launcher: one of them starts it, the other
#      attaches, and its log says "peers ready" once;
#   2. the first run ends (its program ran for 3 seconds on a fresh data folder); the launcher
#      stays for the second, whose program, started only then on the same data folder, connects
#      and finishes its start work ("Quillon ready"); when the second run ends, the launcher stops;
#   3. a run whose launcher ends under it says so, its program is stopped and the run fails;
#   and before them, a pid file left by a gone launcher that names another process now is not
#   taken for a launcher.
#   check_two_runs.sh QUILLON LAUNCHER SOURCE_DIR OUT_DIR
set -euo pipefail
program="$1"
launcher="$2"
source_dir="$3"
mkdir -p "$4"
out="$(mktemp -d "$4/run-XXXXXX")"
passed=0
runs=()
finish() {
  local pid
  # Each run is a process group of its own (the script, its program, its watcher).
  for pid in "${runs[@]}"; do kill -TERM -- "-$pid" 2>/dev/null || true; done
  if [ -n "${stranger:-}" ]; then kill "$stranger" 2>/dev/null || true; fi
  if [ -s "$build/peers.plist.pid" ] && [ "$(cat "$build/peers.plist.pid")" != "${stranger:-}" ]; then
    kill "$(cat "$build/peers.plist.pid")" 2>/dev/null || true
  fi
  if [ "$passed" = 1 ]; then rm -rf "$out"; else echo "the check's files: $out" >&2; fi
}
build="$out/build"
trap finish EXIT

# The checkout's run script and its peers functions; set-up and build are done already.
mkdir -p "$out/root/scripts" "$out/root/App" "$build/App" "$build/Tools/Peers"
cp "$source_dir/scripts/run.sh" "$out/root/scripts/run.sh"
cp "$source_dir/App/peers.sh" "$out/root/App/peers.sh"
printf '#!/bin/sh\nexit 0\n' >"$out/root/scripts/setup.sh"
cp "$out/root/scripts/setup.sh" "$out/root/scripts/build.sh"
chmod +x "$out/root/scripts/"*.sh
printf '#!/bin/sh\nexec "%s" "$@"\n' "$launcher" >"$build/Tools/Peers/quillon-peers"
# The program starts once the file QUILLON_CHECK_AFTER names is there (when set).
cat >"$build/App/Quillon" <<EOF
#!/usr/bin/env bash
if [ -n "\${QUILLON_CHECK_AFTER:-}" ]; then
  while [ ! -e "\$QUILLON_CHECK_AFTER" ]; do sleep 0.1; done
fi
exec "$program" "\$@"
EOF
chmod +x "$build/Tools/Peers/quillon-peers" "$build/App/Quillon"

export QUILLON_BUILD_DIR="$build" QUILLON_FREE_PORTS=1 QUILLON_HOME="$out/home" QUILLON_LOG_LEVEL=3
unset DISPLAY
# run NAME [run.sh arguments...]: a run in the background, its output in NAME.out / NAME.err,
# its exit status in NAME.status once it has ended.
run() {
  local name="$1"
  shift
  setsid bash -c '"$@" >"$0.out" 2>"$0.err"; echo $? >"$0.status"' "$out/$name" \
    bash "$out/root/scripts/run.sh" --headless --screenshots "$out/$name-screens" "$@" &
  runs+=($!)
}
fail() {
  echo "$1" >&2
  local f
  for f in "$out"/*.out "$out"/*.err "$build/peers.log"; do
    [ -e "$f" ] && { echo "---- $f" >&2; cat "$f" >&2; }
  done
  exit 1
}
# Waits (up to 120 s) until FILE holds the line LINE.
wait_for_line() {
  local tries=0
  until grep -qxF "$2" "$1" 2>/dev/null; do
    [ $tries -lt 1200 ] || fail "no \"$2\" in $1"
    sleep 0.1
    tries=$((tries + 1))
  done
}
# Waits (up to 240 s) until the run NAME has ended and sets run_status.
wait_run() {
  local tries=0
  until [ -s "$out/$1.status" ]; do
    [ $tries -lt 2400 ] || fail "the $1 run did not end"
    sleep 0.1
    tries=$((tries + 1))
  done
  run_status="$(cat "$out/$1.status")"
}
launcher_pid() { cat "$build/peers.plist.pid"; }
launcher_runs() { [ -s "$build/peers.plist.pid" ] && kill -0 "$(launcher_pid)" 2>/dev/null; }

# 0. The settings and pid left by a launcher that has gone, whose pid names another process since:
#    no run takes that process for its launcher (step 1 finds one run starting a launcher).
sleep 600 &
stranger=$!
echo "<plist/>" >"$build/peers.plist"
echo "$stranger" >"$build/peers.plist.pid"

# 1. Two runs at once.
run first --run-for 3
QUILLON_CHECK_AFTER="$out/first.ended" run second --run-for 180 --ready-then 1
wait_run first
[ "$run_status" -eq 0 ] || fail "the first run ended with $run_status"
launcher_runs || fail "the launcher stopped with the first run, under the second"
[ "$(grep -cx "peers ready" "$build/peers.log")" -eq 1 ] || fail "the two runs did not share one launcher"
started=$(grep -l "loopback peers ready" "$out/first.out" "$out/second.out" | wc -l)
attached=$(grep -l "attached to the running loopback peers" "$out/first.out" "$out/second.out" | wc -l)
[ "$started" -eq 1 ] && [ "$attached" -eq 1 ] || fail "one run should start the launcher and the other attach"
grep -qx "Quillon stopped" "$out/first.out" || fail "the first run's program did not stop cleanly"

# 2. The second run's program starts now, on the services the first run's end left.
: >"$out/first.ended"
wait_run second
[ "$run_status" -eq 0 ] || fail "the second run ended with $run_status"
grep -qx "Quillon ready" "$out/second.out" || fail "the second run's program found no services"
if launcher_runs; then fail "the launcher still runs after the last run ended"; fi

# 3. A run whose launcher ends under it.
run third --run-for 300
wait_for_line "$out/third.out" "Quillon started"
kill "$(launcher_pid)"
wait_run third
[ "$run_status" -ne 0 ] || fail "the run whose services vanished ended with 0"
grep -q "the loopback peers (pid [0-9]*) ended while the program ran: its services are gone" "$out/third.err" ||
  fail "the run did not say that its services were gone"
grep -qx "Quillon stopped" "$out/third.out" || fail "the program did not stop when its services went"
echo "two runs shared one launcher; a run without its services failed"
passed=1
