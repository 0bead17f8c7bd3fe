#!/usr/bin/env bash
# The real program's start: the window opens at the size the player left it at unless
# --scale is given; and where a machine is hostile: no display at all, a platform that does
# not exist, a FIFO where the settings file should be.
#
# usage: start.sh KELVORA
set -uo pipefail
[ $# -eq 1 ] || { echo "usage: $0 KELVORA"; exit 64; }
KELVORA=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config XDG_RUNTIME_DIR=$scratch/run
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_SCALE_FACTOR
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# No usable display: status 1 and one line of the game's own, not Qt's abort (134).
expect_no_display() {
  local name=$1
  shift
  local err rc
  err=$("$@" 2>&1 >/dev/null)
  rc=$?
  [ "$rc" -eq 1 ] || fail "$name: exit status $rc, not 1"
  [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "$name: more than one line on stderr: $err"
  case $err in
    "kelvora: no usable display"*) ;;
    *) fail "$name: stderr is not the game's line: $err" ;;
  esac
}
expect_no_display "DISPLAY unset" env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$KELVORA"
expect_no_display "-platform nosuchplatform" env -u QT_QPA_PLATFORM "$KELVORA" -platform nosuchplatform
expect_no_display "QT_QPA_PLATFORM=nosuchplatform" env QT_QPA_PLATFORM=nosuchplatform "$KELVORA"

# A FIFO at the settings path: never opened, so the window comes up (the screenshot is written
# at once), with a note on stderr.
mkfifo "$XDG_CONFIG_HOME/tovrek_okey.ini"
err=$(QT_QPA_PLATFORM=offscreen timeout 20 "$KELVORA" --screenshot "$scratch/fifo.png" 2>&1 >/dev/null)
rc=$?
[ "$rc" -eq 0 ] || fail "FIFO settings: exit status $rc (124: it blocked)"
[ -s "$scratch/fifo.png" ] || fail "FIFO settings: no screenshot"
case $err in
  *"tovrek_okey.ini is not a regular file"*) ;;
  *) fail "FIFO settings: no note on stderr: $err" ;;
esac
[ -p "$XDG_CONFIG_HOME/tovrek_okey.ini" ] || fail "FIFO settings: the FIFO was replaced"

# The stored size is the next start's size (in device pixels, as the picture has them);
# --scale wins over it.
rm -f "$XDG_CONFIG_HOME/tovrek_okey.ini"
printf '[Pencere]\nBoyut=750x500\n' >"$XDG_CONFIG_HOME/tovrek_okey.ini"
boyut() { QT_QPA_PLATFORM=offscreen "$KELVORA" "$@" --screenshot "$scratch/boyut.png" 2>/dev/null &&
  python3 -c "import struct,sys; d=open(sys.argv[1],'rb').read(24); print('%dx%d' % struct.unpack('>II', d[16:24]))" \
    "$scratch/boyut.png"; }
[ "$(boyut)" = 750x500 ] || fail "stored size 750x500: the window opened at $(boyut)"
[ "$(boyut --scale 1)" = 407x348 ] || fail "--scale 1 with a stored size: the window opened at $(boyut --scale 1)"

[ "$failed" -eq 0 ] && echo "PASS"
exit "$failed"
