#!/usr/bin/env bash
# Sets up the machine, builds Quillon and runs it against the loopback simulated exchange
# (quillon-market-server: a dispatch server on 18610, the port Config/ServerConfig.plist names, and
# a market server behind it). The exchange is stopped when the program ends. Arguments go to the
# program; QUILLON_EXCHANGE_SEED picks the exchange's seed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
build="${QUILLON_BUILD_DIR:-$root/build}"

exchange_pid=""
stop_exchange() {
  if [ -n "$exchange_pid" ]; then
    kill "$exchange_pid" 2>/dev/null || true
    wait "$exchange_pid" 2>/dev/null || true
  fi
}
trap stop_exchange EXIT
"$build/Tools/Peers/quillon-market-server" --seed "${QUILLON_EXCHANGE_SEED:-1}" &
exchange_pid=$!

"$build/App/Quillon" "$@"
