#!/usr/bin/env bash
# Velmarch in tmux with a folder it may not write to and a printer port on /dev/full: the save
# and the print each end in an error box naming the error, the game stays marked changed, nothing
# on disk is touched, and the program goes on and quits cleanly. The folder is made read-only;
# as root, whom permissions do not stop, the program runs as user nobody.
set -euo pipefail

velmarch=$(realpath "$1")
session=baddisk
source "$(dirname "$0")/../terminal/tmux_harness.sh"
[ -w /dev/full ] || { echo "no /dev/full: skipped"; exit 77; }

as_user=""
if [ "$(id -u)" = 0 ]; then
  command -v setpriv >/dev/null || { echo "setpriv is not installed: skipped"; exit 77; }
  as_user="setpriv --reuid=65534 --regid=65534 --clear-groups"
fi
copy_program "$velmarch"
mkdir -p "$work/locked"
chmod 755 "$work"
chmod 777 "$program"
chmod 555 "$work/locked"

tm new-session -d -s "$session" -x 80 -y 25 "env PS1='shell\$ ' sh"
run "clear; cd '$work/locked'; stty -g > $work/before; VELMARCH_PRINTER=/dev/full $as_user '$program/velmarch'; echo EXIT=\$?"
wait_for "Velmarch Version 5.0"
keys F4
wait_for "F9 Photo"
keys -l e2e4
wait_for "1  e4"
wait_for "╚═☼═[ 1:1 ]═"

# The save into the read-only folder.
keys F2
wait_for "Choose File Name"
keys -l lost
keys Enter
wait_for "Okay to Save?"
keys Enter
wait_for "Not saved: File Access Denied"
screen > "$work/save-box"
keys Enter
wait_gone "File Access Denied"
wait_for "╚═☼═[ 1:1 ]═"
[ -z "$(ls -A "$work/locked")" ] || fail "files appeared in the read-only folder: $(ls -A "$work/locked")"

# The print to a port that takes nothing: a printer is chosen first.
keys F7
wait_for "Select a Printer"
wait_for "F9 to Search"
keys Enter
wait_gone "F9 to Search"
wait_for "Verify printer is on and ready..."
keys Enter
# A full device is a disk that is full: the write fails with ENOSPC.
wait_for "Print job failed..."
wait_for "Disk Write Error (error 101)."
screen > "$work/print-box"
keys Enter
wait_gone "Print job failed..."
wait_gone "Printing Game"
wait_for "F9 Photo"
wait_for "╚═☼═[ 1:1 ]═"

# The game is still there and still unsaved: the quit asks about it.
keys M-x
wait_for "Changes made since last Save..."
keys M-c
expect_terminal_back 0
sed -n '/Error/,/OK/p' "$work/save-box"
sed -n '/ERROR/,/Okay/p' "$work/print-box"
echo "bad disk and port in tmux: all checks passed"
