#!/usr/bin/env bash
# Sets up the machine, builds Quillon and runs it against the loopback peers (quillon-peers: the
# market and dispatch servers with the simulated exchange, the sub-interface services, the web
# server of documents and pages, the image server and the WebSocket push service; started first,
# stopped when the program ends). The services whose pages get the user's token or the bridge
# serve HTTPS with certificates the launcher makes for the run, which the program trusts through
# the settings file it writes (README, "The loopback peers"). Arguments go to the program (see
# App/main.cpp: --headless, --run-for SECONDS, --screenshots DIR, --tour, a URL).
#
# With a display the program opens its window; closing it ends the run. Without one (no DISPLAY)
# or with --headless it runs headless: for 20 seconds (the tour: until it is walked) and with its
# screenshots in <build>/screenshots (the tour: <build>/tour) unless --run-for / --screenshots
# say otherwise.
# Only the program and the peers are built (QUILLON_TARGETS="all" builds the tests too).
# QUILLON_EXCHANGE_SEED picks the exchange's seed; QUILLON_HOME the program's data folder (a fresh
# one shows the first-run introduction again); QUILLON_LOG_LEVEL the console's threshold;
# QUILLON_FREE_PORTS=1 puts every service on a free port (the settings file names them all).
# While another run's launcher still runs, a second run attaches to it (the same services, the
# same rooms) instead of starting its own; give it a QUILLON_HOME of its own (README, "A
# broadcast between two programs"). The launcher stays while any run uses it: the last run to end
# stops it. A run whose launcher ends under it says so, stops the program and fails.
# QUILLON_NOTIFICATIONS=off runs the program as on a phone whose user allows it no notifications
# (the price-alert setting page then explains where to switch them on).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
build="${QUILLON_BUILD_DIR:-$root/build}"
# Two runs started together build one after the other, not both in one folder at once.
mkdir -p "$build"
QUILLON_TARGETS="${QUILLON_TARGETS:-Quillon quillon-peers quillon-push}" flock "$build/run-build.lock" "$root/scripts/build.sh"
# shellcheck source=../App/peers.sh
source "$root/App/peers.sh"

# The console keeps to warnings and errors unless QUILLON_LOG_LEVEL says otherwise (0-6).
export QUILLON_LOG_LEVEL="${QUILLON_LOG_LEVEL:-3}"
args=("$@")
given() {
  local a
  for a in "${args[@]}"; do [ "$a" = "$1" ] && return 0; done
  return 1
}
if given --tour; then
  if ! given --screenshots; then
    rm -rf "$build/tour"
    args+=(--screenshots "$build/tour")
  fi
elif [ -z "${DISPLAY:-}" ] || given --headless; then
  given --run-for || args+=(--run-for 20)
  if ! given --screenshots; then
    rm -rf "$build/screenshots"
    args+=(--screenshots "$build/screenshots")
  fi
fi

# Every run uses the launcher while it runs; the last one to end stops it (App/peers.sh).
trap peers_leave EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP
launcher_args=(--seed "${QUILLON_EXCHANGE_SEED:-1}" --shares "$build/shares")
[ "${QUILLON_FREE_PORTS:-0}" = 1 ] && launcher_args+=(--free-ports)
peers_share "$build/Tools/Peers/quillon-peers" "$build/peers.log" "$build/peers.plist" "${launcher_args[@]}"
if [ "$peers_attached" = 1 ]; then
  echo "attached to the running loopback peers (log: $build/peers.log)"
else
  echo "loopback peers ready (log: $build/peers.log; shares to WeChat and Weibo land in $build/shares)"
fi
peers_run_program "$build/App/Quillon" --peers "$build/peers.plist" "${args[@]}"
