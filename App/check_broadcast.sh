#!/usr/bin/env bash
# A broadcast between two programs, headless, on one launcher (quillon-peers on free ports, as a
# local run has it), each program with a data folder of its own:
#   1. both folders get their first run (the introduction) out of the way;
#   2. the anchor's program logs in as the demo account and walks the tour step that broadcasts
#      (QUILLON_BROADCAST=anchor): the room is made, the preview shows, and it waits for a
#      viewer's greeting, then mutes and, a while later, turns to the back camera;
#   3. once the live service lists the room, the viewer's program logs in as the second demo
#      account and walks the step that watches (QUILLON_BROADCAST=viewer): it finds the room on
#      the live home, sees the picture's number go on, greets the anchor in the chat, and hears
#      the sound go silent and sees the back camera's picture.
# Both walks must end with status 0 (a step that missed what it waited for ends the tour with 1).
#   check_broadcast.sh QUILLON LAUNCHER OUT_DIR
set -euo pipefail
program="$1"
launcher="$2"
mkdir -p "$3"
out="$(mktemp -d "$3/run-XXXXXX")"
passed=0
anchor_pid=""
# shellcheck source=peers.sh
source "$(dirname "${BASH_SOURCE[0]}")/peers.sh"
finish() {
  [ -n "$anchor_pid" ] && kill "$anchor_pid" 2>/dev/null || true
  peers_stop
  if [ "$passed" = 1 ]; then rm -rf "$out"; else echo "the check's files: $out" >&2; fi
}
trap finish EXIT
peers_start "$launcher" "$out/peers.log" "$out/peers.plist" --free-ports
export QUILLON_LOG_LEVEL=3
setting() { grep -A1 "<key>$1</key>" "$out/peers.plist" | sed -n 's:.*<string>\(.*\)</string>.*:\1:p'; }
live="$(setting LiveWebServer)"
[ -n "$live" ] || { echo "the launcher's settings name no LiveWebServer" >&2; exit 1; }
curl_args=(-s --max-time 5)
[ -s "$out/peers.plist.authority.pem" ] && curl_args+=(--cacert "$out/peers.plist.authority.pem")

for side in anchor viewer; do
  QUILLON_HOME="$out/$side/home" "$program" --headless --run-for 5 --peers "$out/peers.plist" \
    --screenshots "$out/$side/first" >"$out/$side-first.txt" 2>&1 || true
done

QUILLON_HOME="$out/anchor/home" QUILLON_BROADCAST=anchor QUILLON_TOUR_ONLY="account-login,live-broadcast-anchor" \
  "$program" --headless --tour --peers "$out/peers.plist" --screenshots "$out/anchor/tour" \
  >"$out/anchor.txt" 2>"$out/anchor-err.txt" &
anchor_pid=$!

listed=0
for _ in $(seq 1 240); do
  if curl "${curl_args[@]}" "$live/ilvb/list/hot?page=1" | grep -q '"OwnerAccount": *"quill_demo"'; then
    listed=1
    break
  fi
  kill -0 "$anchor_pid" 2>/dev/null || break
  sleep 0.5
done
if [ "$listed" != 1 ]; then
  echo "the anchor's room was never listed" >&2
  cat "$out/anchor.txt" "$out/anchor-err.txt" >&2 || true
  exit 1
fi

set +e
QUILLON_HOME="$out/viewer/home" QUILLON_BROADCAST=viewer QUILLON_TOUR_ACCOUNT=quill_viewer \
  QUILLON_TOUR_ONLY="account-login,live-broadcast-watch" \
  "$program" --headless --tour --peers "$out/peers.plist" --screenshots "$out/viewer/tour" \
  >"$out/viewer.txt" 2>"$out/viewer-err.txt"
viewer_status=$?
wait "$anchor_pid"
anchor_status=$?
anchor_pid=""
set -e
echo "---- anchor"; cat "$out/anchor.txt"
echo "---- viewer"; cat "$out/viewer.txt"
[ "$viewer_status" -eq 0 ] || { echo "the viewer's walk ended with $viewer_status" >&2; cat "$out/viewer-err.txt" >&2; exit 1; }
[ "$anchor_status" -eq 0 ] || { echo "the anchor's walk ended with $anchor_status" >&2; cat "$out/anchor-err.txt" >&2; exit 1; }
passed=1
