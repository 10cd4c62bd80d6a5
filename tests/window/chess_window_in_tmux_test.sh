#!/usr/bin/env bash
# Plays games in the real velmarch in tmux at 80 x 25, as a user would: moves typed, picked with
# the cursor keys and with the mouse; an illegal move; a promotion refused and then made; a
# fool's mate walked through with Home, End and the step buttons, marked, annotated, saved to a
# file and opened again; four windows at most; and quitting with unsaved changes.
set -euo pipefail

velmarch=$(realpath "$1")
vmtool=$(realpath "$2")
session=chesswindow
source "$(dirname "$0")/chess_window_tmux.sh"

# A click on a square of the board (screen cells 0-based): the a-file's middle is column 7 and
# the files are 5 columns apart; rank 8 starts on row 4 and the ranks are 2 rows apart.
click_square() {
  local file=$(($(printf '%d' "'${1:0:1}") - 97)) rank=${1:1:1}
  click $((7 + 5 * file)) $((4 + 2 * (8 - rank)))
}

# F4: a new game in window 1, White to move.
keys F4
wait_for "New Game"
row 2 | grep -q "New Game.*1═╗$" || fail "window 1's title and number: $(row 2)"
wait_for "WHITE to move"
expect_bottom "╚═══[ 0:0 ]═"

# Typed: e, 2, e, 4 plays 1. e4.
keys e 2 e 4
wait_for "BLACK to move"
expect_bottom "╚═☼═[ 1:1 ]═"
wait_for "│   1  e4                 │"

# The cursor keys: the first goes to Black's king on e8; down to e7, Enter, down twice, Enter.
keys Up Down Enter Down Down Enter
wait_for "│   1  e4        e5       │"
wait_for "WHITE to move"

# The mouse: g1, then f3.
click_square g1
click_square f3
wait_for "│   2  Nf3                │"
expect_bottom "[ 3:3 ]"

# An illegal move: the box says so, and nothing changes.
type_move e2e5
wait_for "e2e5 is not a legal move in this"
wait_for "position."
keys Enter
wait_gone "is not a legal move"
expect_bottom "[ 3:3 ]"
wait_for "BLACK to move"

# Window 2: a fool's mate.
keys F4
wait_for "2═╗"
for move in f2f3 e7e5 g2g4 d8h4; do type_move $move; done
wait_for "WHITE is Checkmated"
wait_for "│   2  g4        Qh4+     │"
expect_bottom "[ 4:4 ]"
# Home, End and the step buttons (Alt-W forward, a click on REV back).
keys Home
wait_for "WHITE to move"
expect_bottom "[ 0:4 ]"
keys M-w M-w M-w
expect_bottom "[ 3:4 ]"
click 66 19
expect_bottom "[ 2:4 ]"
keys End
wait_for "WHITE is Checkmated"
expect_bottom "[ 4:4 ]"
# Mark Move shows the bullet; Add Notes with "!?" shows the symbol.
keys M-m
wait_for "g4       •Qh4+"
keys M-n
wait_for "Edit Move Note"
keys Down Down Down M-o
wait_gone "Edit Move Note"
wait_for "g4       •Qh4+!?"

# F2 on a game that was never saved asks for a name, then "Okay to Save?".
keys F2
wait_for "Choose File Name"
keys -l mate
keys Enter
wait_for "Game File :"
wait_for "$games/mate.VM5  ║"
wait_for "Okay to Save?"
keys Enter
wait_gone "Okay to Save?"
wait_for " $games/mate.VM5 "
expect_bottom "╚═══[ 4:4 ]═"
[ "$(stat -c %s "$games/mate.VM5")" = $((265 + 42 * 4)) ] || fail "mate.VM5 has $(stat -c %s "$games/mate.VM5") bytes"
dump=$("$vmtool" game "$games/mate.VM5")
for line in "Moves: 4" "  1. f3        e5" "  2. g4        Qh4+!?" "Marked plies: 4" "Status: WHITE is Checkmated"; do
  grep -qxF -- "$line" <<<"$dump" || fail "vmtool game shows no '$line': $dump"
done

# F8 closes it (nothing changed since the save); F3 opens the file again, in window 2.
keys F8
wait_gone "mate.VM5"
keys F3
wait_for "Select a Game File"
keys -l mate
keys Enter
wait_for " $games/mate.VM5 "
row 2 | grep -q "mate.VM5.*2═╗$" || fail "the opened game is not in window 2: $(row 2)"
wait_for "WHITE is Checkmated"
wait_for "g4       •Qh4+!?"
expect_bottom "╚═══[ 4:4 ]═"

# Window 3: a pawn reaches the eighth rank; Esc in "Promote To:" takes the move back without a
# word, Knight makes it.
keys F4
wait_for "3═╗"
for move in e2e4 d7d5 e4d5 c7c6 d5c6 g8f6 c6b7 b8d7; do type_move $move; done
wait_for "│   4  cxb7      Nbd7     │"
type_move b7a8
wait_for "Promote To:"
keys Escape
wait_gone "Promote To:"
screen | grep -q "is not a legal move" && fail "a promotion called off was reported as illegal"
expect_bottom "[ 8:8 ]"
type_move b7a8
wait_for "Promote To:"
keys n M-o
wait_gone "Promote To:"
wait_for "│   5  bxa8=N             │"

# Window 4, and a fifth New Game is refused: F4 is disabled while four windows exist.
keys F4
wait_for "4═╗"
# The Game menu opens after the key was handled.
keys F4 M-g
wait_for "Close Game Window"
keys Escape
wait_gone "Close Game Window"
row 2 | grep -q "New Game.*4═╗$" || fail "a fifth window: $(row 2)"
screen | grep -q "DeskTop already has four" && fail "the disabled F4 still ran New Game"

# Quitting asks about window 1's changes, with that game in front; Cancel keeps the program running.
keys M-x
wait_for "Game 1 : New Game"
wait_for "Changes made since last Save..."
keys Escape
wait_gone "Changes made since last Save..."
wait_for "1═╗"
wait_for "F2 Save"
# Quitting again, closing each changed game without saving.
keys M-x
wait_for "Game 1 : New Game"
keys M-c
wait_for "Game 3 : New Game"
keys M-c
expect_terminal_back 0
echo "chess window in tmux: all checks passed"
