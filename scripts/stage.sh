# Sourced by the build and test scripts: quillon_stage NAME COMMAND... runs COMMAND as one stage of
# a run and reports its time. It prints "== stage NAME begins (HH:MM:SS UTC)" to the output and,
# when QUILLON_STAGE_LOG names a file, appends one line to it when the stage ends:
#   stage NAME wall SECONDS cpu SECONDS exit CODE
# (cpu: user + sys of every process the stage started and waited for, from the shell's `times`,
# which must run in this shell, not in a subshell). scripts/ci-figures.sh reads that file. The
# stage's exit code is COMMAND's.
quillon_stage() {
  local name="$1" start before after rc=0
  shift
  echo "== stage $name begins ($(date -u +%H:%M:%S) UTC)"
  start=$(date +%s.%N)
  before=$(mktemp)
  after=$(mktemp)
  times >"$before"
  "$@" || rc=$?
  times >"$after"
  if [ -n "${QUILLON_STAGE_LOG:-}" ]; then
    # The second line of `times` holds the children's user and sys time, as "1m2.345s 0m0.678s".
    awk -v n="$name" -v s="$start" -v e="$(date +%s.%N)" -v rc="$rc" '
      function sec(t,  m) { m = t; sub(/m.*/, "", m); sub(/^[0-9]+m/, "", t); sub(/s$/, "", t); return m * 60 + t }
      FNR == 2 { cpu[FILENAME == ARGV[1]] = sec($1) + sec($2) }
      END { printf "stage %s wall %.1f cpu %.1f exit %d\n", n, e - s, cpu[0] - cpu[1], rc }' \
      "$before" "$after" >>"$QUILLON_STAGE_LOG"
  fi
  rm -f "$before" "$after"
  return $rc
}
