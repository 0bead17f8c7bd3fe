#!/usr/bin/env bash
# --watch in the real program: the computer rules play the human's seat with no input,
# so the table changes by itself; Escape ends the program with exit status 0.
#
# usage: watch.sh KELVORA OUTDIR
# Runs itself under xvfb-run; keeps the screenshots in OUTDIR for a look after a failure.
set -euo pipefail

source "$(dirname "$0")/xvfb_ortami.sh"
xvfb_altinda 2 "KELVORA OUTDIR" "xvfb-run xauth xdotool import compare" "$@"
shift
KELVORA=$1 OUT=$2
STEP_WAIT=20  # seconds any one step may take

rm -rf "$OUT" && mkdir -p "$OUT"
source "$(dirname "$0")/masa_ortami.sh"
fail() {
  echo "FAIL: $*"
  echo "  program output: $(cat "$OUT/program.log" 2>/dev/null)"
  echo "  screenshots: $OUT"
  exit 1
}
now() { date +%s; }

"$KELVORA" --watch --seed 41 --pause-ms 20 --scale 1 >"$OUT/program.log" 2>&1 &
PID=$!

WIN=""
deadline=$(( $(now) + STEP_WAIT ))
while [ -z "$WIN" ]; do
  kill -0 "$PID" 2>/dev/null || fail "the program exited at start"
  [ "$(now)" -lt "$deadline" ] || fail "no window titled Kelvora appeared"
  WIN=$(xdotool search --all --onlyvisible --pid "$PID" --name '^Kelvora' 2>/dev/null | head -n1 || true)
  [ -n "$WIN" ] || sleep 0.1
done

# The table moves on by itself: two pictures a moment apart differ.
sleep 1
import -window "$WIN" "$OUT/1.png"
changed=""
deadline=$(( $(now) + STEP_WAIT ))
while [ -z "$changed" ]; do
  kill -0 "$PID" 2>/dev/null || fail "the program exited while watching"
  [ "$(now)" -lt "$deadline" ] || fail "the watched table did not change"
  sleep 0.5
  import -window "$WIN" "$OUT/2.png"
  diff=$(compare -metric AE "$OUT/1.png" "$OUT/2.png" /dev/null 2>&1 || true)
  [ "${diff%% *}" != 0 ] && changed=yes
done

# A box the watch opened may hold the focus for its pause and take the key itself, so the
# key is sent again each second until the program ends or the step's time runs out.
deadline=$(( $(now) + STEP_WAIT ))
while kill -0 "$PID" 2>/dev/null; do
  [ "$(now)" -lt "$deadline" ] || fail "Escape did not end the watch"
  xdotool windowfocus --sync "$WIN" 2>/dev/null || true
  xdotool key Escape
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    kill -0 "$PID" 2>/dev/null || break
    sleep 0.1
  done
done
status=0
wait "$PID" || status=$?
PID=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS: the watched table played by itself and Escape ended it with status 0"
