# Starts and stops the loopback peers (quillon-peers: every service the program talks to) for a
# run of Quillon. Sourced by scripts/run.sh and the program's end-to-end checks:
#   peers_start LAUNCHER LOG SETTINGS [launcher arguments...]
#       starts it, waits until it says "peers ready" (up to 60 seconds) and sets peers_pid; the
#       launcher writes SETTINGS, the file Quillon takes with --peers
#   peers_stop
#       stops it (safe to call twice)
#   peers_running SETTINGS
#       succeeds when the launcher that wrote SETTINGS still runs (its pid is in SETTINGS.pid,
#       and that process runs with SETTINGS)
# Runs of the program that share one launcher (scripts/run.sh) use it through:
#   peers_share LAUNCHER LOG SETTINGS [launcher arguments...]
#       attaches to the launcher that wrote SETTINGS while it still runs, else starts one (as
#       peers_start, in a session of its own, so that nothing aimed at the run that started it,
#       a Ctrl-C in its terminal, reaches the services the others use); either way this run joins
#       its users (a file per run in SETTINGS.users) and peers_pid is the launcher's.
#       peers_attached is 1 when it was running already. One run at a time looks and starts,
#       under a lock (SETTINGS.lock): two runs started at once share one launcher.
#   peers_leave
#       this run leaves the users; the last one stops the launcher (a run that ended without
#       leaving no longer counts). Safe to call twice.
#   peers_run_program COMMAND [ARGUMENT...]
#       runs COMMAND in the foreground and answers its status; when the launcher ends first, the
#       services are gone: it says so, stops COMMAND and answers 1.
# The launcher's standard output and error go to LOG: one line per service and where it
# listens, then the documents the program asked for that the web server lacks.

peers_pid=""
peers_log=""
peers_attached=0
peers_users=""
peers_lock=""
# Set by peers_share: the launcher is started in a session of its own.
peers_detached=0
peers_watcher=""

peers_start() {
  local launcher="$1" log="$2" settings="$3"
  shift 3
  rm -f "$settings" "$settings.pid"
  peers_log="$log"
  if [ "$peers_detached" = 1 ]; then
    # Not a child of this shell either: once it ends, nothing keeps it as a process to be waited
    # for, so every run sees at once that it is gone. Its pid is the one the inner shell writes.
    setsid -f bash -c 'echo $$ >"$0.pid"; exec "$@"' "$settings" "$launcher" --settings "$settings" "$@" \
      </dev/null >"$log" 2>&1 9>&-
    local waited=0
    while [ ! -s "$settings.pid" ] && [ $waited -lt 100 ]; do
      sleep 0.05
      waited=$((waited + 1))
    done
    peers_pid="$(cat "$settings.pid" 2>/dev/null || true)"
  else
    "$launcher" --settings "$settings" "$@" >"$log" 2>&1 &
    peers_pid=$!
    echo "$peers_pid" >"$settings.pid"
  fi
  local tries=0
  while [ $tries -lt 600 ]; do
    grep -qx "peers ready" "$log" 2>/dev/null && return 0
    if [ -z "$peers_pid" ] || ! kill -0 "$peers_pid" 2>/dev/null; then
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
  [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null || return 1
  # The pid of a launcher that has gone can name another process since: it is this launcher
  # only while that process runs with these settings.
  [ -r "/proc/$pid/cmdline" ] || return 0
  tr '\0' '\n' <"/proc/$pid/cmdline" | grep -qxF -- "$settings"
}

peers_stop() {
  [ -n "$peers_pid" ] || return 0
  kill "$peers_pid" 2>/dev/null || true
  wait "$peers_pid" 2>/dev/null || true
  # A launcher of its own session is no child of this shell: wait until it has gone.
  local tries=0
  while kill -0 "$peers_pid" 2>/dev/null && [ $tries -lt 100 ]; do
    sleep 0.1
    tries=$((tries + 1))
  done
  kill -0 "$peers_pid" 2>/dev/null && kill -KILL "$peers_pid" 2>/dev/null
  peers_pid=""
}

# The lock that makes looking, starting, joining and leaving one step at a time (fd 9).
peers_take_lock() {
  exec 9>"$peers_lock"
  flock 9
}

peers_drop_lock() {
  exec 9>&-
}

peers_share() {
  local launcher="$1" log="$2" settings="$3"
  shift 3
  peers_lock="$settings.lock"
  peers_users="$settings.users"
  peers_take_lock
  mkdir -p "$peers_users"
  if peers_running "$settings"; then
    peers_pid="$(cat "$settings.pid")"
    peers_log="$log"
    peers_attached=1
  else
    rm -f "$peers_users"/*
    peers_detached=1
    if ! peers_start "$launcher" "$log" "$settings" "$@"; then
      peers_stop
      peers_drop_lock
      return 1
    fi
    peers_attached=0
  fi
  echo "$peers_pid" >"$peers_users/$BASHPID"
  peers_drop_lock
}

peers_leave() {
  # A run ended by a signal leaves while its program's watcher still looks.
  if [ -n "$peers_watcher" ]; then kill "$peers_watcher" 2>/dev/null || true; fi
  peers_watcher=""
  [ -n "$peers_users" ] || return 0
  peers_take_lock
  rm -f "$peers_users/$BASHPID"
  local user others=0
  for user in "$peers_users"/*; do
    [ -e "$user" ] || continue
    # Only runs of this launcher that still run count.
    if kill -0 "${user##*/}" 2>/dev/null && [ "$(cat "$user")" = "$peers_pid" ]; then
      others=$((others + 1))
    else
      rm -f "$user"
    fi
  done
  if [ "$others" -eq 0 ]; then peers_stop; fi
  peers_pid=""
  peers_users=""
  peers_drop_lock
}

peers_run_program() {
  local launcher_pid="$peers_pid" marks
  marks="$(mktemp -d "${TMPDIR:-/tmp}/quillon-run-XXXXXX")"
  # The watcher stops the program once the launcher has gone (the program's pid comes from the
  # shell that becomes it, so that the program itself keeps the foreground and its Ctrl-C).
  (
    while kill -0 "$launcher_pid" 2>/dev/null; do sleep 0.5; done
    : >"$marks/peers-gone"
    local tries=0
    while [ ! -s "$marks/program" ] && [ $tries -lt 100 ]; do
      sleep 0.05
      tries=$((tries + 1))
    done
    kill -TERM "$(cat "$marks/program")" 2>/dev/null
  ) 9>&- &
  peers_watcher=$!
  local watcher=$! status=0
  (
    echo "$BASHPID" >"$marks/program"
    exec "$@"
  ) 9>&- || status=$?
  kill "$watcher" 2>/dev/null || true
  wait "$watcher" 2>/dev/null || true
  peers_watcher=""
  if [ -e "$marks/peers-gone" ]; then
    echo "the loopback peers (pid $launcher_pid) ended while the program ran: its services are gone${peers_log:+ (log: $peers_log)}" >&2
    status=1
  fi
  rm -rf "$marks"
  return "$status"
}
