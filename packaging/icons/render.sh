#!/usr/bin/env bash
# Renders the hicolor PNGs from kelvora.svg. The PNGs are committed, so a build needs no
# SVG renderer; run this (rsvg-convert, from librsvg2-bin) after changing the SVG.
set -euo pipefail
cd "$(dirname "$0")"
for size in 32 48 64 128 256 512; do
  mkdir -p "hicolor/${size}x${size}/apps"
  rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio kelvora.svg \
    | convert png:- -strip -define png:exclude-chunks=date,time "hicolor/${size}x${size}/apps/kelvora.png"
done
