#!/usr/bin/env bash
# Move entry and stepping in the real velmarch in tmux at 80 x 25, as a player used to other
# chess programs would: moves typed in SAN, a piece dragged with the mouse, a pick replaced by
# another piece, and PgUp, PgDn and a click on a move in the panel to walk through the game.
set -euo pipefail

velmarch=$(realpath "$1")
session=moveentry
source "$(dirname "$0")/chess_window_tmux.sh"

# Cell (x, y), 0-based, of the middle of a square of the upright board.
square_x() { echo $((7 + 5 * ($(printf '%d' "'${1:0:1}") - 97))); }
square_y() { echo $((4 + 2 * (8 - ${1:1:1}))); }
click_square() { click "$(square_x "$1")" "$(square_y "$1")"; }
# Press on one square, let go on another: an xterm SGR press, then the release elsewhere.
drag_square() {
  keys -l $'\e[<0;'"$(($(square_x "$1") + 1));$(($(square_y "$1") + 1))M"
  keys -l $'\e[<0;'"$(($(square_x "$2") + 1));$(($(square_y "$2") + 1))m"
}

# SAN, each move played as soon as it is typed.
keys F4
wait_for "WHITE to move"
for move in e4 e5 Nf3 Nc6 Bb5 a6 Bxc6 dxc6 O-O; do type_move "$move"; done
wait_for "│   5  O-O                │"
wait_for "│   4  Bxc6      dxc6     │"
expect_bottom "[ 9:9 ]"

# PgUp and PgDn step; a click on a move in the panel goes to the position after it.
keys PPage PPage
expect_bottom "[ 7:9 ]"
keys NPage
expect_bottom "[ 8:9 ]"
click 57 7  # the White column of the panel's fourth score row: 3. Bb5
expect_bottom "[ 5:9 ]"
wait_for "│   3  Bb5                │"
keys C-End
expect_bottom "[ 9:9 ]"
keys C-Home
expect_bottom "[ 0:9 ]"
close_unsaved

# Twins: Nbd2 plays the b1 knight; Ne2 in the start position is refused with the text typed.
keys F4
wait_for "WHITE to move"
for move in Nf3 d5 d3 e5 Nbd2; do type_move "$move"; done
wait_for "│   3  Nbd2               │"
close_unsaved
keys F4
wait_for "WHITE to move"
type_move Ne2
wait_for "Ne2 is not a legal move in this"
keys Enter
wait_gone "is not a legal move"

# The mouse: a drag from e2 to e4; then b8 picked, g8 picked instead, f6 plays Nf6.
drag_square e2 e4
wait_for "│   1  e4                 │"
click_square b8
click_square g8
click_square f6
wait_for "│   1  e4        Nf6      │"
expect_bottom "[ 2:2 ]"

keys M-x
wait_for "Changes made since last Save..."
keys M-c
expect_terminal_back 0
echo "move entry in tmux: all checks passed"
