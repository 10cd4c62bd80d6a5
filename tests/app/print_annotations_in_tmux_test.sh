#!/usr/bin/env bash
# A study game of a PGN file printed in tmux at 80 x 25: its comments and variations stand in the
# job as lines of text under the score line of their move, and vmtool renders the job.
# Arguments: the velmarch and vmtool executables and the PGN test data folder.
set -euo pipefail

velmarch=$(realpath "$1")
vmtool=$(realpath "$2")
data=$(realpath "$3")
session=printnotes
source "$(dirname "$0")/../terminal/tmux_harness.sh"

copy_program "$velmarch"
out="$program/PRINTER.OUT"
cp "$data/study.pgn" "$program/STUDY.PGN"
# The second printer of the database is the selected one (Epson FX, 120 x 72 dpi).
dd if="$program/PRINTERS.PRF" of="$program/PRINTER.NFO" bs=394 skip=1 count=1 status=none

tm new-session -d -s "$session" -x 80 -y 25 -c "$program" "env -u VELMARCH_PRINTER PS1='shell\$ ' sh"
run "clear; ./velmarch; echo EXIT=\$?"
wait_for "Velmarch Version 5.0"

# F3, the PGN file, its first game.
list_pgn_games STUDY.PGN
keys Enter
wait_for "STUDY.PGN game 1"

keys F7
wait_for "Verify printer is on and ready..."
keys Enter
# The job has ended when the file ends with the printer's reset (ESC @), as it starts.
for _ in $(seq 100); do
  [ -s "$out" ] && [ "$(tail -c 2 "$out" | od -An -tx1)" = " 1b 40" ] && break
  sleep 0.1
done
[ "$(tail -c 2 "$out" | od -An -tx1)" = " 1b 40" ] || fail "the job did not end"
[ -n "${VM_KEEP_JOB:-}" ] && cp "$out" "$VM_KEEP_JOB"
# The game marks 10. g4 for a diagram, so the report is the marked diagram and the whole score:
# the opening comment stands before the score, and the variation with its comments after the
# score line that holds 11... Kd5, before the next one; each is a line at 17 characters per inch
# (the pitch code just before it), indented under the moves.
at() { grep -aboF -- "$1" "$out" | head -1 | cut -d: -f1; }
start=$(at $'\x0f             Can the king catch the pawn?\r')
pairs=$(at "11. g5        Kd5")
note=$(at $'\x0f             11... Kd5 (11... Kd6 12. g6 Ke7 13. g7 and the pawn queens. (13. Kg2 Kf8 the king is back in time.))\r')
last=$(at "14. g8=Q+")
[ -n "$start" ] || fail "the job has no line of the opening comment"
[ -n "$note" ] || fail "the job has no line of the variation of 11... Kd5"
[ "$start" -lt "$pairs" ] && [ "$pairs" -lt "$note" ] && [ "$note" -lt "$last" ] ||
  fail "the annotations do not stand before the score and under the score line of 11... Kd5"
# No diagram marker is printed.
! grep -aqF "[#]" "$out" || fail "the job prints the diagram marker"
"$vmtool" render "$out" --dir "$program" -o "$work/study.png"
[ -s "$work/study.png" ] || fail "vmtool rendered no page"
[ -n "${VM_KEEP_RENDER:-}" ] && cp "$work/study.png" "$VM_KEEP_RENDER"

# Quit: the game is unchanged.
keys M-x
wait_for "EXIT=0"
echo "printed annotations in tmux: all checks passed"
