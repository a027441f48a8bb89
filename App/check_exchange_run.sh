#!/usr/bin/env bash
# Runs Quillon headless twice against a loopback simulated exchange started here on free ports,
# with a fresh data folder of its own:
#   1. the first run shows the introduction (the welcome carousel) and, as nobody closes it, does
#      not finish its start work;
#   2. the second run shows no introduction, connects, finishes its start work ("Quillon ready").
# Both take the URL given on the command line, write screenshots and end cleanly.
#   check_exchange_run.sh QUILLON MARKET_SERVER OUT_DIR
set -euo pipefail
program="$1"
server="$2"
out="$3"
rm -rf "$out"
mkdir -p "$out"
# shellcheck source=exchange.sh
source "$(dirname "${BASH_SOURCE[0]}")/exchange.sh"
trap exchange_stop EXIT
exchange_start "$server" "$out/exchange.log" --market-port 0 --dispatch-port 0

export QUILLON_HOME="$out/home"
url="yrktovra://params?WidgetType=1&WidgetCode=SH600000"
fail() {
  echo "$1" >&2
  cat "$out/$run/stderr.txt" >&2 || true
  exit 1
}

for run in first second; do
  mkdir -p "$out/$run"
  set +e
  "$program" --headless --run-for 6 --dispatch "$exchange_dispatch" --screenshots "$out/$run/screens" "$url" \
    >"$out/$run/stdout.txt" 2>"$out/$run/stderr.txt"
  status=$?
  set -e
  echo "---- $run run"
  cat "$out/$run/stdout.txt"
  [ "$status" -eq 0 ] || fail "Quillon ended with $status"
  for expected in "Quillon started" "Quillon URL taken: $url" "Quillon stopped"; do
    grep -qxF "$expected" "$out/$run/stdout.txt" || fail "Quillon did not say \"$expected\""
  done
  shopt -s nullglob
  shots=("$out/$run"/screens/*.png)
  welcome=("$out/$run"/screens/*YRKWelcomeView*.png)
  shopt -u nullglob
  [ "${#shots[@]}" -gt 0 ] && [ -s "${shots[0]}" ] || fail "no screenshot in $out/$run/screens"
  if [ "$run" = first ]; then
    [ "${#welcome[@]}" -gt 0 ] || fail "the first run showed no introduction"
    if grep -qx "Quillon ready" "$out/$run/stdout.txt"; then fail "the start work ran with the introduction open"; fi
  else
    [ "${#welcome[@]}" -eq 0 ] || fail "the introduction showed again"
    grep -qx "Quillon ready" "$out/$run/stdout.txt" || fail "Quillon did not say \"Quillon ready\""
  fi
done
