#!/usr/bin/env bash
# Undo and redo in the real velmarch in tmux at 80 x 25: the Opera game typed in SAN and saved;
# a move played at the start removes its 33 plies after the question; Ctrl-Z brings them all
# back, mate included, and clears the changed mark; Ctrl-Y removes them again, Alt-Backspace
# undoes as Ctrl-Z does; the Game menu names what Undo and Redo would do; after a shell Ctrl-Z
# still undoes instead of suspending the program.
set -euo pipefail

velmarch=$(realpath "$1")
session=undo
source "$(dirname "$0")/chess_window_tmux.sh"

status_row() { row 23; }
# Esc from the box to the menu bar, Esc from the bar: the window's keys are back on the bottom line
# (so that the next key is not read as Alt and that key).
close_menu() {
  keys Escape
  wait_gone "Ctrl-Z"
  keys Escape
  wait_for "F2 Save"
}
expect_status() {
  for _ in $(seq 50); do status_row | grep -qF -- "$1" && return 0; sleep 0.1; done
  fail "the status is not '$1': $(status_row)"
}

keys F4
wait_for "WHITE to move"
for move in e4 e5 Nf3 d6 d4 Bg4 dxe5 Bxf3 Qxf3 dxe5 Bc4 Nf6 Qb3 Qe7 Nc3 c6 Bg5 b5 Nxb5 cxb5 \
  Bxb5+ Nbd7 O-O-O Rd8 Rxd7 Rxd7 Rd1 Qe6 Bxd7+ Nxd7 Qb8+ Nxb8 Rd8#; do
  type_move "$move"
done
expect_status "BLACK is Checkmated"
expect_bottom "╚═☼═[ 33:33 ]═"
keys F2
wait_for "Choose File Name"
keys -l opera
keys Enter
wait_for "Okay to Save?"
keys Enter
wait_gone "Okay to Save?"
expect_bottom "╚═══[ 33:33 ]═"

# Home and d4: the question starts on Cancel; Shift-Tab goes to Okay, and Enter removes the game.
keys Home
expect_bottom "[ 0:33 ]"
type_move d4
wait_for "Playing d4 here removes"
keys BTab
keys Enter
wait_gone "Playing d4 here removes"
expect_bottom "╚═☼═[ 1:1 ]═"
expect_status "BLACK to move"

# Ctrl-Z: all 33 plies come back, shown from where the move was made; the game is as saved.
keys C-z
expect_bottom "╚═══[ 0:33 ]═"
expect_status "WHITE to move"
keys End
expect_bottom "[ 33:33 ]"
expect_status "BLACK is Checkmated"

# The Game menu names what Redo would do; Ctrl-Y removes the moves again.
keys M-g
wait_for "Redo move d4 replacing 33 plies"
wait_for "Undo move Rd8+"
close_menu
keys C-y
expect_bottom "╚═☼═[ 1:1 ]═"
expect_status "BLACK to move"
keys M-g
wait_for "Undo move d4 replacing 33 plies"
close_menu

# Alt-Backspace undoes too; undoing further walks back through the typed moves, and redoing
# returns to the saved game.
keys M-BSpace
expect_bottom "╚═══[ 0:33 ]═"
keys C-z C-z
expect_bottom "╚═☼═[ 31:31 ]═"
keys C-y C-y
expect_bottom "╚═══[ 33:33 ]═"
expect_status "BLACK is Checkmated"

# After a shell from the System menu the terminal is raw again: Ctrl-Z undoes, it does not
# suspend the program.
expect_shell_in "$games" "BLACK is Checkmated"
keys C-z
expect_bottom "╚═☼═[ 32:32 ]═"
expect_status "WHITE to move"

keys M-x
wait_for "Changes made since last Save..."
keys M-c
expect_terminal_back 0
echo "undo in tmux: all checks passed"
