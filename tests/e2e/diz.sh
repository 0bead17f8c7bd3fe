#!/usr/bin/env bash
# Seri Diz and Çift Diz in the real program: a seeded deal by F2, then F3, then F4. After
# each, the screenshot's rack must show the layout the game core gives the same deal
# (kelvora-diz-beklenen): the same slots filled, the same tiles (told apart by their
# captions, against the screenshot of the deal), and a group bar under exactly the core's
# groups.
#
# usage: diz.sh KELVORA SHOTCHECK DIZ_BEKLENEN OUTDIR
# Runs itself under xvfb-run; keeps the screenshots in OUTDIR for a look after a failure.
set -euo pipefail

source "$(dirname "$0")/xvfb_ortami.sh"
xvfb_altinda 4 "KELVORA SHOTCHECK DIZ_BEKLENEN OUTDIR" "xvfb-run xauth xdotool xprop import" "$@"
shift
KELVORA=$1 SHOTCHECK=$2 BEKLENEN=$3 OUT=$4
SCALE=2
SEED=${E2E_DIZ_SEED:-3}  # seed 3 deals the human two groups, an okey and a false joker
STEP_WAIT=20

rm -rf "$OUT" && mkdir -p "$OUT"
source "$(dirname "$0")/masa_ortami.sh"

"$BEKLENEN" "$SEED" >"$OUT/core.txt"
eval "$(sed -n 's/^\([a-z_]*\)=\(.*\)$/\1="\2"/p' "$OUT/core.txt")"
[ "$hand_over" = 0 ] || fail "seed $SEED: a computer seat finishes at the deal; choose another"
tiles=$(tr ' ' '\n' <<<"$deal" | grep -vc '^\.$' || true)

"$KELVORA" --seed "$SEED" --pause-ms 0 --scale "$SCALE" >"$OUT/program.log" 2>&1 &
PID=$!
find_window
xdotool mousemove 1 1  # off the window: no tile takes the highlight

# shot NAME LAYOUT GROUPS [REF]: a screenshot judged against a layout; 0 when it matches.
shot() {
  local file="$OUT/$1.png" ref=()
  [ -n "${4:-}" ] && ref=(--ref "$OUT/$4.png" "$deal")
  import -window root "$file"
  # shellcheck disable=SC2086
  "$SHOTCHECK" "$file" $GEOM "$SCALE" --expect "$2" --groups "$3" "${ref[@]}" >"$OUT/last.txt" 2>&1
}

# until NAME LAYOUT GROUPS [REF]: closes message boxes and looks again until the rack matches.
until_matches() {
  local deadline=$(( $(now) + STEP_WAIT ))
  while :; do
    kill -0 "$PID" 2>/dev/null || fail "$1: the program is no longer running"
    close_boxes || true
    if shot "$@" && grep -q '^marker=4$' "$OUT/last.txt"; then cp "$OUT/last.txt" "$OUT/$1.txt"; return 0; fi
    [ "$(now)" -lt "$deadline" ] || fail "$1: the rack does not stand as the core lays it out"
    sleep 0.2
  done
}

xdotool windowfocus --sync "$WIN" 2>/dev/null || true
xdotool key F2
until_matches 01-deal "$deal" "$deal_groups"

xdotool windowfocus --sync "$WIN" 2>/dev/null || true
xdotool key F3
until_matches 02-seri "$seri" "$seri_groups" 01-deal

xdotool windowfocus --sync "$WIN" 2>/dev/null || true
xdotool key F4
until_matches 03-cift "$cift" "$cift_groups" 01-deal

echo "ok: seed $SEED, $tiles tiles; Seri Diz groups $seri_groups, Çift Diz groups ${cift_groups:-none}; $BOXES_SEEN message boxes"
