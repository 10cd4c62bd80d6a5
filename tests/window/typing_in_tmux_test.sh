#!/usr/bin/env bash
# Every key does what the player meant, in the real velmarch in tmux at 80 x 25: a whole game
# typed in SAN in one go; a move typed with an answer behind it removes nothing, since the question
# drops what was typed ahead; piece letters in small letters; typing after a Tab goes to move entry;
# a FEN pasted into its box opens; and a result question starts on Okay only where it just adds.
set -euo pipefail

velmarch=$(realpath "$1")
session=typing
source "$(dirname "$0")/chess_window_tmux.sh"

status_row() { row 23; }
screen_sgr() { tm capture-pane -p -e -t "$session"; }
# The display attributes (the SGR sequence) the screen shows just before the text.
sgr_before() { screen_sgr | grep -o $'\e\\[[0-9;]*m'"$1" | tail -1 | sed "s/$1\$//"; }

# Morphy's Opera game, typed in SAN as one text: every move is played as soon as it names one move
# (O-O-O after O-O could still follow), and the check and mate signs go with their moves.
keys F4
wait_for "WHITE to move"
type_move "e4 e5 Nf3 d6 d4 Bg4 dxe5 Bxf3 Qxf3 dxe5 Bc4 Nf6 Qb3 Qe7 Nc3 c6 Bg5 b5 Nxb5 cxb5 Bxb5+ Nbd7 \
O-O-O Rd8 Rxd7 Rxd7 Rd1 Qe6 Bxd7+ Nxd7 Qb8+ Nxb8 Rd8#"
expect_bottom "[ 33:33 ]"
wait_for "BLACK is Checkmated"
wait_for "│  17  Rd8+               │"

# Home, then d4 and o in one write: the question about the 33 plies shows, and the o typed
# ahead does not press its Okay.
keys Home d 4 o
wait_for "Playing d4 here removes the 33 plies"
keys Escape
wait_gone "Playing d4 here"
expect_bottom "[ 0:33 ]"
keys End
expect_bottom "[ 33:33 ]"
wait_for "BLACK is Checkmated"
# Not even Alt-O, Okay's own key, answers when it was typed ahead.
keys Home d 4 M-o
wait_for "Playing d4 here removes the 33 plies"
keys Escape
wait_gone "Playing d4 here"
keys End
expect_bottom "[ 33:33 ]"
close_unsaved

# Piece letters in small letters: nf3 and nc6 are knights; bc4 is the bishop, since no b-pawn can
# reach c4.
keys F4
wait_for "WHITE to move"
type_move "e4 e5 nf3 nc6 bc4"
wait_for "│   2  Nf3       Nc6      │"
wait_for "│   3  Bc4                │"
expect_bottom "[ 5:5 ]"

# At the end of the game, Alt-B asks with the focus on Okay, shown in a colour of its own; Enter
# records "BLACK resigns".
keys M-b
wait_for 'Record the result "BLACK resigns"?'
okay_focused=$(sgr_before kay)
cancel_normal=$(sgr_before ancel)
[ -n "$okay_focused" ] && [ "$okay_focused" != "$cancel_normal" ] || fail "the focused Okay looks like Cancel"
keys Enter
wait_gone "Record the result"
wait_for "BLACK resigns"
# One move back, the same question would remove a move: it starts on Cancel, and Enter keeps all.
keys PPage
expect_bottom "[ 4:5 ]"
keys M-b
wait_for "This removes the move played after it."
[ "$(sgr_before ancel)" = "$okay_focused" ] || fail "Cancel does not show the focus"
[ "$(sgr_before kay)" = "$cancel_normal" ] || fail "Okay still shows the focus"
keys Enter
wait_gone "This removes the move"
expect_bottom "[ 4:5 ]"
keys End
wait_for "BLACK resigns"
close_unsaved

# One Tab by mistake puts the focus on W Resigns: e4 and Enter still play 1. e4, and ask nothing.
keys F4
wait_for "WHITE to move"
keys Tab
type_move e4
keys Enter
wait_for "│   1  e4                 │"
wait_for "BLACK to move"
sleep 0.3
screen | grep -q "Record the result" && fail "Enter after a typed move pressed a result button"
close_unsaved

# A FEN pasted into "New Game from FEN..." (a bracketed paste, as terminals send it) opens.
keys M-g r
wait_for "FEN of the position"
keys -l $'\e[200~4k3/8/8/8/8/8/4P3/4K3 b - - 0 1\e[201~'
wait_for "4k3/8/8/8/8/8/4P3/4K3 b"
keys Enter
wait_for "BLACK to move"
expect_bottom "[ 0:0 ]"

keys M-x
wait_for "EXIT=0"
echo "typing in tmux: all checks passed"
