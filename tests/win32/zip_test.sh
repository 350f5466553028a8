#!/usr/bin/env bash
# The zip as a user gets it: hilbert.exe, the one built, and a README.txt
# headed with the program's name and version, with Windows' line ends and the
# licence.
# usage: zip_test.sh CMAKE ZIP EXE VERSION
set -euo pipefail
export LC_ALL=C

cmake=$1 zip=$2 exe=$3 version=$4
name="Curvas de Hilbert"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$scratch" && "$cmake" -E tar xf "$zip")
listing=$(cd "$scratch" && find . -type f | sed 's|^\./||' | sort)
[ "$listing" = $'README.txt\nhilbert.exe' ] || fail "$(basename "$zip") holds:"$'\n'"$listing"
cmp -s "$scratch/hilbert.exe" "$exe" || fail "the zip's hilbert.exe is not the one built"
readme=$scratch/README.txt
[ "$(head -1 "$readme")" = "$name $version for Windows"$'\r' ] || fail "the readme's heading is not '$name $version for Windows'"
! grep -qv $'\r$' "$readme" || fail "the readme has lines that do not end in CR LF, as Windows' editors want"
grep -qF 'Permission is hereby granted' "$readme" || fail "the readme lacks the licence"
echo "$(basename "$zip"): all checks passed"
