#!/usr/bin/env bash
# Measures the board's default pictures where a terminal draws no images as a person sees them: a
# screenshot of glyph_showcase in xterm with DejaVu Sans Mono, xterm's default palette and
# TERM=xterm-256color, measured by measure_pieces.py (how much of its square each piece covers,
# how far it stands from its square, how far apart the kinds are). Fails when a figure falls
# short; skipped (77) where Xvfb, xterm or ImageMagick are missing.
#
#   tests/window/measure_pieces_in_xterm.sh BUILD_DIR [OUT.png [MODE [TERM]]]
set -euo pipefail
for tool in Xvfb xterm import convert xwininfo python3; do
  command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
done
[ -n "$(fc-list 'DejaVu Sans Mono')" ] || { echo "no DejaVu Sans Mono: skipped"; exit 77; }
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
out=$(realpath -m "${2:-$build/measured-pieces.png}")
mode=${3:-3}
term=${4:-xterm-256color}
xterm=
before_cleanup() {
  if [ -n "$xterm" ]; then kill "$xterm" 2>/dev/null || true; fi
}
source "$here/../terminal/xvfb_harness.sh"
title=measure-$$
cd "$build"
LC_ALL=C.UTF-8 xterm -u8 -tn "$term" -fa 'DejaVu Sans Mono' -fs 14 -geometry 80x25+0+0 -b 0 -bg black \
  -title "$title" -e "$build/tests/glyph_showcase" "$mode" &
xterm=$!
# Until the showcase is drawn: its board's empty squares are not black.
for _ in $(seq 100); do
  sleep 0.2
  geometry=$(xwininfo -name "$title" 2>/dev/null | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h "+0+0"}') || continue
  [ "$geometry" = "x+0+0" ] && continue
  import -window root -crop "$geometry" +repage "$out"
  [ "$(convert "$out" -crop 1x1+60+300 -depth 8 txt:- | grep -c '#000000')" = 0 ] && break
done
sleep 0.5
import -window root -crop "$geometry" +repage "$out"
echo "$out"
python3 "$here/measure_pieces.py" "$out"
