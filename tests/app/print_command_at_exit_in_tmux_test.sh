#!/usr/bin/env bash
# A print command does not outlive the program: while a game prints to '|sleep 61' (a command
# that never reads and never ends), SIGHUP, SIGTERM or SIGINT to the program ends it, and within
# 3 seconds no process of the command's group is left.
set -euo pipefail

velmarch=$(realpath "$1")
session=printatexit
source "$(dirname "$0")/../terminal/tmux_harness.sh"
command -v pgrep >/dev/null || { echo "pgrep is not installed: skipped"; exit 77; }

copy_program "$velmarch"
# The first shipped printer is the selected one.
head -c 394 "$program/PRINTERS.PRF" >"$program/PRINTER.NFO"

# Processes of the group that still run (a zombie waiting for its parent has ended).
running_in_group() { ps -e -o pgid=,stat=,pid= | awk -v g="$1" '$1 == g && $2 !~ /^Z/ { print $3 }'; }

tm new-session -d -s "$session" -x 80 -y 25 "env PS1='shell\$ ' sh"
for signal in HUP TERM INT; do
  run "clear; cd '$program'; VELMARCH_PRINTER='|sleep 61' ./velmarch; echo EXIT=\$?"
  wait_for "Velmarch Version 5.0"
  shell_pid=$(flag pane_pid)
  program_pid=$(pgrep -P "$shell_pid" -x velmarch) || fail "velmarch is not running"
  print_one_ply_game
  command_pid=$(pgrep -P "$program_pid" | head -1) || fail "no print command was started"
  group=$(ps -o pgid= -p "$command_pid" | tr -d ' ')
  [ -n "$(running_in_group "$group")" ] || fail "SIG$signal: the command is not running"

  kill "-$signal" "$program_pid"
  sleep 3
  left=$(running_in_group "$group")
  [ -z "$left" ] || fail "SIG$signal: processes of the print command are still running: $left"
  kill -0 "$program_pid" 2>/dev/null && fail "SIG$signal: the program is still running"
  wait_for "shell$"
done
echo "print command at exit in tmux: all checks passed"
