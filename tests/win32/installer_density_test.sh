#!/usr/bin/env bash
# The installer as a user on a screen of the density given meets it, in a
# Wine session whose screen has that density (scripts/wine-session --dpi):
# the welcome and the finish page show the picture made for it, whole, at
# the corner of the page, pixel for pixel as it was made; the directory
# page's "Space required" is what the installation then takes, the
# uninstaller included; and the program it starts at the end shows there.
# What the screen showed of each is kept in SCREENSHOTS, as BMP files, for
# a person to look at.
# usage: installer_density_test.sh SETUP VERSION DRIVER PICTURES DPI SCREENSHOTS
set -euo pipefail
export LC_ALL=C

setup=$1 version=$2 driver=$3 pictures=$4 dpi=$5 screenshots=$6
name="Curvas de Hilbert"
wine=$(cd "$(dirname "$0")/../../scripts" && pwd)/wine-run
: "${WINEPREFIX:?installer_density_test.sh runs under scripts/wine-session}"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND exited with $?" >&2' ERR
mkdir -p "$screenshots"

win() { "$wine" "$@" | tr -d '\r'; }
win_path() { win winepath -w "$1"; }
[ "$(win reg query 'HKCU\Control Panel\Desktop' /v LogPixels | sed -n 's/.*REG_DWORD *//p')" = "$(printf 0x%x "$dpi")" ] ||
  fail "the session's screen is not at $dpi dots per inch"

# answer TITLE TEXT [BUTTON], look TITLE TEXT PAGE: as installer_driver does
# them, what the window showed kept in $scratch/answered.
answer() {
  "$wine" "$driver" answer "$@" | tr -d '\r' >"$scratch/answered" || fail "no window \"$1\" showing \"$2\""
}
picture=$pictures/wizard-$dpi.bmp
read -r picture_width picture_height < <(od -An -tu4 -j18 -N8 "$picture")
look() {
  local shot=$screenshots/$3-$dpi.bmp
  "$wine" "$driver" look "$1" "$2" "$(win_path "$picture")" "$(win_path "$shot")" | tr -d '\r' >"$scratch/looked" ||
    fail "no window \"$1\" showing \"$2\""
  [ "$(cat "$scratch/looked")" = "picture $picture_width x $picture_height at 0, 0
0 pixels shown otherwise than the picture
0 pixels of its drawing hidden" ] ||
    fail "the $3 page does not show $(basename "$picture") whole at its corner ($shot): $(cat "$scratch/looked")"
}

echo "== $(basename "$setup") on a screen of $dpi dots per inch"
"$wine" "$setup" &
installer=$!
title="$name $version Setup"
look "$title" "Welcome to $name $version Setup" welcome
answer "$title" "Welcome to $name $version Setup" 1
answer "$title" "License Agreement" 1
answer "$title" "Space required" 1
required=$(sed -n 's/^Space required: *\([0-9.]*\) *KB$/\1/p' "$scratch/answered")
[ -n "$required" ] || fail "the directory page says no space in KB: $(cat "$scratch/answered")"
# Once the files are in, the finish page follows by itself.
look "$title" "Completing $name $version Setup" finish
# Finish starts the program, as its box is ticked; it has no picture of the installer's.
answer "$title" "Completing $name $version Setup" 1
"$wine" "$driver" look "$name" "Level" "$(win_path "$picture")" "$(win_path "$screenshots/program-$dpi.bmp")" >/dev/null ||
  fail "the installer started no program"
wait "$installer" || fail "the installer exited with $?"

install=$(win winepath -u "$(win cmd /c echo %LOCALAPPDATA%)\\Programs\\$name")
# What NSIS counts of each file: its size in whole KiB, a part counted whole.
taken=0
for file in hilbert.exe README.txt uninstall.exe; do
  [ -f "$install/$file" ] || fail "no $file installed"
  taken=$((taken + ($(stat -c %s "$install/$file") + 1023) / 1024))
done
[ "$required" = "$taken.0" ] || fail "the directory page says $required KB are required, but the installation takes $taken KB"
"$wine" taskkill /im hilbert.exe >/dev/null
echo "the installer's pages at $dpi dots per inch: all checks passed"
