# Starts and stops the loopback simulated exchange (quillon-market-server) for a run of Quillon.
# Sourced by scripts/run.sh and App/check_exchange_run.sh:
#   exchange_start SERVER LOG [server arguments...]   starts it and sets exchange_pid and
#                                                     exchange_dispatch (HOST:PORT); without
#                                                     --dispatch-port the dispatch server takes the
#                                                     configured port 18610; and
#                                                     exchange_push (HOST:PORT), its push service
#   exchange_stop                                     stops it (safe to call twice)
# The server says where it listens ("dispatch server 127.0.0.1:PORT") on its standard output,
# which goes to LOG; the start waits up to 30 seconds for that line.

exchange_pid=""
exchange_dispatch=""
exchange_push=""

exchange_start() {
  local server="$1" log="$2"
  shift 2
  "$server" "$@" >"$log" 2>&1 &
  exchange_pid=$!
  local tries=0
  while [ $tries -lt 300 ]; do
    exchange_dispatch="$(sed -n 's/^dispatch server *\([^ ]*\).*/\1/p' "$log" | head -n 1)"
    if [ -n "$exchange_dispatch" ]; then
      exchange_push="$(sed -n 's/^push server *\([^ ]*\).*/\1/p' "$log" | head -n 1)"
      return 0
    fi
    if ! kill -0 "$exchange_pid" 2>/dev/null; then
      echo "the simulated exchange ended at once:" >&2
      cat "$log" >&2
      exchange_pid=""
      return 1
    fi
    sleep 0.1
    tries=$((tries + 1))
  done
  echo "the simulated exchange did not say where it listens (log: $log)" >&2
  return 1
}

exchange_stop() {
  if [ -n "$exchange_pid" ]; then
    kill "$exchange_pid" 2>/dev/null || true
    wait "$exchange_pid" 2>/dev/null || true
    exchange_pid=""
  fi
}
