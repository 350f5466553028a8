#!/usr/bin/env bash
# A program that crashes fails its run under wine-run every time, within
# seconds; wine-run names the crash, and the program says where it
# happened: its report names the module and the offset it faulted at. Each
# program's runs go one after another, beside the other program's: started
# all together they keep Wine too busy to show the race that once let one
# in four pass with exit code 0.
# usage: crash_test.sh WINE_RUN RUNS CRASHING_PROGRAM...
set -euo pipefail
wine_run=$1 runs=$2
shift 2
: "${WINEPREFIX:?crash_test.sh runs under scripts/wine-session}"
# Far more than a crash takes, even on a busy machine; far less than a hang.
seconds=30

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# crashes PROGRAM: its runs, each told of where it fails to fail as a crash
# must; the count of those that did, in $scratch/NAME.failures.
crashes() {
  local program=$1 name failures=0 run status stderr
  name=$(basename "$program")
  stderr=$scratch/$name.stderr
  for run in $(seq "$runs"); do
    status=0
    timeout "$seconds" "$wine_run" "$program" >/dev/null 2>"$stderr" || status=$?
    if [ "$status" -eq 124 ]; then
      echo "$name, run $run: still running after $seconds s" >&2
    elif [ "$status" -eq 0 ]; then
      echo "$name, run $run: the crash passed with exit code 0" >&2
    elif grep -q '^wine: Unhandled ' "$stderr" && ! grep -qF "wine-run: $program crashed" "$stderr"; then
      echo "$name, run $run: exit code $status, but wine-run did not name the crash Wine reported:" >&2
      cat "$stderr" >&2
    elif ! grep -qE "^$name: unhandled exception 0x[0-9a-f]{8} .*at $name\\+0x[0-9a-f]+$" "$stderr"; then
      echo "$name, run $run: exit code $status, but the program did not say where it crashed:" >&2
      cat "$stderr" >&2
    else
      # A run that ends otherwise without a crash reported fails too, and is told of.
      grep -q '^wine: Unhandled ' "$stderr" || echo "$name, run $run: failed with exit code $status without a crash reported" >&2
      failures=$((failures + 1))
    fi
  done
  echo "$failures" >"$scratch/$name.failures"
}

for program in "$@"; do crashes "$program" & done
wait
all=0
for program in "$@"; do
  name=$(basename "$program")
  failures=$(cat "$scratch/$name.failures")
  echo "$name: $failures of $runs runs failed as a crash must"
  [ "$failures" -eq "$runs" ] || all=1
done
exit $all
