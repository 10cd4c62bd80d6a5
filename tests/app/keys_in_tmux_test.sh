#!/usr/bin/env bash
# The keys in a terminal other than a plain 80 x 25 xterm, here tmux. Started at 60 x 20, the
# notice says how to quit, and Alt-X or Ctrl-C end the program with status 0. A paste goes into
# the focused field as one text, and in a Chess Window it plays nothing. The cursor of a field in
# overwrite mode shows. With a dialog open or a game unsaved, the notice says so and the quit
# keys do nothing; the terminal made larger again shows everything as it was. At the end the
# terminal is back as it was, with bracketed paste off.
set -euo pipefail

velmarch=$(realpath "$1")
session=keys
source "$(dirname "$0")/../terminal/tmux_harness.sh"

copy_program "$velmarch"
paste() {
  tm set-buffer -- "$1"
  tm paste-buffer -p -t "$session"
}
# The notice stays, and no EXIT shows, after the quit keys.
quit_keys_do_nothing() {
  keys M-x
  keys C-c
  sleep 0.5
  screen | grep -q "EXIT=" && fail "a quit key ended the program"
  wait_for "$1"
}

tm new-session -d -s "$session" -x 60 -y 20 "env PS1='shell\$ ' sh"
run "clear; cd '$work'; stty -g > $work/before; '$program/velmarch'; echo EXIT=\$?"
wait_for "Velmarch needs a terminal of at least 80 x 25; this one is"
wait_for "Enlarge it to go on, or press Alt-X or Ctrl-C to quit."
keys M-x
expect_terminal_back 0
run "clear; '$program/velmarch'; echo EXIT=\$?"
wait_for "press Alt-X or Ctrl-C to quit."
keys C-c
expect_terminal_back 0

tm resize-window -t "$session" -x 80 -y 25
run "clear; '$program/velmarch'; echo EXIT=\$?"
wait_for "Velmarch Version 5.0"
keys F4
wait_for "WHITE to move"
keys F5
wait_for "Edit Game Info"
# The paste's line break would move on to the next field if it came as a key.
paste $'Kasparov\n'
wait_for "WHITE      :  Kasparov"
screen | grep -q "RATING (W) :  *[^ ║]" && fail "the paste went on into the next field"
keys IC BTab Tab
expect_flag cursor_flag 1
tm resize-window -t "$session" -x 60 -y 20
wait_for "Enlarge it to go on with the open dialog."
quit_keys_do_nothing "with the open dialog"
tm resize-window -t "$session" -x 80 -y 25
wait_for "WHITE      :  Kasparov"
keys Escape
wait_gone "Edit Game Info"

# Pasted into the board, a move is not played; typed, it is.
paste $'e2e4\n'
sleep 0.5
screen | grep -q "BLACK to move" && fail "a pasted move was played"
keys e 2 e 4
wait_for "BLACK to move"
tm resize-window -t "$session" -x 60 -y 20
wait_for "A game or the film has unsaved changes: enlarge the terminal"
quit_keys_do_nothing "Nothing is lost."
tm resize-window -t "$session" -x 80 -y 25
wait_for "BLACK to move"
keys M-x
wait_for "Changes made since last Save..."
keys M-c
expect_terminal_back 0

# Bracketed paste is off again: a paste into the shell comes without its brackets.
run "clear; cat -v"
paste "after the run"
keys Enter
wait_for "after the run"
screen | grep -qF "[200~" && fail "bracketed paste stayed on after the program ended"
keys C-c
echo "keys in tmux: all checks passed"
