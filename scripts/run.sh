#!/usr/bin/env bash
# Sets up the machine, builds Quillon and runs it against the loopback simulated exchange
# (quillon-market-server, started first and stopped when the program ends; its dispatch server
# listens on the port Config/ServerConfig.plist names, or on a free one passed to the program with
# --dispatch when that port is taken). Arguments go to the program (see App/main.cpp:
# --headless, --run-for SECONDS, --screenshots DIR, a URL).
#
# With a display the program opens its window; closing it ends the run. Without one (no DISPLAY)
# or with --headless it runs headless: for 20 seconds and with its screenshots in
# <build>/screenshots unless --run-for / --screenshots say otherwise.
# Only the program and the exchange are built (QUILLON_TARGETS="all" builds the tests too).
# QUILLON_EXCHANGE_SEED picks the exchange's seed; QUILLON_HOME the program's data folder (a fresh
# one shows the first-run introduction again); QUILLON_LOG_LEVEL the console's threshold.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
QUILLON_TARGETS="${QUILLON_TARGETS:-Quillon quillon-market-server}" "$root/scripts/build.sh"
build="${QUILLON_BUILD_DIR:-$root/build}"
# shellcheck source=../App/exchange.sh
source "$root/App/exchange.sh"

# The console keeps to warnings and errors unless QUILLON_LOG_LEVEL says otherwise (0-6).
export QUILLON_LOG_LEVEL="${QUILLON_LOG_LEVEL:-3}"
args=("$@")
given() {
  local a
  for a in "${args[@]}"; do [ "$a" = "$1" ] && return 0; done
  return 1
}
if [ -z "${DISPLAY:-}" ] || given --headless; then
  given --run-for || args+=(--run-for 20)
  if ! given --screenshots; then
    rm -rf "$build/screenshots"
    args+=(--screenshots "$build/screenshots")
  fi
fi

trap exchange_stop EXIT
server="$build/Tools/Peers/quillon-market-server"
seed="${QUILLON_EXCHANGE_SEED:-1}"
# The dispatch server on the port the configuration names; when that port is taken, on a free one
# that the program is told about.
if exchange_start "$server" "$build/exchange.log" --seed "$seed" 2>/dev/null; then
  dispatch=()
else
  exchange_start "$server" "$build/exchange.log" --seed "$seed" --dispatch-port 0
  dispatch=(--dispatch "$exchange_dispatch")
fi
echo "simulated exchange: dispatch server $exchange_dispatch (log: $build/exchange.log)"
"$build/App/Quillon" "${dispatch[@]}" "${args[@]}"
