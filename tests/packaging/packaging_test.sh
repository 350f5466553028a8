#!/usr/bin/env bash
# Installs the build into a scratch prefix and packs it as a .deb, and checks
# what a user would get: the files, the validators' verdicts, the icons
# against the program's own, the package's fields and lintian's verdict.
# usage: packaging_test.sh CMAKE CPACK BUILD_DIR ICON_CHECK
set -euo pipefail

cmake=$1 cpack=$2 build=$3 icon_check=$4
id=io.github.hilbert_curves.Hilbert

expected=$(sort <<EOF_FILES
bin/hilbert
share/applications/$id.desktop
share/doc/hilbert/changelog.gz
share/doc/hilbert/copyright
share/icons/hicolor/32x32/apps/$id.png
share/icons/hicolor/scalable/apps/$id.svg
share/man/man1/hilbert.1.gz
share/metainfo/$id.metainfo.xml
EOF_FILES
)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

echo "== cmake --install"
stage=$scratch/stage
"$cmake" --install "$build" --prefix "$stage" >/dev/null
diff -u <(echo "$expected") <(cd "$stage" && find . ! -type d | sed 's|^\./||' | sort) ||
  fail "the installed files are not the expected ones"
[ -x "$stage/bin/hilbert" ] || fail "bin/hilbert is not executable"
stripped() { file -b "$1" | grep -q ', stripped$'; }
stripped "$stage/bin/hilbert" || fail "the installed program is not stripped"

desktop=$stage/share/applications/$id.desktop
metainfo=$stage/share/metainfo/$id.metainfo.xml
# Warnings too: the validator only fails on errors.
verdict=$(desktop-file-validate "$desktop" 2>&1) || true
[ -z "$verdict" ] || fail "desktop-file-validate: $verdict"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"

# The names that tie the files together.
key() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(key Exec)" = hilbert ] || fail "Exec= does not start bin/hilbert"
[ "$(key StartupWMClass)" = hilbert ] || fail "StartupWMClass= is not the program's window class"
[ "$(key Icon)" = "$id" ] || fail "Icon= does not name the installed icons"
grep -qF "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch the desktop entry"
"$icon_check" "$stage/share/icons/hicolor/32x32/apps/$id.png" "$stage/share/icons/hicolor/scalable/apps/$id.svg" ||
  fail "an installed icon is not the program's icon"

echo "== cpack -G DEB"
"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/deb" >/dev/null
debs=("$scratch"/deb/*.deb)
[ ${#debs[@]} -eq 1 ] || fail "cpack made ${#debs[@]} packages"
deb=${debs[0]}

listing=$(dpkg-deb -c "$deb")
diff -u <(sed 's|^|./usr/|' <<<"$expected") <(awk '$1 !~ /^d/ { print $6 }' <<<"$listing" | sort) ||
  fail "the package's files are not the expected ones"
# Owned by root; the program executable, the rest read-only data.
awk '$2 != "root/root" ||
     ($1 ~ /^d/ && $1 != "drwxr-xr-x") ||
     ($6 == "./usr/bin/hilbert" && $1 != "-rwxr-xr-x") ||
     ($1 ~ /^-/ && $6 != "./usr/bin/hilbert" && $1 != "-rw-r--r--") { bad = 1; print "  " $0 }
     END { exit bad }' <<<"$listing" || fail "owners or modes above are wrong"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = hilbert ] || fail "Package: $(field Package)"
[ "$(field Section)" = math ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
release=$(grep -o '<release version="[^"]*"' "$metainfo" | head -1 | cut -d'"' -f2)
[ "$(field Version)" = "$release" ] || fail "Version $(field Version), but the metainfo's last release is $release"
field Depends | grep -qw libqt6widgets6 || fail "Depends lacks the Qt libraries: $(field Depends)"
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends: $(field Recommends), not qt6-wayland"

dpkg-deb -x "$deb" "$scratch/unpacked"
stripped "$scratch/unpacked/usr/bin/hilbert" || fail "the packaged program is not stripped"
changelog_version=$(zcat "$scratch/unpacked/usr/share/doc/hilbert/changelog.gz" | sed -n '1s/^hilbert (\([^)]*\)).*/\1/p')
[ "$changelog_version" = "$(field Version)" ] ||
  fail "the changelog's last entry is ${changelog_version:-unreadable}, but the package is $(field Version)"

echo "== lintian"
# Its warnings too; it also renders the manual page and reports what groff says.
lintian --allow-root --fail-on error,warning "$deb" || fail "lintian finds fault with the package (above)"
echo "packaging: all checks passed"
