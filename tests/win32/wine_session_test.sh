#!/usr/bin/env bash
# wine-session makes its prefix again, once, when Wine crashes making it,
# and runs the command there; a second crash ends the run with wine-run's
# exit code for a crash, 70, the command not run. The crash is a loader
# that reports one as Wine does, in place of the first wineboot or of
# every one.
# usage: wine_session_test.sh WINE_SESSION
set -euo pipefail
wine_session=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cat >"$scratch/loader" <<'LOADER'
#!/usr/bin/env bash
if [ "$1" = wineboot ] && { [ "$CRASHES" = every ] || [ ! -e "$MARK" ]; }; then
  touch "$MARK"
  echo "wine: Unhandled page fault on read access to 0000000000000008 at address 0000000012345678 (thread 0024), starting debugger..." >&2
  exit 0
fi
exec /usr/lib/wine/wine64 "$@"
LOADER
chmod +x "$scratch/loader"

# session CRASHES: the session's exit code, its command's run in $scratch/ran.
session() {
  rm -f "$scratch/ran" "$scratch/mark"
  local status=0
  CRASHES=$1 MARK=$scratch/mark WINE_LOADER=$scratch/loader \
    "$wine_session" touch "$scratch/ran" 2>"$scratch/stderr" || status=$?
  cat "$scratch/stderr" >&2
  return "$status"
}

session once || fail "a session whose first wineboot crashed ended with $?"
[ -e "$scratch/ran" ] || fail "the command did not run after the prefix was made again"
grep -q "making it again" "$scratch/stderr" || fail "the session did not say it made the prefix again"

status=0
session every || status=$?
[ "$status" -eq 70 ] || fail "a session whose every wineboot crashed ended with $status, not 70"
[ ! -e "$scratch/ran" ] || fail "the command ran in a prefix whose making crashed"
echo "wine-session made its prefix again after one crash, and gave up after two"
