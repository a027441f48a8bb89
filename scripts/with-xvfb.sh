#!/bin/sh
# with-xvfb.sh SERVER-ARGUMENTS COMMAND [ARGUMENT...]: runs COMMAND on a virtual display of its
# own, an Xvfb started with SERVER-ARGUMENTS (for example "-screen 0 1280x800x24"), and answers
# COMMAND's exit status.
#
# Xvfb picks a free display number itself (-displayfd) and the number is read back once the
# server is ready, so runs started at the same moment (the tests of one CTest run, or of two)
# never pick the same one; xvfb-run -a looks for a free number and then starts the server, and two
# runs between those steps collide.
set -u
if [ $# -lt 2 ]; then
  echo "usage: with-xvfb.sh SERVER-ARGUMENTS COMMAND [ARGUMENT...]" >&2
  exit 2
fi
server_args=$1
shift
dir=$(mktemp -d "${TMPDIR:-/tmp}/quillon-xvfb-XXXXXX") || exit 2
# The server arguments are words of their own.
# shellcheck disable=SC2086
Xvfb -displayfd 3 -nolisten tcp $server_args 3>"$dir/display" 2>"$dir/log" &
server=$!
stop_server() {
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  rm -rf "$dir"
}
trap 'stop_server; exit 130' INT TERM HUP
# Waits up to 30 s for the server to say its number.
tries=0
while [ ! -s "$dir/display" ]; do
  if ! kill -0 "$server" 2>/dev/null || [ "$tries" -ge 600 ]; then
    echo "with-xvfb.sh: Xvfb did not start:" >&2
    cat "$dir/log" >&2
    stop_server
    exit 2
  fi
  tries=$((tries + 1))
  sleep 0.05
done
DISPLAY=:$(head -n 1 "$dir/display") "$@"
status=$?
stop_server
exit "$status"
