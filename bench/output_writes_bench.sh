#!/usr/bin/env bash
# write() calls of the real program in tmux at 80 x 25, counted with strace: those to the terminal
# for one typed move (e 2 e 4 in a new Chess Window, until the board shows it), and those to
# PRINTER.OUT for printing a 200-ply game with a diagram every 2 plies on the 300 dpi LaserJet.
# Usage: bench/output_writes_bench.sh BUILD_DIR/velmarch BUILD_DIR/vmtool
set -euo pipefail
velmarch=$(realpath "$1")
vmtool=$(realpath "$2")
session=writes
source "$(dirname "$0")/../tests/terminal/tmux_harness.sh"
source "$(dirname "$0")/print_game_steps.sh"
command -v strace >/dev/null || { echo "output_writes_bench: strace is not installed" >&2; exit 2; }

copy_program "$velmarch"
mkdir -p "$work/games"
make_print_game
tm new-session -d -s "$session" -x 80 -y 25 "env -u VELMARCH_PRINTER PS1='shell\$ ' sh"
run "clear; cd '$work/games'; strace -f -qq -e trace=write,openat,close -o '$work/trace' '$program/velmarch'; echo EXIT=\$?"
wait_for "Velmarch Version 5.0"

# Writes to the terminal (descriptor 1) in the trace from line $1 on: "COUNT BYTES".
terminal_writes() {
  tail -n +"$1" "$work/trace" | grep -E '^[0-9]+ +write\(1,' |
    awk -F'= ' '{ count++; bytes += $NF } END { print count + 0, bytes + 0 }'
}

keys F4
wait_for "F9 Photo"
sleep 1
from=$(($(wc -l <"$work/trace") + 1))
keys e 2 e 4
wait_for "1  e4"
sleep 0.3
read -r count bytes <<<"$(terminal_writes "$from")"
echo "one typed move (e 2 e 4 until the board shows it): $count write() calls to the terminal, $bytes bytes"
keys F8
wait_for "Changes made since last Save..."
keys M-c
wait_gone "Changes made since last Save..."

ask_to_print_at_300_dpi
keys Enter
until ! screen | grep -qF "Printing Game" && [ -s "$work/games/PRINTER.OUT" ]; do sleep 0.05; done
# The writes to the descriptor PRINTER.OUT was opened on, until it was closed.
writes=$(awk '/openat\(.*PRINTER\.OUT/ { split($0, r, "= "); fd = r[2]; open = 1; next }
  open && $0 ~ "write\\(" fd "," { count++ }
  open && $0 ~ "close\\(" fd "\\)" { open = 0 }
  END { print count + 0 }' "$work/trace")
echo "printing a 200-ply game at 300 dpi: $writes write() calls to PRINTER.OUT, $(stat -c %s "$work/games/PRINTER.OUT") bytes"
cp "$work/games/PRINTER.OUT" "${VM_KEEP_JOB:-/dev/null}" 2>/dev/null || true
keys M-x
wait_for "Changes made since last Save..."
keys M-c
wait_for "EXIT=0"
