#!/usr/bin/env bash
# Copy and paste between the fields of the game information form in the real velmarch in tmux at
# 80 x 25: a text copied from the rating field (Ctrl-B, Ctrl-K, Ctrl-Ins) and pasted (Shift-Ins)
# into the capitalised WHITE field behind an "A" shows "Aabc Def", and the saved game holds the
# same name.
set -euo pipefail

velmarch=$(realpath "$1")
vmtool=$(realpath "$2")
session=paste
source "$(dirname "$0")/../terminal/tmux_harness.sh"

games="$work/games"
mkdir -p "$games"
tm new-session -d -s "$session" -x 80 -y 25 "env PS1='shell\$ ' sh"
run "clear; cd '$games'; '$velmarch'; echo EXIT=\$?"
wait_for "Velmarch Version 5.0"

keys F4
wait_for "WHITE to move"
keys F5
wait_for "Edit Game Info"
# The rating field has no picture: it keeps what is typed as it is.
keys Down
keys -l "abc def"
keys Home C-b End C-k C-IC
wait_for "RATING (W) :  abc def "
keys Up A End S-IC
wait_for "WHITE      :  Aabc Def "
keys M-o
wait_gone "Edit Game Info"

keys F2
wait_for "Choose File Name"
keys -l pasted
keys Enter
wait_for "Okay to Save?"
keys Enter
wait_gone "Okay to Save?"
wait_for "pasted.VM5"
dump=$("$vmtool" game "$games/pasted.VM5")
grep -qxF "White: Aabc Def" <<<"$dump" || fail "the saved game does not hold the name shown: $dump"

keys M-x
wait_for "EXIT=0"
echo "paste in tmux: all checks passed"
