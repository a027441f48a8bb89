#!/usr/bin/env bash
# Sets up the machine, builds Quillon and runs it against the loopback simulated exchange
# (quillon-market-server, started first and stopped when the program ends; its dispatch server
# listens on the port Config/ServerConfig.plist names, or on a free one passed to the program with
# --dispatch when that port is taken) and the loopback trade gateway (quillon-trade-gateway on
# 18620, account analysis on 18621, or free ports when those are taken; its log, with the
# registration codes it issues, is <build>/trade-gateway.log). Arguments go to the program (see
# App/main.cpp: --headless, --run-for SECONDS, --screenshots DIR, a URL).
#
# With a display the program opens its window; closing it ends the run. Without one (no DISPLAY)
# or with --headless it runs headless: for 20 seconds and with its screenshots in
# <build>/screenshots unless --run-for / --screenshots say otherwise.
# QUILLON_EXCHANGE_SEED picks the exchange's seed; QUILLON_HOME the program's data folder (a fresh
# one shows the first-run introduction again); QUILLON_LOG_LEVEL the console's threshold.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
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

gateway_pid=""
stop_peers() {
  exchange_stop
  if [ -n "$gateway_pid" ]; then
    kill "$gateway_pid" 2>/dev/null || true
    wait "$gateway_pid" 2>/dev/null || true
  fi
}
trap stop_peers EXIT
# Starts the trade gateway with the given arguments; true once it says where it listens.
gateway_start() {
  "$build/Tools/TradeGateway/quillon-trade-gateway" "$@" >"$build/trade-gateway.log" 2>&1 &
  gateway_pid=$!
  local tries=0
  while [ $tries -lt 100 ]; do
    grep -q '^account-analysis gateway' "$build/trade-gateway.log" && return 0
    kill -0 "$gateway_pid" 2>/dev/null || { gateway_pid=""; return 1; }
    sleep 0.1
    tries=$((tries + 1))
  done
  return 1
}
gateway_start --port 18620 --analysis-port 18621 || gateway_start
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
grep -E '^(trade gateway|account-analysis gateway) ' "$build/trade-gateway.log" || true
"$build/App/Quillon" "${dispatch[@]}" "${args[@]}"
