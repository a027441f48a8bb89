#!/usr/bin/env bash
# Builds and runs the Today widget (QuillonWidget) against the loopback peers (quillon-peers, the
# same launcher scripts/run.sh uses; started first, stopped when the widget ends). The widget
# reads the self list that Quillon keeps in the data folder (QUILLON_HOME, as for scripts/run.sh)
# and shows it with the quotes of the peers' widget quote service, updating every few seconds. A
# tap opens the stock in the running Quillon of that data folder, or starts Quillon with it.
# Arguments go to the widget (see Widget/main_widget.cpp: --run-for SECONDS, --interval SECONDS,
# --screenshots DIR, --headless, --tap ROW).
#
# With a display the widget opens its window; closing it ends the run. Without one (no DISPLAY)
# or with --headless it runs for 20 seconds with its screenshots in <build>/widget-screenshots
# unless --run-for / --screenshots say otherwise.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
QUILLON_TARGETS="${QUILLON_TARGETS:-QuillonWidget Quillon quillon-peers}" "$root/scripts/build.sh"
build="${QUILLON_BUILD_DIR:-$root/build}"
# shellcheck source=../App/peers.sh
source "$root/App/peers.sh"

args=("$@")
given() {
  local a
  for a in "${args[@]}"; do [ "$a" = "$1" ] && return 0; done
  return 1
}
if [ -z "${DISPLAY:-}" ] || given --headless; then
  given --run-for || args+=(--run-for 20)
  if ! given --screenshots; then
    rm -rf "$build/widget-screenshots"
    args+=(--screenshots "$build/widget-screenshots")
  fi
fi

trap peers_stop EXIT
peers_start "$build/Tools/Peers/quillon-peers" "$build/widget-peers.log" "$build/widget-peers.plist" \
  --seed "${QUILLON_EXCHANGE_SEED:-1}"
echo "loopback peers ready (log: $build/widget-peers.log)"
"$build/Widget/QuillonWidget" --peers "$build/widget-peers.plist" --app "$build/App/Quillon" "${args[@]}"
