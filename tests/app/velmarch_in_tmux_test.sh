#!/usr/bin/env bash
# Runs velmarch in tmux at 80 x 25 as a new user would: the menu bar, the ticking clock, the
# memory gadget, the menus opened by F10, Alt-letters and the mouse, the hints of highlighted
# items, a larger and a too-small terminal, and Alt-X giving the terminal back as it was.
set -euo pipefail

velmarch=$(realpath "$1")
session=velmarch
source "$(dirname "$0")/../terminal/tmux_harness.sh"

tm new-session -d -s "$session" -x 80 -y 25 "env PS1='shell\$ ' sh"
run "clear; cd '$(dirname "$velmarch")'; stty -g > $work/before; '$velmarch'; echo EXIT=\$?"
wait_for "Velmarch Version 5.0"

# The menu bar with its five menus, the clock at the top right, the memory at the bottom right.
row 1 | grep -qE '^  System  Game  Camera  Printer  Help +[0-2][0-9]:[0-5][0-9]:[0-5][0-9]$' ||
  fail "menu bar and clock: $(row 1)"
row 25 | grep -qE '^  Alt-X Quit  F1 Help  F3 Open  F4 New  F10 Menu +[0-9]+[KMG]?$' ||
  fail "desktop status keys and memory gadget: $(row 25)"
first=$(row 1 | grep -oE '[0-9:]{8}$')
for _ in $(seq 30); do
  [ "$(row 1 | grep -oE '[0-9:]{8}$')" != "$first" ] && break
  sleep 0.1
done
[ "$(row 1 | grep -oE '[0-9:]{8}$')" != "$first" ] || fail "the clock did not tick"

# Each menu by its Alt-letter, with its items and key texts; Esc closes it.
check_menu() {  # key, items that must show
  local key=$1
  shift
  keys "$key"
  for item in "$@"; do wait_for "$item"; done
  keys Escape
  wait_gone "$1"
}
check_menu M-s "ReName File" "Delete File" "Copy File" "Change Dir" "Shell to DOS" "Exit   Alt-X"
check_menu M-g "Save Game" "Save As..." "Open Game..." "New Game" "Edit Game Info" "Edit Format Info" \
  "Print Game" "Print 4 Games" "Close Game Window"
check_menu M-c "Save Film" "Load Film" "New Film" "Edit Format Info" "Print Film" "Hide Camera" "Show Camera"
check_menu M-p "Show Printer Info" "Select a Printer" "Add a Printer" "Edit a Printer" "Delete Printers" \
  "Undelete Printers"
check_menu M-h "Help Index" "Using Help" "About Velmarch" "Orvane Support"

# F10 opens the bar on the menu used last (Help); Left goes to Printer and Home to System, which
# Enter drops; its items carry hints; Up wraps to Exit, whose hint shows with no keys.
keys F10
wait_for "Functions that access the Velmarch Help System"
keys Left
wait_for "Functions relating to your Printer"
keys Home Enter
wait_for "ReName File"
wait_for "F1 Help │ Assign a new name to a disk file"
keys Up
wait_for "│ Exit the Velmarch Program..."
row 25 | grep -q "F1 Help" && fail "Exit's hint shows keys: $(row 25)"
# Right moves to the Game menu.
keys Right
wait_for "Close Game Window"
wait_for "Store the current Chess Window in a disk file"
keys Escape Escape
wait_gone "Close Game Window"
wait_for "Alt-X Quit"

# A click on Camera in the menu bar opens it.
click 22 0
wait_for "Show Camera"
keys Escape Escape
wait_gone "Show Camera"
wait_for "Alt-X Quit"

# A larger terminal gives a larger desktop; a smaller one a notice until it is large enough.
tm resize-window -t "$session" -x 100 -y 40
for _ in $(seq 50); do row 1 | grep -qE '^  System.{84}[0-9:]{8}$' && break; sleep 0.1; done
row 1 | grep -qE '^  System.{84}[0-9:]{8}$' || fail "the clock did not move to the right edge: $(row 1)"
row 40 | grep -q "Alt-X Quit" || fail "the status line did not move to the bottom: $(row 40)"
tm resize-window -t "$session" -x 60 -y 20
wait_for "Velmarch needs a terminal of at least 80 x 25"
# Keys pressed behind the notice are dropped: F4 opens no game the user could not see.
keys F4
sleep 0.3
tm resize-window -t "$session" -x 80 -y 25
wait_for "Velmarch Version 5.0"
wait_gone "needs a terminal"
screen | grep -q "New Game" && fail "a key pressed behind the notice opened a game"
row 25 | grep -q "Alt-X Quit" || fail "the status line did not come back: $(row 25)"

keys M-x
expect_terminal_back 0
echo "velmarch in tmux: all checks passed"
