#!/usr/bin/env bash
# Printing in tmux at 80 x 25 as a new user would try it, in a copy of the program directory with
# VELMARCH_PRINTER unset, so that jobs land in PRINTER.OUT there: F7 in a Chess Window with no
# printer selected opens "Select a Printer"; after choosing one, "Verify printer is on and
# ready..." and the progress box "Printing Game" come up, and the job is appended to the file.
# Print 4 Games and Print Film do the same. Last, with a slow printer, Cancel during a long job
# asks "Verify CANCEL or choose to RESUME." and the job ends with the printer's reset.
set -euo pipefail

velmarch=$(realpath "$1")
session=printing
source "$(dirname "$0")/../terminal/tmux_harness.sh"

copy_program "$velmarch"
out="$program/PRINTER.OUT"

tm new-session -d -s "$session" -x 80 -y 25 "env -u VELMARCH_PRINTER PS1='shell\$ ' sh"
start() {
  run "clear; cd '$program'; $1 ./velmarch; echo EXIT=\$?"
  wait_for "Velmarch Version 5.0"
}
size() { [ -e "$out" ] && stat -c %s "$out" || echo 0; }
# Waits up to 20 s until PRINTER.OUT grew beyond the size given.
wait_grown() {
  for _ in $(seq 200); do
    [ "$(size)" -gt "$1" ] && screen | grep -qF "$2" || { sleep 0.1; continue; }
    return 0
  done
  fail "no job landed in PRINTER.OUT"
}
# OK on the ready question, with the progress box titled $1 behind it; then the box goes away.
confirm_ready() {
  wait_for "Verify printer is on and ready..."
  wait_for "$1"
  local before
  before=$(size)
  keys Enter
  wait_gone "$1"
  [ "$(size)" -gt "$before" ] || fail "$1: nothing was appended to PRINTER.OUT"
}
move() {
  keys -l "$1"
  keys Enter
  wait_for "$2"
}

start ""
# A game of two plies in a new Chess Window.
keys F4
wait_for "F9 Photo"
move e2e4 "1  e4"
move e7e5 "e5"

# F7 without a printer: Select a Printer first; the first printer of the list is chosen. Without
# the piece images the error box names the file and nothing prints; its Okay button answers to
# Alt-O.
mkdir "$work/images"
mv "$program"/*.PGF "$work/images/"
keys F7
wait_for "Select a Printer"
wait_for "F9 to Search"
keys Enter
wait_gone "F9 to Search"
wait_for "Image File not found..."
wait_for ".PGF"
keys M-o
wait_gone "Image File not found..."
mv "$work/images"/*.PGF "$program/"
[ "$(size)" = 0 ] || fail "a job without piece images still printed"
keys F7
confirm_ready "Printing Game"
grep -qa "e4" "$out" || fail "the game's score is not in the job"
game_job=$(size)

# Cancel on the ready question sends nothing.
keys F7
wait_for "Verify printer is on and ready..."
keys Escape
wait_gone "Verify printer is on and ready..."
[ "$(size)" = "$game_job" ] || fail "a cancelled question still printed"

# Print 4 Games from the Game menu.
keys M-g
wait_for "Print 4 Games"
keys 4
confirm_ready "Printing Games On DeskTop"

# A photo, then Print Film from the camera with F7.
keys F9
keys M-c
wait_for "Show Camera"
keys c
wait_for "Chess Camera"
keys F7
confirm_ready "Printing Camera"
film_job=$(( $(size) - game_job ))
quit_without_saving_film_and_game

# A slow printer (a command taking 2 KB every tenth of a second) and a full film: Cancel while the
# job runs asks to verify, and the job ends with the printer's reset.
rm -f "$out"
start "VELMARCH_PRINTER='|while [ \"\$(head -c 2048 | tee -a PRINTER.OUT | wc -c)\" -gt 0 ]; do sleep 0.1; done'"
keys F4
wait_for "F9 Photo"
print_full_film
keys c
wait_for "Verify CANCEL or choose to RESUME."
keys c
wait_gone "Printing Camera"
# The command has taken the rest of the job when the file stops growing.
for _ in $(seq 50); do
  was=$(size)
  sleep 0.3
  [ "$(size)" = "$was" ] && break
done
[ -s "$out" ] || fail "the cancelled job sent nothing"
# Eight rows of diagrams would be about twice the half film printed before.
[ "$(size)" -lt $((2 * film_job)) ] || fail "the cancelled job went on to the end: $(size) bytes"
# The job ends with the printer's reset, as it starts with it.
[ "$(head -c 2 "$out" | od -An -tx1)" = "$(tail -c 2 "$out" | od -An -tx1)" ] || fail "the job did not end with the reset"
# The film's photos were never saved: Proceed without saving; the game has no moves.
keys M-x
wait_for "Changes made since last Save..."
keys M-p
wait_for "EXIT=0"
echo "printing in tmux: all checks passed"
