#!/usr/bin/env bash
# Draws the README's pictures of the table again, under Xvfb on a 1600x1000 screen:
# docs/masa.png, the table after a deal at the scale the game chooses there;
# docs/surukleme.png, a real drag (xdotool) of a rack tile held over the discard spot at
# --scale 1.5; docs/pencere-boyutu.png, the window resized (xdotool) wider than the table's
# shape during a hand; and docs/bildirim.png, a take from the left announced on the felt
# ("Bildirimler" set to "Masada") while --watch plays. Needs a build in build/, xvfb-run,
# xdotool and ImageMagick's import and convert.
#
#   scripts/readme-resimleri.sh
set -euo pipefail

kok=$(cd "$(dirname "$0")/.." && pwd)
if [[ -z "${KELVORA_XVFB:-}" ]]; then
  exec env KELVORA_XVFB=1 xvfb-run -a -s '-screen 0 1600x1000x24' "$0" "$@"
fi

program="$kok/build/kelvora"
ayarlar=$(mktemp -d)
trap 'rm -rf "$ayarlar"' EXIT
export XDG_CONFIG_HOME="$ayarlar"  # the default names and colours

"$program" --seed 1 --pause-ms 0 --screenshot "$kok/docs/masa.png" --deal

"$program" --seed 1 --scale 1.5 --pause-ms 0 &
pid=$!
for _ in $(seq 50); do
  pencere=$(xdotool search --onlyvisible --name '^Kelvora' 2>/dev/null | head -1) && [[ -n "$pencere" ]] && break
  sleep 0.1
done
eval "$(xdotool getwindowgeometry --shell "$pencere")"
xdotool windowfocus --sync "$pencere"
menu=$(python3 -c "print(round($HEIGHT - 4935 / 15 * 1.5))")
# A point of the table in logical pixels (twips / 15), on the screen.
ekran() { python3 -c "print(round($X + $1 * 1.5), round($Y + $menu + $2 * 1.5))"; }

xdotool mousemove $(ekran 200 20) key F2
sleep 1.5
xdotool mousemove $(ekran 196 119) click --repeat 2 --delay 80 1  # draw from the pile
sleep 1
read -r sx sy < <(ekran 159 270)  # kendi(5)
read -r tx ty < <(ekran 351 209)  # attas(1)
xdotool mousemove "$sx" "$sy" mousedown 1
for i in $(seq 12); do
  xdotool mousemove $((sx + (tx - sx) * i / 12)) $((sy + (ty - sy) * i / 12))
  sleep 0.05
done
sleep 0.6
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$kok/docs/surukleme.png"
xdotool mouseup 1
sleep 0.5
kill "$pid"
wait "$pid" 2>/dev/null || true

# The window made wider than the table's shape: the table takes the largest scale the height
# allows and stands in the middle of the felt.
pencereyiBekle() {
  pencere=""
  for _ in $(seq 50); do
    pencere=$(xdotool search --onlyvisible --name '^Kelvora' 2>/dev/null | head -1) && [[ -n "$pencere" ]] && break
    sleep 0.1
  done
}
"$program" --seed 1 --scale 1 --pause-ms 0 &
pid=$!
pencereyiBekle
xdotool windowfocus --sync "$pencere" key F2
sleep 1
xdotool windowsize --sync "$pencere" 1180 620 windowmove --sync "$pencere" 100 100
sleep 1.5
eval "$(xdotool getwindowgeometry --shell "$pencere")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$kok/docs/pencere-boyutu.png"
kill "$pid"
wait "$pid" 2>/dev/null || true

# Notices on the felt: the watched game runs until a picture shows the notice line (yellow
# letters in the line above the rack) with the small tile beside it.
printf '[Pencere]\nBildirim=Masada\n' >"$ayarlar/tovrek_okey.ini"
"$program" --watch --seed 41 --scale 1.5 --pause-ms 900 &
pid=$!
pencereyiBekle
eval "$(xdotool getwindowgeometry --shell "$pencere")"
menu=$(python3 -c "print(round($HEIGHT - 4935 / 15 * 1.5))")
satir="420x30+110+$((menu + 293))"  # the line, inside its twips {705, 2910, 4335, 330} at 1.5
resim=$(mktemp --suffix=.png)
for _ in $(seq 400); do
  import -window "$pencere" "$resim" 2>/dev/null || continue
  sari=$(convert "$resim" -crop "$satir" +repage -fuzz 12% -fill black +opaque yellow -fill white -opaque yellow \
    -format '%[fx:round(mean*w*h)]' info:)
  if ((sari > 40)); then
    cp "$resim" "$kok/docs/bildirim.png"
    break
  fi
  sleep 0.2
done
rm -f "$resim"
kill "$pid"
wait "$pid" 2>/dev/null || true
[[ -s "$kok/docs/bildirim.png" ]] || { echo "no notice appeared on the felt" >&2; exit 1; }
