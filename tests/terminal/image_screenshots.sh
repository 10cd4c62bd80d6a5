#!/usr/bin/env bash
# Takes screenshots of the real velmarch drawing its pieces as images: in an xterm started as a
# VT340 (sixel graphics), or in kitty (kitty graphics). The start position, the Game menu open
# over the board and closed again, Edit Game Info open and closed, and the board after
# 1. e4 e5 2. Nf3. Keys go to the terminal's window itself (no tmux in between: tmux passes no
# images on).
#
#   tests/terminal/image_screenshots.sh BUILD_DIR OUT_DIR [PREFIX] [xterm|kitty]
#
# Needs Xvfb, xterm or kitty, xdotool, ImageMagick's import and xwininfo.
set -euo pipefail
build=$(cd "$1" && pwd)
out=$(realpath -m "$2")
prefix=${3:-images-}
terminal=${4:-xterm}
mkdir -p "$out"

xterm=
before_cleanup() { if [ -n "$xterm" ]; then kill "$xterm" 2>/dev/null || true; fi; }
source "$(dirname "$0")/xvfb_harness.sh"

mkdir -p "$work/games"
cp "$build/TEXTGRX.VMG" "$work/games/"
cd "$work/games"
if [ "$terminal" = kitty ]; then
  LC_ALL=C.UTF-8 kitty --title velmarch -o font_family='DejaVu Sans Mono' -o font_size=14 \
    -o initial_window_width=80c -o initial_window_height=25c -o window_padding_width=0 \
    -o remember_window_size=no "$work/program/velmarch" 2>/dev/null &
else
  LC_ALL=C.UTF-8 xterm -ti vt340 -u8 -tn xterm-256color -fa 'DejaVu Sans Mono' -fs 14 \
    -geometry 80x25+0+0 -b 0 -bg black -title velmarch -e "$work/program/velmarch" &
fi
xterm=$!
window=
for _ in $(seq 100); do
  window=$(xdotool search --name '^velmarch$' 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "the xterm window never showed" >&2; exit 1; }

# Typed through the X server's test extension into the focused window (xterm ignores keys sent to
# its window by other programs).
xdotool windowfocus "$window" 2>/dev/null || true  # says it failed without a window manager, yet focuses
keys() { xdotool key "$@" 2>/dev/null; sleep 0.6; }
type_text() { xdotool type --delay 50 "$1" 2>/dev/null; sleep 0.6; }
shoot() { shoot_window velmarch "$out/$prefix$1"; }

sleep 1.5
keys F4
shoot start.png
keys alt+g
shoot game-menu.png
keys Escape Escape
shoot game-menu-closed.png
keys F5
shoot game-info.png
keys Escape
shoot game-info-closed.png
type_text e2e4
type_text e7e5
type_text g1f3
shoot after-nf3.png
