#!/usr/bin/env bash
# What the installer's pages are given to show:
# - the licence page, the licence as paragraphs that its box wraps: no line
#   break inside a paragraph, and every word of LICENSE, in its order;
# - the welcome and finish pages, a picture of the size they show it at on
#   a screen of each density the installer knows: that of their panel,
#   which NSIS's pages give in dialog units, at the standard dialog font's
#   units (MS Shell Dlg, 8 points, on a 96-dpi screen: 6 × 13 pixels, a
#   dialog unit a quarter of the one across and an eighth of the other),
#   grown with the density.
# usage: installer_pages_test.sh MAKENSIS LICENSE LICENCE_PAGE_TEXT PICTURES DENSITY...
set -euo pipefail
makensis=$1 licence=$2 page_text=$3 pictures=$4
shift 4
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# Paragraphs are separated by an empty line; within one, no line ends.
awk 'BEGIN { RS = "\r\n\r\n" } /\n./ { print "a paragraph holds a line break: " substr($0, 1, 60) "..."; bad = 1 }
     END { exit bad }' "$page_text" >&2 || fail "the licence page's text breaks lines inside paragraphs"
[ "$(tr -s ' \r\n' '\n\n\n' <"$page_text")" = "$(tr -s ' \r\n' '\n\n\n' <"$licence")" ] ||
  fail "the licence page's text does not hold the words of LICENSE"

nsis=$("$makensis" -HDRINFO | tr ',' '\n' | sed -n 's/^ *NSISDIR=//p')
for page in Welcome Finish; do
  panel=$(grep -o 'NSD_CreateBitmap} 0u 0u [0-9]*u [0-9]*u' "$nsis/Contrib/Modern UI 2/Pages/$page.nsh") ||
    { fail "no picture panel found on NSIS's $page page"; continue; }
  read -r across down < <(echo "$panel" | sed 's/.* \([0-9]*\)u \([0-9]*\)u$/\1 \2/')
  for density in "$@"; do
    picture=$pictures/wizard-$density.bmp
    read -r width height < <(od -An -tu4 -j18 -N8 "$picture")
    # MapDialogRect's rounding: to the nearest pixel, then grown with the density, to the nearest again.
    expected="$((((across * 6 + 2) / 4 * density + 48) / 96)) × $((((down * 13 + 4) / 8 * density + 48) / 96))"
    [ "$width × $height" = "$expected" ] ||
      fail "the $page page shows its picture at $expected pixels at $density dpi, but $(basename "$picture") is $width × $height"
  done
done
[ $failed -eq 0 ] && echo "the licence page's text and the pages' pictures are as the pages show them"
exit $failed
