# Starts and stops the loopback peers (quillon-peers: every service the program talks to) for a
# run of Quillon. Sourced by scripts/run.sh and the program's end-to-end checks:
#   peers_start LAUNCHER LOG SETTINGS [launcher arguments...]
#       starts it, waits until it says "peers ready" (up to 60 seconds) and sets peers_pid; the
#       launcher writes SETTINGS, the file Quillon takes with --peers
#   peers_stop
#       stops it (safe to call twice)
#   peers_running SETTINGS
#       succeeds when the launcher that wrote SETTINGS still runs (its pid is in SETTINGS.pid):
#       a second program of a local run attaches to it instead of starting another one
# The launcher's standard output and error go to LOG: one line per service and where it
# listens, then the documents the program asked for that the web server lacks.

peers_pid=""

peers_start() {
  local launcher="$1" log="$2" settings="$3"
  shift 3
  rm -f "$settings" "$settings.pid"
  "$launcher" --settings "$settings" "$@" >"$log" 2>&1 &
  peers_pid=$!
  echo "$peers_pid" >"$settings.pid"
  local tries=0
  while [ $tries -lt 600 ]; do
    grep -qx "peers ready" "$log" 2>/dev/null && return 0
    if ! kill -0 "$peers_pid" 2>/dev/null; then
      echo "the loopback peers ended at once:" >&2
      cat "$log" >&2
      peers_pid=""
      return 1
    fi
    sleep 0.1
    tries=$((tries + 1))
  done
  echo "the loopback peers did not get ready (log: $log)" >&2
  return 1
}

peers_running() {
  local settings="$1" pid
  [ -s "$settings" ] && [ -s "$settings.pid" ] || return 1
  pid="$(cat "$settings.pid")"
  [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null
}

peers_stop() {
  if [ -n "$peers_pid" ]; then
    kill "$peers_pid" 2>/dev/null || true
    wait "$peers_pid" 2>/dev/null || true
    peers_pid=""
  fi
}
