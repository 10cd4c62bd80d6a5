#!/usr/bin/env bash
# Takes the README's screenshots of the real velmarch in an xterm with its default palette and
# TERM=xterm-256color: the desktop with the banner, a Chess Window in the display mode it starts
# in after 1. e4 e5 2. Nf3, its board in the two line modes, and the Game menu open. Then it prints an
# eight-ply game from the program on the 60 x 72, 120 x 60 and 300 dpi printers and draws the
# top of each first page, with two rows of diagrams, with vmtool render at 300 pixels per inch.
#
#   tests/terminal/screenshot.sh BUILD_DIR OUT_DIR [POINT_SIZE]
#
# Needs Xvfb, xterm, tmux, ImageMagick's import and convert, xwininfo and the DejaVu Sans Mono
# font (Debian: xvfb xterm tmux imagemagick x11-utils fonts-dejavu-core). The program runs in a
# tmux session inside the xterm, so that keys can be sent to it; tmux passes its 256 colours
# through.
set -euo pipefail
build=$(cd "$1" && pwd)
out=$(realpath -m "$2")
points=${3:-14}
mkdir -p "$out"

xterm=
before_cleanup() {
  tm kill-server 2>/dev/null || true
  if [ -n "$xterm" ]; then kill "$xterm" 2>/dev/null || true; fi
}
source "$(dirname "$0")/xvfb_harness.sh"
socket="vm-shot-$$"
tm() { tmux -L "$socket" -f "$work/tmux.conf" "$@"; }

# The games folder the program starts in holds the piece glyphs.
mkdir -p "$work/games"
cp "$build/TEXTGRX.VMG" "$work/games/"
printf 'set -g status off\nset -g default-terminal xterm-256color\n' >"$work/tmux.conf"

cd "$work/games"
LC_ALL=C.UTF-8 xterm -u8 -tn xterm-256color -fa 'DejaVu Sans Mono' -fs "$points" \
  -geometry 80x25+0+0 -b 0 -bg black -title velmarch \
  -e tmux -L "$socket" -f "$work/tmux.conf" new-session -s shot "$work/program/velmarch" &
xterm=$!

session=shot
screen() { tm capture-pane -p -t "$session" 2>/dev/null; }
wait_for() {
  for _ in $(seq 100); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  echo "the screen never showed: $1" >&2
  screen >&2 || true
  exit 1
}
shoot() {
  sleep 0.5  # let the xterm draw what tmux sent
  shoot_window velmarch "$out/$1"
}

wait_for "Velmarch Version 5.0"
shoot desktop.png

tm send-keys -t shot F4
wait_for "WHITE to move"
tm send-keys -t shot -l e2e4
wait_for "BLACK to move"
tm send-keys -t shot -l e7e5
wait_for "WHITE to move"
tm send-keys -t shot -l g1f3
wait_for "Nf3"
shoot chess-window.png

# Ins steps from the solid pictures to the line pictures, then to the lines with letters (and on
# through the Braille pictures back to the solid ones).
board() {
  sleep 0.5
  shoot_board velmarch "$out/$1"
}
tm send-keys -t shot Insert
board board-lines.png
tm send-keys -t shot Insert
board board-letters.png
tm send-keys -t shot Insert Insert

tm send-keys -t shot M-g
wait_for "Open Game..."
shoot game-menu.png
tm send-keys -t shot Escape Escape

# Printed diagrams: the printer (its record number in PRINTERS.PRF) selected in a fresh program
# directory, an eight-ply game printed with F7, and the job drawn by vmtool.
record_size=394
print_game() {
  local number=$1 name=$2 folder="$work/print-$2"
  copy_program "$build/velmarch" "$folder"
  dd if="$build/PRINTERS.PRF" of="$folder/PRINTER.NFO" bs=$record_size skip=$((number - 1)) count=1 status=none
  session=print-$name
  tm new-session -d -s "$session" -x 80 -y 25 -c "$folder" "env -u VELMARCH_PRINTER ./velmarch"
  wait_for "Velmarch Version 5.0"
  tm send-keys -t "$session" F4
  wait_for "WHITE to move"
  for move in e2e4 e7e5 g1f3 b8c6 f1c4 f8c5 c2c3 g8f6; do
    tm send-keys -t "$session" -l "$move"
    sleep 0.2
  done
  wait_for "Nf6"
  tm send-keys -t "$session" F7
  wait_for "Verify printer is on and ready..."
  tm send-keys -t "$session" Enter
  for _ in $(seq 200); do
    [ -s "$folder/PRINTER.OUT" ] && ! screen | grep -qF "Printing Game" && break
    sleep 0.1
  done
  tm kill-session -t "$session"
  "$build/vmtool" render "$folder/PRINTER.OUT" --dir "$build" --printer "$number" -o "$folder/page.png" >/dev/null 2>&1
  # The top of the first page: the header, the first score lines and two rows of diagrams.
  convert "$folder/page.png" -crop 2550x1700+0+0 +repage -trim +repage -bordercolor white -border 30 "$out/$3"
  echo "$out/$3"
}
print_game 1 60x72 print-060x072.png
print_game 5 120x60 print-120x060.png
print_game 9 300x300 print-300x300.png
