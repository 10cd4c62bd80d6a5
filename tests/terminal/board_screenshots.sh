#!/usr/bin/env bash
# Screenshots of the board where the terminal draws no images, as a player sees it: the real
# velmarch in xterm (DejaVu Sans Mono, xterm's default palette) with TERM=xterm-256color and with
# TERM=xterm, run directly and inside tmux, at the start position and in a middlegame, in the
# display mode it starts in; and one board in every display mode side by side. Then the measures
# of the pieces (tests/window/measure_pieces_in_xterm.sh) and of the colours (BoardContrast).
#
#   tests/terminal/board_screenshots.sh BUILD_DIR OUT_DIR
#
# Needs Xvfb, xterm, tmux, xdotool, ImageMagick and xwininfo (scripts/setup.sh installs them).
set -euo pipefail
build=$(cd "$1" && pwd)
out=$(realpath -m "$2")
mkdir -p "$out"
here=$(cd "$(dirname "$0")" && pwd)

xterm=
before_cleanup() {
  tm kill-server 2>/dev/null || true
  if [ -n "$xterm" ]; then kill "$xterm" 2>/dev/null || true; fi
}
source "$here/xvfb_harness.sh"
socket="vm-board-$$"
tm() { tmux -L "$socket" -f "$work/tmux.conf" "$@"; }
mkdir -p "$work/games"
cd "$work/games"

moves=(e2e4 e7e5 g1f3 b8c6 f1c4 f8c5 c2c3 g8f6 d2d3 d7d6 b1d2 a7a6 h2h3 c8e6)

# Starts the program in an xterm of TERM=$1, inside tmux when $2 is "tmux".
start() {
  local term=$1 how=$2
  if [ "$how" = tmux ]; then
    printf 'set -g status off\nset -g default-terminal %s\n' "$term" >"$work/tmux.conf"
    LC_ALL=C.UTF-8 xterm -u8 -tn "$term" -fa 'DejaVu Sans Mono' -fs 14 -geometry 80x25+0+0 -b 0 -bg black \
      -title velmarch -e tmux -L "$socket" -f "$work/tmux.conf" new-session -s shot "$work/program/velmarch" &
  else
    LC_ALL=C.UTF-8 xterm -u8 -tn "$term" -fa 'DejaVu Sans Mono' -fs 14 -geometry 80x25+0+0 -b 0 -bg black \
      -title velmarch -e "$work/program/velmarch" &
  fi
  xterm=$!
  sleep 2
}
# Keys to the program: through tmux, or as X key presses to the xterm.
keys() {
  if [ "$how" = tmux ]; then tm send-keys -t shot "$@"; else xdotool search --name velmarch windowfocus --sync key "$@"; fi
  sleep 0.3
}
typed() {
  if [ "$how" = tmux ]; then tm send-keys -t shot -l "$1"; else xdotool search --name velmarch windowfocus --sync type "$1"; fi
  sleep 0.3
}
stop() {
  tm kill-server 2>/dev/null || true
  kill "$xterm" 2>/dev/null || true
  wait "$xterm" 2>/dev/null || true
  xterm=
}
board() {
  sleep 0.7
  shoot_board velmarch "$out/$1"
}

for term in xterm-256color xterm; do
  for how in direct tmux; do
    start "$term" "$how"
    keys F4
    board "board-$term-$how-start.png"
    for move in "${moves[@]}"; do typed "$move"; done
    board "board-$term-$how-middlegame.png"
    stop
  done
done

# Every display mode, from the one the board starts in, Ins after Ins.
how=tmux
start xterm-256color tmux
keys F4
for move in "${moves[@]}"; do typed "$move"; done
shots=()
for step in 1 2 3 4; do
  board "mode-step$step.png" >/dev/null
  shots+=("$out/mode-step$step.png")
  keys Insert
done
stop
convert "${shots[@]}" -bordercolor black -border 6 +append "$out/board-every-mode.png"
rm -f "${shots[@]}"
echo "$out/board-every-mode.png"

bash "$here/../window/measure_pieces_in_xterm.sh" "$build" "$out/measured-pieces.png" || status=$?
"$build/tests/window_tests" --gtest_filter='BoardContrast.*' | grep -E ':1$|least contrast'
exit "${status:-0}"
