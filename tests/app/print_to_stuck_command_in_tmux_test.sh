#!/usr/bin/env bash
# Printing to a command that never reads and never ends ('|sleep 30') in tmux at 80 x 25: the
# program goes on while the port waits. Once with a game whose job fits into the pipe (the port
# waits for the command at the end of the job) and once with a film of 32 photos whose job does
# not (the port waits to write): each time the clock on the top row keeps ticking, Esc or the
# Cancel button asks "Verify CANCEL or choose to RESUME.", and Cancel takes the progress box away
# within two seconds, with no error box and no command left running. The game edited before is
# still on the screen and still unsaved.
set -euo pipefail

velmarch=$(realpath "$1")
session=stuckprinter
source "$(dirname "$0")/../terminal/tmux_harness.sh"
command -v pgrep >/dev/null || { echo "pgrep is not installed: skipped"; exit 77; }

copy_program "$velmarch"
# The first shipped printer is the selected one.
head -c 394 "$program/PRINTERS.PRF" >"$program/PRINTER.NFO"

tm new-session -d -s "$session" -x 80 -y 25 "env PS1='shell\$ ' sh"
run "clear; cd '$program'; VELMARCH_PRINTER='|sleep 30' ./velmarch; echo EXIT=\$?"
wait_for "Velmarch Version 5.0"
shell_pid=$(flag pane_pid)
program_pid=$(pgrep -P "$shell_pid" -x velmarch) || fail "velmarch is not running"
# The print commands the program has started and not yet ended.
commands() { pgrep -P "$program_pid" || true; }
clock() { row 1 | grep -o '[0-9][0-9]:[0-9][0-9]:[0-9][0-9]$' || true; }
# The clock shows another time within 5 s.
clock_ticks() {
  local first
  first=$(clock)
  [ -n "$first" ] || fail "no clock on the top row"
  for _ in $(seq 50); do
    sleep 0.1
    [ "$(clock)" != "$first" ] && return 0
  done
  fail "$1: the clock stopped at $first"
}
# Confirms the Cancel and waits at most 2 s for the progress box titled $1 to go.
cancel_ends() {
  wait_for "Verify CANCEL or choose to RESUME."
  keys c
  for _ in $(seq 20); do
    screen | grep -qF "$1" || break
    sleep 0.1
  done
  screen | grep -qF "$1" && fail "$1: Cancel did not end the job within 2 seconds"
  screen | grep -qF "Print job failed" && fail "$1: a cancelled job was reported as failed"
  [ -z "$(commands)" ] || fail "$1: the command is still running: $(commands)"
}

# A game of one ply, not saved. Its job fits into the pipe: the report is done and the port waits
# for the command.
print_one_ply_game
[ -n "$(commands)" ] || fail "no print command was started"
clock_ticks "waiting for the command"
keys Escape
cancel_ends "Printing Game"
wait_for "1  e4"

# A full film: its job is larger than the pipe, so the port waits to write.
print_full_film
clock_ticks "waiting to write"
screen | grep -qF "Printing Camera" || fail "the film's job ended by itself"
keys c
cancel_ends "Printing Camera"

# The game is intact and unsaved: quitting asks about it after the film.
keys M-1
wait_for "1  e4"
quit_without_saving_film_and_game
echo "print to a stuck command in tmux: all checks passed"
