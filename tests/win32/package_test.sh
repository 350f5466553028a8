#!/usr/bin/env bash
# The Windows downloads as a user gets them, in the Wine prefix and X server
# of a session of its own (scripts/wine-session): the zip's files; the
# installer run silently, with the files, the Start-menu entry and the
# uninstall entry it makes; the installed program started to its window and
# closed; and the uninstaller, after which the prefix must be as it was.
# usage: package_test.sh CMAKE ZIP SETUP EXE VERSION
set -euo pipefail
export LC_ALL=C

cmake=$1 zip=$2 setup=$3 exe=$4 version=$5
name="Curvas de Hilbert"
key="HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$name"
wine=$(cd "$(dirname "$0")/../../scripts" && pwd)/wine-run
: "${WINEPREFIX:?package_test.sh runs under scripts/wine-session}" "${DISPLAY:?}"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND exited with $?" >&2' ERR

# Wine's console programs end their lines with CR LF.
win() { "$wine" "$@" | tr -d '\r'; }
unix_path() { win winepath -u "$1"; }
scratch_win=$(win winepath -w "$scratch")
reg_value() { win reg query "$key" /v "$1" | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"; }

# All the files of drive C: but the temporary ones, and all of HKCU.
snapshot() {
  find "$WINEPREFIX/drive_c" -ipath '*/temp' -prune -o -print | sort >"$scratch/$1.files"
  "$wine" reg export HKCU "$scratch_win\\$1.reg" /y >/dev/null
}

echo "== $(basename "$zip")"
mkdir "$scratch/unzipped"
(cd "$scratch/unzipped" && "$cmake" -E tar xf "$zip")
listing=$(cd "$scratch/unzipped" && find . -type f | sed 's|^\./||' | sort)
[ "$listing" = $'README.txt\nhilbert.exe' ] || fail "the zip holds:"$'\n'"$listing"
cmp -s "$scratch/unzipped/hilbert.exe" "$exe" || fail "the zip's hilbert.exe is not the one built"
readme=$scratch/unzipped/README.txt
[ "$(head -1 "$readme")" = "$name $version for Windows"$'\r' ] || fail "the readme's heading is not '$name $version for Windows'"
! grep -qv $'\r$' "$readme" || fail "the readme has lines that do not end in CR LF, as Windows' editors want"
grep -qF 'Permission is hereby granted' "$readme" || fail "the readme lacks the licence"

echo "== $(basename "$setup") /S"
grep -qaF 'requestedExecutionLevel level="asInvoker"' "$setup" ||
  fail "the installer's manifest asks Windows for administrator rights"
snapshot before
"$wine" "$setup" /S || fail "the installer exited with $?"

install_win="$(win cmd /c echo %LOCALAPPDATA%)\\Programs\\$name"
install=$(unix_path "$install_win")
[ -d "$install" ] || fail "nothing installed in $install_win"
[ "$(cd "$install" && ls | sort)" = $'README.txt\nhilbert.exe\nuninstall.exe' ] ||
  fail "$install_win holds: $(cd "$install" && ls)"
cmp -s "$install/hilbert.exe" "$exe" || fail "the installed hilbert.exe is not the one built"
cmp -s "$install/README.txt" "$readme" || fail "the installed readme is not the zip's"

while IFS='|' read -r value expected; do
  actual=$(reg_value "$value")
  [ "$actual" = "$expected" ] || fail "$key: $value is '$actual', not '$expected'"
done <<EOF_VALUES
DisplayName|$name
DisplayVersion|$version
DisplayIcon|$install_win\\hilbert.exe,0
InstallLocation|$install_win
UninstallString|"$install_win\\uninstall.exe"
QuietUninstallString|"$install_win\\uninstall.exe" /S
EOF_VALUES

shortcut_win="$(win cmd /c echo %APPDATA%)\\Microsoft\\Windows\\Start Menu\\Programs\\$name.lnk"
[ -f "$(unix_path "$shortcut_win")" ] || fail "no Start-menu shortcut $shortcut_win"
# The Start-menu entry as a desktop shows it: Wine's menu builder resolves
# the shortcut as Explorer does and writes it out as a desktop entry, with
# its icon drawn from the icon resource that the shortcut names.
menu=$scratch/menu
HOME=$menu XDG_DATA_HOME=$menu XDG_CONFIG_HOME=$menu WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=b" \
  "$wine" winemenubuilder -w "$shortcut_win" || fail "Wine's menu builder rejects the shortcut"
entry="$menu/applications/wine/Programs/$name.desktop"
[ -f "$entry" ] || fail "the shortcut makes no menu entry"
field() { sed -n "s/^$1=//p" "$entry"; }
[ "$(field StartupWMClass)" = hilbert.exe ] || fail "the shortcut does not start hilbert.exe"
[ "$(realpath "$(field Path)")" = "$(realpath "$install")" ] || fail "the shortcut starts in $(field Path)"
[[ $(field Icon) == *_hilbert.0 ]] || fail "the shortcut's icon is $(field Icon), not hilbert.exe's first"
compgen -G "$menu/icons/hicolor/*/apps/$(field Icon).png" >/dev/null || fail "hilbert.exe has no icon to show"
# The builder's record of the entries it wrote is Wine's, not the installer's.
"$wine" reg delete 'HKCU\Software\Wine\MenuFiles' /f >/dev/null

echo "== the installed program"
(cd "$install" && exec "$wine" "$install_win\\hilbert.exe") &
program=$!
deadline=$((SECONDS + 60))
until xwininfo -root -tree | grep -qF "\"$name\": (\"hilbert.exe\""; do
  kill -0 $program 2>/dev/null || fail "hilbert.exe ended before its window appeared"
  ((SECONDS < deadline)) || fail "no window \"$name\" within 60 s"
  sleep 0.1
done
# The WM_CLOSE that the window's close button ends in, to each of the program's windows.
"$wine" taskkill /im hilbert.exe >/dev/null || fail "taskkill found no hilbert.exe"
wait $program || fail "hilbert.exe exited with $? on WM_CLOSE"

echo "== uninstall.exe /S"
# The uninstaller copies itself out of the folder it removes, starts the copy
# with _?=FOLDER and returns at once. The test starts such a copy itself, to
# wait for it. _?= takes the rest of the command line as it is, unquoted, so
# the line goes through cmd, and the copy's own path must have no spaces.
uninstaller=$(reg_value UninstallString)
cp "$(unix_path "${uninstaller//\"/}")" "$scratch/uninstall.exe"
"$wine" cmd /c "$scratch_win\\uninstall.exe /S _?=$install_win" || fail "the uninstaller exited with $?"
snapshot after
diff -u "$scratch/before.files" "$scratch/after.files" || fail "the files above are left behind"
cmp -s "$scratch/before.reg" "$scratch/after.reg" || {
  diff -u <(iconv -f UTF-16LE -t UTF-8 "$scratch/before.reg") <(iconv -f UTF-16LE -t UTF-8 "$scratch/after.reg") || true
  fail "the registry entries above are left behind"
}
echo "windows package: all checks passed"
