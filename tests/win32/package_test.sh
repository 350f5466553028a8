#!/usr/bin/env bash
# The installer as a user gets it, in the Wine prefix and X server of a
# session of its own (scripts/wine-session), which is 64-bit, as on x64
# Windows, or 32-bit-only (WINEARCH=win32), as on 32-bit Windows: the
# installer's icon; an earlier version installed silently, then upgraded in
# place while it runs, interactively (the installer asks to close it: Cancel
# changes nothing, Retry once it is closed shows which version is installed)
# and silently (the installer closes it; a file it cannot replace fails the
# run and changes nothing); the program it installs, the one for the prefix's
# kind of Windows, the files, the Start-menu entry and the uninstall entry it
# makes; and the uninstaller while the program runs, the same ways, after
# which the prefix must be as it was.
# On 64-bit Windows the earlier version is one that a 64-bit installer put
# there, as earlier versions had, which this 32-bit installer must find.
# usage: package_test.sh SETUP VERSION README PREVIOUS_VERSION
#                        EXE32 PREVIOUS_SETUP32 PREVIOUS_EXE32 EXE64 PREVIOUS_SETUP64 PREVIOUS_EXE64
#                        INSTALLER_RESOURCES_TEST INSTALLER_DRIVER WIZARD_BITMAP
set -euo pipefail
export LC_ALL=C

setup=$1 version=$2 readme=$3 previous_version=$4
exe32=$5 previous_setup32=$6 previous_exe32=$7 exe64=$8 previous_setup64=$9 previous_exe64=${10}
resources_test=${11} driver=${12} wizard_bitmap=${13}
name="Curvas de Hilbert"
key="HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$name"
wine=$(cd "$(dirname "$0")/../../scripts" && pwd)/wine-run
: "${WINEPREFIX:?package_test.sh runs under scripts/wine-session}" "${WINEARCH:?}" "${DISPLAY:?}"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND exited with $?" >&2' ERR

# Wine's console programs end their lines with CR LF.
win() { "$wine" "$@" | tr -d '\r'; }
unix_path() { win winepath -u "$1"; }
win_path() { win winepath -w "$1"; }
scratch_win=$(win_path "$scratch")
reg_value() { win reg query "$key" /v "$1" 2>/dev/null | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"; }

# machine_of EXE: the processor that EXE is for, as its PE header says.
machine_of() {
  local header
  header=$(od -An -tu4 -j60 -N4 "$1" | tr -d ' ')
  [ "$(od -An -c -j"$header" -N4 "$1" 2>/dev/null | tr -d ' ')" = 'PE\0\0' ] || { echo "no PE program"; return; }
  case $(od -An -tx2 -j$((header + 4)) -N2 "$1" | tr -d ' ') in
  8664) echo x64 ;;
  014c) echo x86 ;;
  *) echo "another processor" ;;
  esac
}

# All the files of drive C: but the temporary ones, and all of HKCU.
snapshot() {
  find "$WINEPREFIX/drive_c" -ipath '*/temp' -prune -o -print | sort >"$scratch/$1.files"
  "$wine" reg export HKCU "$scratch_win\\$1.reg" /y >/dev/null
}

# ends PID WHAT: waits up to 60 s for the process to end, and returns its exit code.
ends() {
  local deadline=$((SECONDS + 60))
  while kill -0 "$1" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "$2 did not end within 60 s"
    sleep 0.1
  done
  wait "$1"
}

# What the installer must install here, and what over.
if [ "$WINEARCH" = win32 ]; then
  machine=x86 exe=$exe32 previous_setup=$previous_setup32 previous_exe=$previous_exe32
else
  machine=x64 exe=$exe64 previous_setup=$previous_setup64 previous_exe=$previous_exe64
fi
echo "== a $WINEARCH prefix, where the installer must install the $machine program"

echo "== the installer's kind, icon and manifest"
[ "$(machine_of "$setup")" = x86 ] || fail "the installer is for $(machine_of "$setup"), not x86, which every Windows runs"
grep -qaF 'requestedExecutionLevel level="asInvoker"' "$setup" ||
  fail "the installer's manifest asks Windows for administrator rights"
HILBERT_RESOURCES_OF=$(win_path "$setup") "$wine" "$resources_test" >"$scratch/resources.log" ||
  { cat "$scratch/resources.log"; fail "the installer's icon or manifest is not what Windows must be given"; }

install_win="$(win cmd /c echo %LOCALAPPDATA%)\\Programs\\$name"
install=$(unix_path "$install_win")

# installed EXE VERSION: the installed program is the one for the prefix's
# kind of Windows, EXE, and the uninstall entry says VERSION.
installed() {
  [ "$(machine_of "$install/hilbert.exe")" = $machine ] ||
    fail "the installed hilbert.exe is for $(machine_of "$install/hilbert.exe"), not $machine"
  cmp -s "$install/hilbert.exe" "$1" || fail "the installed hilbert.exe is not the one of $2"
  [ "$(reg_value DisplayVersion)" = "$2" ] || fail "the uninstall entry's version is '$(reg_value DisplayVersion)', not $2"
}

# The installed program, started as the Start-menu entry starts it, to its window.
start_program() {
  (cd "$install" && exec "$wine" "$install_win\\hilbert.exe") &
  program=$!
  local deadline=$((SECONDS + 60))
  until xwininfo -root -tree | grep -qF "\"$name\": (\"hilbert.exe\""; do
    kill -0 $program 2>/dev/null || fail "hilbert.exe ended before its window appeared"
    ((SECONDS < deadline)) || fail "no window \"$name\" within 60 s"
    sleep 0.1
  done
}
running() { kill -0 $program 2>/dev/null || fail "the installed program ended: $1"; }
# The end of the program that a run closed, with the exit code the close button gives.
closed() { ends $program hilbert.exe || fail "hilbert.exe exited with $? when $1 closed it"; }

# answer TITLE TEXT [BUTTON]: waits for the window TITLE that shows TEXT, keeps
# what it shows in $scratch/answered and presses its button BUTTON.
answer() {
  "$wine" "$driver" answer "$@" | tr -d '\r' >"$scratch/answered" || fail "no window \"$1\" showing \"$2\""
}
shown() { grep -qF "$1" "$scratch/answered" || fail "the window does not show \"$1\": $(cat "$scratch/answered")"; }

# hold FILE: keeps the installed FILE open, shared with no one, until release.
hold() {
  "$wine" "$driver" hold "$install_win\\$1" "$scratch_win\\released" >"$scratch/held" &
  holder=$!
  local deadline=$((SECONDS + 60))
  until grep -q holding "$scratch/held"; do
    kill -0 $holder 2>/dev/null || fail "could not hold $1 open"
    ((SECONDS < deadline)) || fail "$1 not held open within 60 s"
    sleep 0.1
  done
}
release() {
  touch "$scratch/released"
  ends $holder "the holder of a file"
  rm "$scratch/released"
}

snapshot before

echo "== $(basename "$previous_setup") /S"
"$wine" "$previous_setup" /S || fail "the installer of $previous_version exited with $?"
installed "$previous_exe" "$previous_version"
start_program

echo "== $(basename "$setup"), interactive, while $previous_version runs"
# The installer names the running program and changes nothing on Cancel.
"$wine" "$setup" &
installer=$!
answer "$name $version Setup" "is running" 2
shown "$name is running. Close it"
shown Retry
rc=0 && ends $installer "the installer" || rc=$?
[ $rc -eq 1 ] || fail "the installer exited with $rc on Cancel, not 1"
running "the installer's Cancel"
installed "$previous_exe" "$previous_version"
# Retry, once the user has closed it, goes on to the wizard, which says
# what is installed and where, then shows the licence.
"$wine" "$setup" &
installer=$!
answer "$name $version Setup" "is running"
"$wine" taskkill /im hilbert.exe >/dev/null
closed "the user"
answer "$name $version Setup" "is running" 4
answer "$name $version Setup" "Welcome to $name $version Setup" 1
shown "$name $previous_version is installed in $install_win. Setup will replace it with version $version in the same folder."
! grep -q Nullsoft "$scratch/answered" || fail "the installer shows NSIS's name"
# The picture at its own size, unstretched, whatever the dialog font.
read -r wizard_width wizard_height < <(od -An -tu4 -j18 -N8 "$wizard_bitmap")
shown "picture $wizard_width x $wizard_height"
# Wine's rich edit control gives another process none of its text, so the
# licence itself is not read back.
answer "$name $version Setup" "License Agreement" 2
shown "I Agree"
rc=0 && ends $installer "the installer" || rc=$?
[ $rc -eq 1 ] || fail "the installer exited with $rc on Cancel, not 1"
installed "$previous_exe" "$previous_version"

echo "== $(basename "$setup") /S, while $previous_version runs and its hilbert.exe is held open"
start_program
hold hilbert.exe
rc=0 && "$wine" "$setup" /S || rc=$?
[ $rc -ne 0 ] || fail "the installer exited with 0, but could not replace hilbert.exe"
closed "the installer"
release
installed "$previous_exe" "$previous_version"

echo "== $(basename "$setup") /S, while $previous_version runs"
start_program
"$wine" "$setup" /S || {
  rc=$?
  installed "$previous_exe" "$previous_version"
  fail "the installer exited with $rc, and left $previous_version as it was"
}
closed "the installer"
installed "$exe" "$version"
[ "$(cd "$install" && ls | sort)" = $'README.txt\nhilbert.exe\nuninstall.exe' ] ||
  fail "$install_win holds: $(cd "$install" && ls)"
cmp -s "$install/README.txt" "$readme" || fail "the installed readme is not the one built"
HILBERT_RESOURCES_OF="$install_win\\uninstall.exe" "$wine" "$resources_test" >"$scratch/resources.log" ||
  { cat "$scratch/resources.log"; fail "the uninstaller's icon or manifest is not what Windows must be given"; }

while IFS='|' read -r value expected; do
  actual=$(reg_value "$value")
  [ "$actual" = "$expected" ] || fail "$key: $value is '$actual', not '$expected'"
done <<EOF_VALUES
DisplayName|$name
DisplayVersion|$version
DisplayIcon|$install_win\\hilbert.exe,0
Publisher|$name maintainers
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

# The uninstaller copies itself out of the folder it removes, starts the copy
# with _?=FOLDER and returns at once. The test starts such a copy itself, to
# wait for it. _?= takes the rest of the command line as it is, unquoted, so
# the line goes through cmd, and the copy's own path must have no spaces.
uninstaller=$(reg_value UninstallString)
cp "$(unix_path "${uninstaller//\"/}")" "$scratch/uninstall.exe"
uninstall() { "$wine" cmd /c "$scratch_win\\uninstall.exe $* _?=$install_win"; }

echo "== uninstall.exe, interactive, while the program runs"
start_program
uninstall &
uninstaller=$!
answer "$name $version Uninstall" "is running" 2
shown "$name is running. Close it"
rc=0 && ends $uninstaller "the uninstaller" || rc=$?
[ $rc -eq 1 ] || fail "the uninstaller exited with $rc on Cancel, not 1"
running "the uninstaller's Cancel"
installed "$exe" "$version"

echo "== uninstall.exe /S, while the program runs and its hilbert.exe is held open"
hold hilbert.exe
rc=0 && uninstall /S || rc=$?
[ $rc -ne 0 ] || fail "the uninstaller exited with 0, but could not remove hilbert.exe"
closed "the uninstaller"
release
installed "$exe" "$version"
[ "$(reg_value UninstallString)" = "\"$install_win\\uninstall.exe\"" ] || fail "the uninstall entry is gone"

echo "== uninstall.exe /S, while the program runs"
start_program
uninstall /S || fail "the uninstaller exited with $?"
closed "the uninstaller"
snapshot after
diff -u "$scratch/before.files" "$scratch/after.files" || fail "the files above are left behind"
cmp -s "$scratch/before.reg" "$scratch/after.reg" || {
  diff -u <(iconv -f UTF-16LE -t UTF-8 "$scratch/before.reg") <(iconv -f UTF-16LE -t UTF-8 "$scratch/after.reg") || true
  fail "the registry entries above are left behind"
}
echo "windows package: all checks passed"
