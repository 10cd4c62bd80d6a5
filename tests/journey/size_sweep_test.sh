#!/usr/bin/env bash
# Velmarch in tmux through terminal sizes from 20 x 5 to 250 x 80 and a burst of resizes, with a
# Chess Window and a menu open: the program never ends, shows the notice on a terminal too
# small and the desktop on any other, and afterwards still answers keys and quits cleanly.
set -euo pipefail

velmarch=$(realpath "$1")
session=sizes
source "$(dirname "$0")/../terminal/tmux_harness.sh"

copy_program "$velmarch"
mkdir -p "$work/games"

tm new-session -d -s "$session" -x 80 -y 25 "env PS1='shell\$ ' sh"
run "clear; cd '$work/games'; stty -g > $work/before; '$program/velmarch'; echo EXIT=\$?"
wait_for "Velmarch Version 5.0"
keys F4
wait_for "F9 Photo"
keys -l e2e4
wait_for "1  e4"

resize() { tm resize-window -t "$session" -x "$1" -y "$2"; }
alive() { screen | grep -q "EXIT=" && fail "the program ended at $1"; return 0; }

for size in 20x5 40x10 79x25 80x24 80x25 100x30 132x43 200x60 250x80 81x26; do
  resize "${size%x*}" "${size#*x}"
  if [ "${size%x*}" -lt 80 ] || [ "${size#*x}" -lt 25 ]; then
    wait_for "Velmarch needs"
  else
    wait_for "F9 Photo"
    wait_for "1  e4"
  fi
  alive "$size"
done

# A menu open while the size changes, then a burst of resizes without waiting in between.
resize 80 25
wait_for "F9 Photo"
keys M-g
wait_for "Close Game Window"
for width in 20 250 33 120 80 21 199 64 80 250; do
  for height in 5 80 24 26; do resize "$width" "$height"; done
done
alive "the burst"
resize 80 25
wait_for "Close Game Window"
keys Escape Escape
wait_gone "Close Game Window"
wait_for "F9 Photo"

# Still answering: a move is played, and the quit asks about it.
keys -l e7e5
wait_for "1  e4        e5"
keys M-x
wait_for "Changes made since last Save..."
keys M-c
expect_terminal_back 0
echo "size sweep in tmux: all checks passed"
