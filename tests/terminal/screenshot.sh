#!/usr/bin/env bash
# Takes the README's screenshots of the real velmarch in an xterm with its default palette and
# TERM=xterm-256color: the desktop with the banner, a Chess Window in display mode 2 after
# 1. e4 e5 2. Nf3, and the Game menu open.
#
#   tests/terminal/screenshot.sh BUILD_DIR OUT_DIR [POINT_SIZE]
#
# Needs Xvfb, xterm, tmux, ImageMagick's import, xwininfo and the DejaVu Sans Mono font (Debian:
# xvfb xterm tmux imagemagick x11-utils fonts-dejavu-core). The program runs in a tmux session
# inside the xterm, so that keys can be sent to it; tmux passes its 256 colours through.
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

screen() { tm capture-pane -p -t shot 2>/dev/null; }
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

tm send-keys -t shot M-g
wait_for "Open Game..."
shoot game-menu.png
