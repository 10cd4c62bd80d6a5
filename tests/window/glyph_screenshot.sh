#!/usr/bin/env bash
# Takes a screenshot of glyph_showcase in a real xterm: every piece in the board's glyph mode,
# drawn from the TEXTGRX.VMG of the build folder.
#
#   tests/window/glyph_screenshot.sh BUILD_DIR OUT.png [POINT_SIZE]
#
# Needs Xvfb, xterm, ImageMagick's import, xwininfo and the DejaVu Sans Mono font (Debian: xvfb
# xterm imagemagick x11-utils fonts-dejavu-core). The terminal gets the 16 colours of the PC text
# screen: the board as a 16-colour terminal with the PC's shades shows it.
set -euo pipefail
build=$(cd "$1" && pwd)
out=$(realpath -m "$2")
points=${3:-16}
display=:$((50 + RANDOM % 40))

Xvfb "$display" -screen 0 1400x900x24 >/dev/null 2>&1 &
xvfb=$!
xterm=
cleanup() {
  if [ -n "$xterm" ]; then kill "$xterm" 2>/dev/null || true; fi
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done

palette=('#000000' '#0000aa' '#00aa00' '#00aaaa' '#aa0000' '#aa00aa' '#aa5500' '#aaaaaa'
         '#555555' '#5555ff' '#55ff55' '#55ffff' '#ff5555' '#ff55ff' '#ffff55' '#ffffff')
resources=()
for i in "${!palette[@]}"; do resources+=(-xrm "XTerm*color$i: ${palette[$i]}"); done

cd "$build"
LC_ALL=C.UTF-8 xterm -u8 -fa 'DejaVu Sans Mono' -fs "$points" -geometry 80x25+0+0 -b 0 -bg black -fg '#aaaaaa' \
  "${resources[@]}" -title glyph_showcase -e "$build/tests/glyph_showcase" &
xterm=$!
sleep 3
geometry=$(xwininfo -name glyph_showcase | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h "+0+0"}')
import -window root -crop "$geometry" +repage "$out"
echo "$out"
