#!/usr/bin/env bash
# A newcomer's whole first session with velmarch in tmux at 80 x 25, in one run, from a copy of
# its program folder and with VELMARCH_PRINTER unset, so that print jobs land in PRINTER.OUT of
# the folder it runs in: a new game with typed, cursor and mouse moves, a promotion, a mark and a
# note, game and format information, a save, a second window opened from that file, a photo, the
# camera saved and loaded, a printer selected and the game, the four games and the film printed,
# a help topic, a rename through the System menu, and the quit with an unsaved game saved.
# Each step checks the screen and the files it should have written. The program must end with
# status 0 and write nothing on standard error, so a sanitizer build's leak report fails the run.
set -euo pipefail

velmarch=$(realpath "$1")
vmtool=$(realpath "$2")
session=journey
source "$(dirname "$0")/../terminal/tmux_harness.sh"

copy_program "$velmarch"
games="$work/games"
mkdir -p "$games"
out="$games/PRINTER.OUT"

tm new-session -d -s "$session" -x 80 -y 25 "env -u VELMARCH_PRINTER PS1='shell\$ ' sh"
run "clear; cd '$games'; stty -g > $work/before; '$program/velmarch' 2>'$work/stderr'; echo EXIT=\$?"
wait_for "Velmarch Version 5.0"

# A click on a square of the board of window 1 (a-file in column 7, files 5 apart, rank 8 on row 4).
click_square() {
  local file=$(($(printf '%d' "'${1:0:1}") - 97)) rank=${1:1:1}
  click $((7 + 5 * file)) $((4 + 2 * (8 - rank)))
}
bottom_frame() { row 24; }
expect_bottom() {
  for _ in $(seq 50); do bottom_frame | grep -qF -- "$1" && return 0; sleep 0.1; done
  fail "the bottom frame row is not '$1': $(bottom_frame)"
}
size() { [ -e "$1" ] && stat -c %s "$1" || echo 0; }
# Waits up to 10 s until the file has the size given.
wait_size() {
  for _ in $(seq 100); do [ "$(size "$1")" = "$2" ] && return 0; sleep 0.1; done
  fail "$1 has $(size "$1") bytes, expected $2"
}
# The lines vmtool prints for a file include each line given.
expect_dump() {
  local command=$1 file=$2 dump
  shift 2
  dump=$("$vmtool" "$command" "$file")
  for line in "$@"; do
    grep -qxF -- "$line" <<<"$dump" || fail "vmtool $command shows no '$line': $dump"
  done
}
# OK on the printer's ready question under the progress box titled $1: PRINTER.OUT grows.
print_job() {
  wait_for "Verify printer is on and ready..."
  wait_for "$1"
  local before
  before=$(size "$out")
  keys Enter
  wait_gone "$1"
  [ "$(size "$out")" -gt "$before" ] || fail "$1: nothing was appended to PRINTER.OUT"
}

# A new game: 1. e4 typed, 1 ... e5 with the cursor keys, 2. Nf3 with the mouse.
keys F4
wait_for "F9 Photo"
wait_for "WHITE to move"
keys e 2 e 4
wait_for "│   1  e4                 │"
expect_bottom "╚═☼═[ 1:1 ]═"
keys Up Down Enter Down Down Enter
wait_for "│   1  e4        e5       │"
click_square g1
click_square f3
wait_for "│   2  Nf3                │"

# On to a promotion: the pawn takes the rook on a8 and becomes a knight.
for move in d7d5 e4d5 c7c6 d5c6 g8f6 c6b7 b8d7; do keys -l "$move"; done
wait_for "│   5  cxb7      Nbd7     │"
keys -l b7a8
wait_for "Promote To:"
keys n M-o
wait_gone "Promote To:"
wait_for "│   6  bxa8=N             │"
expect_bottom "[ 11:11 ]"

# A mark and a note on the last move.
keys M-m
wait_for "•bxa8=N"
keys M-n
wait_for "Edit Move Note"
keys Down Down Down M-o
wait_gone "Edit Move Note"
wait_for "•bxa8=N!?"

# Game information (F5) and format information (F6).
keys F5
wait_for "Edit Game Info"
keys -l "smith"
keys M-o
wait_gone "Edit Game Info"
keys F6
wait_for "Edit Format Info"
wait_for "Ply Per Diagram"
keys -l "4"
keys M-o
wait_gone "Edit Format Info"

# F2 asks for a name, then "Okay to Save?", and writes the game file: 265 bytes and 42 a ply.
keys F2
wait_for "Choose File Name"
keys -l journey
keys Enter
wait_for "Okay to Save?"
keys Enter
wait_gone "Okay to Save?"
wait_for " $games/journey.VM5 "
expect_bottom "╚═══[ 11:11 ]═"
wait_size "$games/journey.VM5" $((265 + 42 * 11))
expect_dump game "$games/journey.VM5" "Moves: 11" "  6. bxa8=N!?" "Marked plies: 11"
expect_dump game "$games/journey.VM5" "White: Smith" "Plies per diagram: 4"

# F3 opens the file in a second window.
keys F3
wait_for "Select a Game File"
keys -l journey
keys Enter
wait_for "2═╗"
row 2 | grep -q "journey.VM5.*2═╗$" || fail "the opened game is not in window 2: $(row 2)"
wait_for "•bxa8=N!?"

# A photo of window 2's position; the camera saved as a film file, then loaded again.
keys F9
keys M-c
wait_for "Show Camera"
keys c
wait_for "Chess Camera"
wait_for "[ 1:32 ]"
keys F2
wait_for "Choose File Name"
keys -l club
keys Enter
wait_for "Okay to Save?"
keys Enter
wait_gone "Okay to Save?"
wait_size "$games/club.CAM" 11490
expect_dump film "$games/club.CAM" "Frame 1" "  Caption: $games/journey.VM5" "  Status: BLACK to move"
keys M-c
wait_for "Load Film"
keys l
wait_for "Choose File Name"
keys -l club.CAM
keys Enter
wait_for "club.CAM ═"
keys F8
wait_gone "Chess Camera"

# A printer selected from the Printer menu; then the game, the four games and the film printed.
select_first_printer
keys M-2
wait_for "F9 Photo"
keys F7
print_job "Printing Game"
grep -qa "bxa8=N" "$out" || fail "the game's score is not in the job"
keys M-g
wait_for "Print 4 Games"
keys 4
print_job "Printing Games On DeskTop"
keys M-c
wait_for "Show Camera"
keys c
wait_for "Chess Camera"
keys F7
print_job "Printing Camera"
keys F8
wait_gone "Chess Camera"

# A help topic: F1 in the Chess Window.
keys F1
wait_for "THE CHESS WINDOW"
keys Escape
wait_gone "THE CHESS WINDOW"

# A rename through the System menu: the film file gets a new name.
keys M-s r
wait_for "Choose Source File - RENAME"
keys -l club.CAM
keys Enter
wait_for "Enter New File Name"
keys -l team.CAM
keys Enter
wait_gone "Enter New File Name"
[ -f "$games/team.CAM" ] && [ ! -e "$games/club.CAM" ] || fail "club.CAM was not renamed to team.CAM"

# A move in window 2 leaves it unsaved; quitting asks, and Save writes it (the old file kept as
# journey.BAK) before the program ends and gives the terminal back.
keys -l g7g6
wait_for "g6"
keys M-x
wait_for "Game 2 : "
wait_for "Changes made since last Save..."
keys M-s
wait_for "EXIT=0"
wait_size "$games/journey.VM5" $((265 + 42 * 12))
wait_size "$games/journey.BAK" $((265 + 42 * 11))
expect_dump game "$games/journey.VM5" "Moves: 12"
expect_terminal_back 0
[ ! -s "$work/stderr" ] || fail "the program wrote on standard error: $(head -c 2000 "$work/stderr")"
echo "journey in tmux: all checks passed"
