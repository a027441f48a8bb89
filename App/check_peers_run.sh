#!/usr/bin/env bash
# Runs Quillon headless twice against the loopback peers (quillon-peers, started here on free
# ports, serving HTTPS where pages get the user's token or the bridge, as in a local run), with a
# fresh data folder of its own:
#   1. the first run shows the introduction (the welcome carousel) and, as nobody closes it, does
#      not finish its start work;
#   2. the second run shows no introduction, connects, finishes its start work ("Quillon ready")
#      and ends a few seconds after that.
# Both take the URL given on the command line, write screenshots and end cleanly, and neither
# logs an error: a working program against working servers has none to log.
#   check_peers_run.sh QUILLON LAUNCHER OUT_DIR
set -euo pipefail
program="$1"
launcher="$2"
# Each check works in a folder of its own under OUT_DIR, so that two test sessions at once do not
# share one; a check that passes removes it, one that fails leaves it for a look.
mkdir -p "$3"
out="$(mktemp -d "$3/run-XXXXXX")"
passed=0
# shellcheck source=peers.sh
source "$(dirname "${BASH_SOURCE[0]}")/peers.sh"
finish() {
  peers_stop
  if [ "$passed" = 1 ]; then rm -rf "$out"; else echo "the check's files: $out" >&2; fi
}
trap finish EXIT
peers_start "$launcher" "$out/peers.log" "$out/peers.plist" --free-ports
# The services whose pages get the user's token or the bridge are named with https://.
for key in NewsWebServer AccountWebServer RichSearchServer; do
  if ! grep -A1 "<key>$key</key>" "$out/peers.plist" | grep -q "<string>https://127.0.0.1:"; then
    echo "the launcher's settings do not name $key with https://" >&2
    exit 1
  fi
done

export QUILLON_HOME="$out/home"
# Warnings and errors reach the console; errors fail the check.
export QUILLON_LOG_LEVEL=3
url="yrktovra://params?WidgetType=1&WidgetCode=SH600000"
fail() {
  echo "$1" >&2
  cat "$out/$run/stderr.txt" >&2 || true
  exit 1
}

for run in first second; do
  mkdir -p "$out/$run"
  if [ "$run" = first ]; then
    timing=(--run-for 5)
  else
    # Ends 3 seconds after it is ready; the bound only keeps a broken run from hanging.
    timing=(--run-for 180 --ready-then 3)
  fi
  set +e
  "$program" --headless "${timing[@]}" --peers "$out/peers.plist" --screenshots "$out/$run/screens" "$url" \
    >"$out/$run/stdout.txt" 2>"$out/$run/stderr.txt"
  status=$?
  set -e
  echo "---- $run run"
  cat "$out/$run/stdout.txt"
  [ "$status" -eq 0 ] || fail "Quillon ended with $status"
  for expected in "Quillon started" "Quillon URL taken: $url" "Quillon stopped"; do
    grep -qxF "$expected" "$out/$run/stdout.txt" || fail "Quillon did not say \"$expected\""
  done
  if grep -E '^\[(ERROR|FATAL)\]' "$out/$run/stderr.txt" >&2; then fail "Quillon logged errors"; fi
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
echo "---- peers"
cat "$out/peers.log"
passed=1
