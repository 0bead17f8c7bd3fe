#!/usr/bin/env bash
# Plays the start of a hand in the real program, as a player would: F2 deals, a double
# click on the pile draws, a dragged rack tile discards on the spot at the right, and the
# computer seats play. A screenshot after each step is checked by kelvora-shotcheck.
#
# usage: play.sh KELVORA SHOTCHECK OUTDIR
# Runs itself under xvfb-run; keeps the screenshots in OUTDIR for a look after a failure.
set -euo pipefail

source "$(dirname "$0")/xvfb_ortami.sh"
xvfb_altinda 3 "KELVORA SHOTCHECK OUTDIR" "xvfb-run xauth xdotool xprop import" "$@"
shift
KELVORA=$1 SHOTCHECK=$2 OUT=$3

SCALE=${E2E_SCALE:-2}  # big enough that a caption is many pixels, small enough for the screen
SEED=${E2E_SEED:-2}    # seed 2 deals a computer seat the indicator's twin: a message box at once
ROUNDS=3               # human turns to play
STEP_WAIT=20           # seconds any one step may take

rm -rf "$OUT" && mkdir -p "$OUT"
source "$(dirname "$0")/masa_ortami.sh"

# --- the program and its window --------------------------------------------------------

"$KELVORA" --seed "$SEED" --pause-ms 0 --scale "$SCALE" >"$OUT/program.log" 2>&1 &
PID=$!

find_window

alive() { kill -0 "$PID" 2>/dev/null || fail "the program is no longer running"; }
title() { xdotool getwindowname "$WIN" 2>/dev/null || true; }

# --- looking at the screen -------------------------------------------------------------

# shot NAME: screenshot, then the checker's report as shell variables (rack, slots, attas1…).
shot() {
  local file="$OUT/$1.png"
  import -window root "$file"
  # shellcheck disable=SC2086
  "$SHOTCHECK" "$file" $GEOM "$SCALE" >"$OUT/last.txt" || fail "$1: the table is not in the window"
  cp "$OUT/last.txt" "$OUT/$1.txt"
  eval "$(sed -n 's/^\([a-z0-9_]*\)=\(.*\)$/\1="\2"/p' "$OUT/last.txt")"
}

# settle NAME RACK: closes message boxes until the chain of computer turns has returned:
# no box, the marker on the human (seat 4), the rack matching the pattern RACK, and the
# same picture on two screenshots in a row. Or until the hand is over. Sets HAND_OVER.
settle() {
  local deadline=$(( $(now) + STEP_WAIT )) before=""
  HAND_OVER=0
  while :; do
    alive
    [ "$(now)" -lt "$deadline" ] || fail "$1: no settled human turn (rack ${rack:-?} tiles, wanted $2; marker on seat ${marker:-?})"
    if close_boxes; then before=""; sleep 0.05; continue; fi
    case "$(title)" in *"F2 ile"*) HAND_OVER=1 ;; esac
    shot "$1"
    if [ "$HAND_OVER" = 1 ] || { [ "$marker" = 4 ] && [[ $rack =~ ^($2)$ ]]; }; then
      [ "$(cat "$OUT/last.txt")" = "$before" ] && return 0
      before=$(cat "$OUT/last.txt")
    else
      before=""
    fi
    sleep 0.1
  done
}

# wait_rack NAME N: polls until the rack shows N tiles (a step's repaint may lag a little).
wait_rack() {
  local deadline=$(( $(now) + STEP_WAIT ))
  while :; do
    alive
    close_boxes || true
    shot "$1"
    [ "$rack" = "$2" ] && return 0
    [ "$(now)" -lt "$deadline" ] || fail "$1: the rack shows $rack tiles, expected $2"
    sleep 0.1
  done
}

# The bars as a draw leaves them: bar 0 tall, full bars, one partial bar, the rest hidden.
bars_drawn_right() {
  [[ $barheights =~ ^360(,300)*,(60|120|180|240|300)(,0)*$ ]] && [ "$(tr -cd , <<<"$barheights")" = ",,,,,,,,," ]
}

# Screen position (pixels) of the centre of a box given in twips inside the table.
centre() {
  awk -v x="$table_x" -v y="$table_y" -v s="$SCALE" -v l="$1" -v t="$2" -v w="$3" -v h="$4" \
    'BEGIN { printf "%d %d\n", x + (l + w / 2) * s / 15, y + (t + h / 2) * s / 15 }'
}
park() { xdotool mousemove 1 1; }   # off the window, where no hover or tooltip can interfere

slot_centre() {
  local cols=(75 495 915 1335 1740 2160 2580 3000 3420 3840 4260 4680 5100 5520)
  centre "${cols[$(( $1 % 14 ))]}" $(( $1 < 14 ? 3795 : 4275 )) 450 510
}

# --- play ------------------------------------------------------------------------------

park
shot 00-start
[ "$rack" = 0 ] || fail "start: the rack should be empty, it shows $rack tiles"
[ "$gosterge" = 0 ] || fail "start: the indicator should be empty"
[ "$bars" = 10 ] || fail "start: all ten pile bars should stand, $bars do"
[ "$barheights" = "360,300,300,300,300,300,300,300,300,180" ] || fail "start: pile bars $barheights"
[ "$marker" != 0 ] || fail "start: no seat carries the turn marker"
[ "$(title)" = Kelvora ] || fail "start: the title reads '$(title)'"

deal() {
  xdotool windowfocus --sync "$WIN" 2>/dev/null || true
  xdotool key F2
  settle "$1" '14|15'
}
deal 01-deal
tries=1
while [ "$HAND_OVER" = 1 ] && [ "$tries" -lt 3 ]; do   # a computer seat finished at once
  tries=$((tries + 1)); deal "01-deal-$tries"
done
[ "$HAND_OVER" = 0 ] || fail "deal: every hand ended before the human's turn"
[ "$gosterge" = 1 ] || fail "deal: no indicator tile"
[ "$yertas" = 0 ] || fail "deal: the face-down pile shows a caption"
[ "$barheights" = "360,300,300,300,300,300,300,300,300,180" ] || fail "deal: F2 leaves the bars' start layout, not $barheights"
start_units=$barunits
case "$(title)" in Kelvora*) ;; *) fail "deal: the title reads '$(title)'" ;; esac

draws=0
for round in $(seq 1 "$ROUNDS"); do
  tag=$(printf '%02d' $((round * 2)))
  if [ "$rack" = 14 ]; then
    read -r px py < <(centre 2715 1530 450 510)       # yertas
    xdotool mousemove --sync "$px" "$py" click --repeat 2 --delay 80 1
    park
    wait_rack "$tag-draw" 15
    draws=$((draws + 1))
    # The drawn tile goes to the highest empty slot; the bottom row fills from its end.
    [ "${slots:$((28 - draws)):1}" = 1 ] || fail "round $round: the drawn tile is not in slot $((28 - draws)): $slots"
    bars_drawn_right || fail "round $round: pile bars after a draw: $barheights"
  fi
  [ "$rack" = 15 ] || fail "round $round: the human should hold 15 tiles, the rack shows $rack"

  # The first slot with a tile, dragged up off the rack, across, and onto attas(1).
  from=${slots%%1*}; from=${#from}
  read -r sx sy < <(slot_centre "$from")
  read -r ax ay < <(centre 5070 2850 450 510)
  read -r _ above < <(centre 0 3650 0 0)   # the row between the names and the rack
  xdotool mousemove --sync "$sx" "$sy"; sleep 0.05
  xdotool mousedown 1
  for i in 1 2 3 4 5; do xdotool mousemove --sync "$sx" $(( sy + (above - sy) * i / 5 )); sleep 0.02; done
  for i in 1 2 3 4 5 6 7 8; do xdotool mousemove --sync $(( sx + (ax - sx) * i / 8 )) "$above"; sleep 0.02; done
  for i in 1 2 3; do xdotool mousemove --sync "$ax" $(( above + (ay - above) * i / 3 )); sleep 0.02; done
  xdotool mouseup 1
  park
  settle "$tag-discard" 14

  if [ "$HAND_OVER" = 1 ]; then
    [ "$rack" = 0 ] || fail "round $round: after the hand ended the rack shows $rack tiles"
    echo "round $round: a computer seat ended the hand"
    break
  fi
  [ "$rack" = 14 ] || fail "round $round: after the discard the rack shows $rack tiles"
  [ "${slots:$from:1}" = 0 ] || fail "round $round: slot $from still shows the dragged tile"
  [ "$attas4" = 1 ] || fail "round $round: West's discard is not on the human's left spot"
  [ "$marker" = 4 ] || fail "round $round: the turn marker is on seat $marker"
done

alive
if [ "$HAND_OVER" = 0 ] && [ "$draws" -ge 2 ]; then
  [ "$barunits" -lt "$start_units" ] || fail "the pile bars did not shrink after $draws draws ($barheights)"
fi
echo "ok: $round rounds, $draws draws, $BOXES_SEEN message boxes; pile bars $barheights"
