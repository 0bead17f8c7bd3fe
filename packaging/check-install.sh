#!/usr/bin/env bash
# Installs the build into a scratch root with prefix /usr, as the Debian package does,
# and checks what a desktop needs: the program with its help page beside it, the command
# in bin that the menu entry starts, a valid menu entry, and icons of the sizes they claim.
#
# usage: check-install.sh BUILD_DIR SOURCE_DIR
# Exits 77 (skipped) while the source has no help/index.html to ship.
set -euo pipefail
build=$1 source=$2
if [ ! -f "$source/help/index.html" ]; then
  echo "SKIP: help/index.html is not written yet"
  exit 77
fi
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

DESTDIR=$root cmake --install "$build" --prefix /usr >"$root.log" 2>&1 || { cat "$root.log"; fail "cmake --install"; }
rm -f "$root.log"

bin=$root/usr/bin/kelvora
[ -L "$bin" ] || fail "usr/bin/kelvora is not a symlink"
case "$(readlink "$bin")" in /*) fail "usr/bin/kelvora points to an absolute path: $(readlink "$bin")" ;; esac
real=$(readlink -f "$bin")
[ -x "$real" ] || fail "usr/bin/kelvora leads to no program ($(readlink "$bin"))"
case "$real" in "$root"/usr/lib*/kelvora/kelvora) ;; *) fail "the program is not in <libdir>/kelvora/: $real" ;; esac
[ -f "$(dirname "$real")/index.html" ] || fail "index.html is not beside the program"
for img in $(grep -o 'src="[^"]*"' "$source/help/index.html" | sed 's/^src="//; s/"$//'); do
  [ -f "$(dirname "$real")/$img" ] || fail "$img, a picture of the help page, is not beside it"
done

# Started through the link it must run: --help answers without a window.
QT_QPA_PLATFORM=offscreen timeout 20 "$bin" --help >/dev/null || fail "usr/bin/kelvora --help failed"

desktop=$root/usr/share/applications/kelvora.desktop
[ -f "$desktop" ] || fail "no usr/share/applications/kelvora.desktop"
desktop-file-validate "$desktop" || fail "the desktop entry is not valid"
key() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(key Name)" = Kelvora ] || fail "Name=$(key Name)"
[ "$(key Categories)" = "Game;BoardGame;" ] || fail "Categories=$(key Categories)"
[ -n "$(key 'Comment\[tr\]')" ] && [ -n "$(key Comment)" ] || fail "the Comment needs English and Turkish"
exec_cmd=$(key Exec | cut -d' ' -f1)
[ -e "$root/usr/bin/$exec_cmd" ] || fail "Exec=$(key Exec) does not name the installed command"

icon=$(key Icon)
hicolor=$root/usr/share/icons/hicolor
[ -f "$hicolor/scalable/apps/$icon.svg" ] || fail "no scalable $icon.svg"
for size in 64 128 256 512; do
  png=$hicolor/${size}x${size}/apps/$icon.png
  [ -f "$png" ] || fail "no ${size}x${size} $icon.png"
  got=$(identify -format '%wx%h' "$png")
  [ "$got" = "${size}x${size}" ] || fail "${size}x${size}/apps/$icon.png is $got"
done
echo "ok: $(cd "$root" && find . -type f -o -type l | sort | tr '\n' ' ')"
