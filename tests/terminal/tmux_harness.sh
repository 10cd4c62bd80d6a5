# Helpers for tests that drive a real terminal program in tmux. Source it after setting
# `session` (the tmux session name); it makes a private tmux server and a work folder, both
# removed on exit. Exits 77 (skipped) when tmux is missing.
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }

work=$(mktemp -d)
socket="vm-test-$$"
tm() { tmux -L "$socket" -f /dev/null "$@"; }
trap 'tm kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

export LANG=C.UTF-8
unset LC_ALL

screen() { tm capture-pane -p -t "$session"; }
fail() {
  echo "FAILED: $*"
  echo "--- screen ---"
  screen || true
  exit 1
}
# Waits up to 10 s until the screen shows the text.
wait_for() {
  for _ in $(seq 100); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "the screen never showed: $1"
}
# Waits up to 10 s until the screen no longer shows the text.
wait_gone() {
  for _ in $(seq 100); do
    screen | grep -qF -- "$1" || return 0
    sleep 0.1
  done
  fail "the screen kept showing: $1"
}
# Row n (1-based) of the screen.
row() { screen | sed -n "${1}p"; }
flag() { tm display -p -t "$session" "#{$1}"; }
# Waits up to 10 s until the pane's flag has the value (the program may still be taking the keys).
expect_flag() {
  for _ in $(seq 100); do
    [ "$(flag "$1")" = "$2" ] && return 0
    sleep 0.1
  done
  fail "$1 is $(flag "$1"), expected $2"
}
run() { tm send-keys -t "$session" "$1" Enter; }
keys() { tm send-keys -t "$session" "$@"; }
# A left click at 0-based column x, row y, as an xterm SGR mouse report.
click() {
  tm send-keys -t "$session" -l $'\e[<0;'"$(($1 + 1));$(($2 + 1))M"
  tm send-keys -t "$session" -l $'\e[<0;'"$(($1 + 1));$(($2 + 1))m"
}

# Starts the shell of the System menu, lets it note its working folder and exit, waits until the
# screen shows the text given (the program is back), and checks that the shell ran in the folder.
expect_shell_in() {  # folder, text
  keys M-s s
  wait_for "Type EXIT to return..."
  run "pwd > '$work/shell-dir'; exit"
  wait_for "$2"
  [ "$(cat "$work/shell-dir" 2>/dev/null || true)" = "$1" ] ||
    fail "the shell ran in $(cat "$work/shell-dir" 2>/dev/null), not in $1"
}

# copy_program EXECUTABLE [FOLDER]: a copy of the program directory, in $work/program by default.
source "$(dirname "${BASH_SOURCE[0]}")/copy_program.sh"

# After the program ended with the given exit status (the pane's shell echoes EXIT=status):
# the terminal is as it was when `stty -g > $work/before` ran.
expect_terminal_back() {
  wait_for "EXIT=$1"
  expect_flag alternate_on 0
  expect_flag mouse_any_flag 0
  expect_flag mouse_button_flag 0
  expect_flag mouse_sgr_flag 0
  expect_flag cursor_flag 1
  run "stty -g > $work/after; cmp -s $work/before $work/after && echo MODES-SAME || echo MODES-DIFFER"
  wait_for "MODES-"
  screen | grep -q "MODES-SAME" || fail "stty modes were not restored"
}

# From a Chess Window: 32 photos fill the film, the camera comes up and prints it (F7, then OK
# on the ready question) until the progress box shows the film's report.
# Select a Printer from the Printer menu, choosing the first printer of its sorted list.
select_first_printer() {
  keys M-p
  wait_for "Select a Printer"
  keys s
  wait_for "F9 to Search"
  keys Enter
  wait_gone "F9 to Search"
}
# Open Game (F3) on the PGN file NAME of the current folder, up to the list of its games.
list_pgn_games() {
  keys F3
  wait_for "Select a Game File"
  keys -l '*.PGN'
  keys Enter
  wait_for "$1"
  keys Tab Enter
  wait_for "Select a Game : $1"
}
# A new Chess Window with one ply played (e4).
new_game_after_e4() {
  keys F4
  wait_for "F9 Photo"
  keys -l e2e4
  keys Enter
  wait_for "1  e4"
}
# A new game of one ply (e4), printed (F7, then OK on the ready question) until the report is done
# and the port waits for the end of the job.
print_one_ply_game() {
  new_game_after_e4
  keys F7
  wait_for "Verify printer is on and ready..."
  keys Enter
  wait_for "Printing Selected Diagrams...Done."
}

print_full_film() {
  for _ in $(seq 32); do keys F9; done
  keys M-c
  wait_for "Show Camera"
  keys c
  wait_for "Chess Camera"
  keys F7
  wait_for "Verify printer is on and ready..."
  keys Enter
  wait_for "Printing Selected Positions..."
}

# Quits with an unsaved film and one unsaved game, Game 1: the quit asks about the film first
# (Proceed without saving), then about the game (Close without saving).
quit_without_saving_film_and_game() {
  keys M-x
  wait_for "Changes made since last Save..."
  keys M-p
  wait_for "Game 1 : New Game"
  keys M-c
  wait_for "EXIT=0"
}
