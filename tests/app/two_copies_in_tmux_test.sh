#!/usr/bin/env bash
# Two copies of the program on one game file in tmux at 80 x 25: copy A saves G.VM5, copy B opens
# it, plays a move and saves it; A plays another move and saves: A asks first, because another
# program changed the file. Cancel leaves B's game in the file; Overwrite writes A's, with B's as
# the backup.
set -euo pipefail

velmarch=$(realpath "$1")
source "$(dirname "$0")/../terminal/tmux_harness.sh"

copy_program "$velmarch"
games="$work/games"
mkdir -p "$games"
start() {  # session
  session=$1
  tm new-session -d -s "$session" -x 80 -y 25 "env PS1='shell\$ ' sh"
  run "clear; cd '$games'; '$program/velmarch'; echo EXIT=\$?"
  wait_for "Velmarch Version 5.0"
}
play() {  # move, text the panel then shows
  keys -l "$1"
  keys Enter
  wait_for "$2"
}
save() {  # F2 with "Okay to Save?" answered
  keys F2
  wait_for "Okay to Save?"
  keys Enter
  wait_gone "Okay to Save?"
}
changed_question="Another program changed the file"
# Waits up to 5 s until G.VM5 holds a game of $1 moves.
wait_moves() {
  for _ in $(seq 50); do
    [ "$(stat -c %s "$games/G.VM5" 2>/dev/null)" = $((265 + $1 * 42)) ] && return 0
    sleep 0.1
  done
  fail "G.VM5 does not hold $1 moves"
}

start copyA
keys F4
wait_for "F9 Photo"
play e2e4 "1  e4"
keys F2
wait_for "Choose File Name"
keys -l G
keys Enter
wait_for "Okay to Save?"
keys Enter
wait_gone "Okay to Save?"
wait_moves 1

start copyB
keys F3
wait_for "Select a Game File"
keys -l G.VM5
keys Enter
wait_for "$games/G.VM5"
play e7e5 "e5"
save
wait_moves 2
cp "$games/G.VM5" "$work/b.VM5"

session=copyA
play c7c5 "c5"
keys F2
wait_for "Okay to Save?"
keys Enter
wait_for "$changed_question"
keys M-c
wait_gone "$changed_question"
cmp -s "$games/G.VM5" "$work/b.VM5" || fail "Cancel did not leave copy B's game in the file"

keys F2
wait_for "Okay to Save?"
keys Enter
wait_for "$changed_question"
keys M-o
wait_gone "$changed_question"
for _ in $(seq 50); do cmp -s "$games/G.VM5" "$work/b.VM5" || break; sleep 0.1; done
cmp -s "$games/G.VM5" "$work/b.VM5" && fail "Overwrite did not write copy A's game"
cmp -s "$games/G.BAK" "$work/b.VM5" || fail "copy B's game is not the backup"
# Saved again, copy A's own file is no change by another program: no question.
play g1f3 "Nf3"
save
wait_moves 3
screen | grep -qF "$changed_question" && fail "copy A asked about its own save"

for session in copyA copyB; do
  keys M-x
  wait_for "EXIT=0"
done
echo "two copies in tmux: all checks passed"
