# Sourced by the end-to-end scripts inside xvfb-run: a scratch home for the program's
# settings, a trap that stops the program ($PID, once started) and removes the scratch, and
# the answering of the program's message boxes ($WIN its main window, $OUT the shots).

scratch=$(mktemp -d)
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config XDG_RUNTIME_DIR=$scratch/run
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR

PID=""
cleanup() {
  if [ -n "$PID" ] && kill -0 "$PID" 2>/dev/null; then kill "$PID"; wait "$PID" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT

# fail MESSAGE: the failure, the checker's last report and where the shots are. A script
# may define its own after sourcing this.
fail() {
  echo "FAIL: $*"
  [ -f "$OUT/last.txt" ] && sed 's/^/  /' "$OUT/last.txt"
  echo "  screenshots: $OUT"
  exit 1
}
now() { date +%s; }

# find_window: waits for the program's main window; sets WIN and GEOM ("X Y WIDTH HEIGHT").
# The script sets STEP_WAIT.
find_window() {
  WIN=""
  local deadline=$(( $(now) + STEP_WAIT ))
  while [ -z "$WIN" ]; do
    kill -0 "$PID" 2>/dev/null || fail "the program exited at start: $(cat "$OUT/program.log")"
    [ "$(now)" -lt "$deadline" ] || fail "no window titled Kelvora appeared"
    WIN=$(xdotool search --all --onlyvisible --pid "$PID" --name '^Kelvora' 2>/dev/null | head -n1 || true)
    [ -n "$WIN" ] || sleep 0.1
  done
  eval "$(xdotool getwindowgeometry --shell "$WIN")"   # X Y WIDTH HEIGHT
  GEOM="$X $Y $WIDTH $HEIGHT"
}

# Visible message boxes of the program: its dialogs other than the main window.
boxes() {
  local w
  for w in $(xdotool search --all --onlyvisible --pid "$PID" --name '.' 2>/dev/null || true); do
    [ "$w" = "$WIN" ] && continue
    xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG || continue
    xprop -id "$w" _NET_WM_NAME WM_NAME 2>/dev/null | grep -Eq '= "(Kelvora|Tovrek_)' || continue
    echo "$w"
  done
}

# Answers every message box with Return, as a player reads and closes them.
BOXES_SEEN=0
close_boxes() {
  local w closed=0
  for w in $(boxes); do
    echo "box: $(xdotool getwindowname "$w" 2>/dev/null)" >>"$OUT/boxes.log"
    xdotool windowfocus --sync "$w" 2>/dev/null || true
    xdotool key Return
    # A box that kept its focus elsewhere gets the key sent to it directly.
    sleep 0.1
    if xdotool search --onlyvisible --pid "$PID" --name '.' 2>/dev/null | grep -qx "$w"; then
      xdotool key --window "$w" Return 2>/dev/null || true
    fi
    closed=1
    BOXES_SEEN=$((BOXES_SEEN + 1))
  done
  return $(( closed ? 0 : 1 ))
}

