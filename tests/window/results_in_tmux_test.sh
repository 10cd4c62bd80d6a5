#!/usr/bin/env bash
# The game record in the real velmarch in tmux at 80 x 25 stays what the player made it: stray
# plain keys press no button; a result is recorded, and cleared again, only after a question that
# names it; a mate takes no other result; and a move played at an earlier ply asks before the
# later moves go.
set -euo pipefail

velmarch=$(realpath "$1")
session=results
source "$(dirname "$0")/chess_window_tmux.sh"

type_moves() { for move in "$@"; do type_move "$move"; done; }
status_row() { row 23; }

keys F4
wait_for "WHITE to move"
type_moves e2e4 e7e5
wait_for "│   1  e4        e5       │"
expect_bottom "[ 2:2 ]"

# Plain r, 3, n and Space press no button: they are typed into the move row, and Space tries them
# as a move, which is refused with what was typed; no result is asked for.
keys r 3 n Space
wait_for "r3n is not a legal move in this"
keys Enter
wait_gone "is not a legal move"
screen | grep -q "Record the result" && fail "a plain key asked to record a result"
status_row | grep -qF "WHITE to move" || fail "the status changed: $(status_row)"
expect_bottom "╚═☼═[ 2:2 ]═"
wait_for "│   1  e4        e5       │"

# Alt-R asks, naming the result; Esc keeps the game as it was.
keys M-r
wait_for 'Record the result "WHITE resigns"?'
keys Escape
wait_gone "Record the result"
status_row | grep -qF "WHITE to move" || fail "Esc recorded the result: $(status_row)"
# Alt-R and Okay records it.
keys M-r
wait_for 'Record the result "WHITE resigns"?'
keys M-o
wait_gone "Record the result"
wait_for "WHITE resigns"
# Alt-R again offers to clear it; Okay gives the game back, and 2. Nf3 can be played.
keys M-r
wait_for 'Clear the result "WHITE resigns"?'
keys M-o
wait_gone "Clear the result"
wait_for "WHITE to move"
type_moves g1f3
wait_for "│   2  Nf3                │"
wait_for "BLACK to move"
close_unsaved

# Scholar's mate: every result button is refused with the message; the mate stays.
keys F4
wait_for "WHITE to move"
type_moves e2e4 e7e5 f1c4 b8c6 d1h5 g8f6 h5f7
wait_for "BLACK is Checkmated"
for key in M-r M-b M-t M-l M-d; do
  keys "$key"
  wait_for "The game has ended:"
  keys Enter
  wait_gone "The game has ended"
  status_row | grep -qF "BLACK is Checkmated" || fail "$key changed the mate: $(status_row)"
done
click 70 17  # ~3~ Rep Drw, which has no key of its own
wait_for "The game has ended:"
keys Enter
wait_gone "The game has ended"
status_row | grep -qF "BLACK is Checkmated" || fail "Rep Drw changed the mate: $(status_row)"

# REV twice from the end of a four-move game and another move: the question with the count;
# Cancel keeps every move, Okay removes them.
close_unsaved
keys F4
wait_for "WHITE to move"
type_moves e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6
wait_for "│   4  Ba4       Nf6      │"
keys M-v M-v
expect_bottom "[ 6:8 ]"
type_moves e1g1
wait_for "Playing e1g1 here removes the 2 plies played"
keys Escape
wait_gone "Playing e1g1"
expect_bottom "[ 6:8 ]"
type_moves b5c6
wait_for "Playing b5c6 here removes the 2 plies played"
keys M-o
wait_gone "Playing b5c6"
expect_bottom "[ 7:7 ]"
wait_for "│   4  Bxc6               │"

keys M-x
wait_for "Changes made since last Save..."
keys M-c
wait_for "EXIT=0"
echo "results in tmux: all checks passed"
