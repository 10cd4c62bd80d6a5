#!/usr/bin/env bash
# Runs velmarch in tmux at 80 x 25 from a copy of its program folder and works the Chess Camera
# as a new user would: photos taken with F9 while the camera is hidden, Show Camera, a full film,
# clearing a frame, moving and inverting frames, Save Film with its questions and the file it
# writes, Load Film (also of a film with a damaged frame), New Film asking about unsaved changes,
# and Save at the quit question asking for a name for a new film.
set -euo pipefail

velmarch=$(realpath "$1")
session=camera
source "$(dirname "$0")/../terminal/tmux_harness.sh"

copy_program "$velmarch"
mkdir -p "$work/films"

tm new-session -d -s "$session" -x 80 -y 25 "env PS1='shell\$ ' sh"
run "clear; cd '$work/films'; '$program/velmarch'; echo EXIT=\$?"
wait_for "Velmarch Version 5.0"

# The frame buttons' cells on the screen (the camera covers the desktop from row 1).
frame_x() { echo $((51 + 7 * (($1 - 1) % 4))); }
frame_y() { echo $((4 + 2 * (($1 - 1) / 4))); }
click_frame() { click "$(frame_x "$1")" "$(frame_y "$1")"; }
show_camera() {
  keys M-c
  wait_for "Show Camera"
  keys c
  wait_for "Chess Camera"
}
chess_window() {
  keys M-1
  wait_for "F9 Photo"
}
move() {
  keys -l "$1"
  keys Enter
  wait_for "$2"
}

# A new game and its photo while the camera is hidden: frame 1 holds the start position.
keys F4
wait_for "F9 Photo"
keys F9
sleep 0.3
screen | grep -qF "Chess Camera" && fail "the camera showed for a photo"
show_camera
wait_for "[ 1:32 ]"
wait_for "New Film"
wait_for "F9 Invert"
wait_for "WHITE to move"

# Frame 2 after 1 e4, frames 3 to 32 after 1 ... e5; the 33rd photo finds the film full.
chess_window
move e2e4 "1  e4"
keys F9
move e7e5 "e5"
for _ in $(seq 30); do keys F9; done
keys F9
wait_for "All 32 frames contain a snapshot."
wait_for "An existing frame must be cleared"
wait_for "in order to accept a new photo."
keys Enter
wait_gone "All 32 frames"
show_camera
wait_for "[ 32:32 ]"

# Del clears frame 5, and the next photo goes there.
click_frame 5
wait_for "[ 5:32 ]"
keys DC
click_frame 1
wait_for "[ 1:32 ]"
chess_window
keys F9
sleep 0.3
screen | grep -qF "All 32 frames" && fail "the film was still full"
show_camera
wait_for "[ 5:32 ]"

# F5 on frame 2, a click on frame 9 and F5 again swap them: frame 9 shows 1 e4.
click_frame 2
wait_for "[ 2:32 ]"
wait_for "BLACK to move"
keys F5
click_frame 9
wait_for "[ 9:32 ]"
wait_for "WHITE to move"
keys F5
wait_for "BLACK to move"
click_frame 2
wait_for "[ 2:32 ]"
wait_for "WHITE to move"

# F9 turns the shown board, and F9 again sets it upright.
row 3 | grep -qE 'a +b +c +d +e +f +g +h' || fail "upright coordinates: $(row 3)"
keys F9
for _ in $(seq 50); do row 3 | grep -qE 'h +g +f +e +d +c +b +a' && break; sleep 0.1; done
row 3 | grep -qE 'h +g +f +e +d +c +b +a' || fail "the board did not turn: $(row 3)"
keys F9
for _ in $(seq 50); do row 3 | grep -qE 'a +b +c +d' && break; sleep 0.1; done

# F6 opens the film's format flags; Esc leaves them.
keys F6
wait_for "Edit Format Info"
wait_for "Print Empty Frames"
keys Escape
wait_gone "Edit Format Info"

# F2 on a film without a name asks for one, then "Okay to Save?", and writes the film file.
keys F2
wait_for "Choose File Name"
keys -l club
keys Enter
wait_for "Okay to Save?"
keys Enter
wait_gone "Okay to Save?"
for _ in $(seq 50); do [ -f "$work/films/club.CAM" ] && break; sleep 0.1; done
[ "$(stat -c %s "$work/films/club.CAM")" = 11490 ] || fail "club.CAM is not 11490 bytes"
# Frame 1's caption is the Chess Window's title.
caption=$(dd if="$work/films/club.CAM" bs=1 skip=$((2 + 102)) count=9 2>/dev/null | od -An -c | tr -d ' \n')
[ "$caption" = '\bNewGame' ] || fail "frame 1's caption: $caption"
wait_for "╚═══[ 2:32 ]"

# A change, then New Film asks about it; Proceed empties the film.
keys DC
wait_for "╚═☼═[ 2:32 ]"
keys M-c
wait_for "New Film"
keys n
wait_for "Changes made since last Save..."
keys M-p
wait_gone "Changes made since last Save..."
wait_for "╚═══[ 1:32 ]"

# Load Film reads the saved film back: frame 2 holds the position after 1 ... e5 again.
keys M-c
wait_for "Load Film"
keys l
wait_for "Choose File Name"
keys -l club.CAM
keys Enter
wait_for "club.CAM ═"
click_frame 2
wait_for "[ 2:32 ]"
wait_for "WHITE to move"
click_frame 9
wait_for "BLACK to move"

# A copy of the film with a bad piece code in frame 1 loads the other frames, frame 1 empty, and
# says how many frames could not be read.
films="$work/films"
cp "$films/club.CAM" "$films/damaged.CAM"
printf '\310' | dd of="$films/damaged.CAM" bs=1 seek=$((2 + 12)) conv=notrunc 2>/dev/null
cp "$films/damaged.CAM" "$work/damaged.before"
keys M-c
wait_for "Load Film"
keys l
wait_for "Choose File Name"
keys -l damaged.CAM
keys Enter
wait_for "Only part of the film could be read"
wait_for "1 frame could not be read"
keys Enter
wait_gone "1 frame could not be read"
wait_for "damaged.CAM (partly read) ═"
wait_gone "WHITE to move"
click_frame 2
wait_for "[ 2:32 ]"
wait_for "WHITE to move"

# New Film leaves the film without a file: the film it replaced is never written over.
keys M-c
wait_for "New Film"
keys n
wait_for "═ New Film ═"
wait_for "╚═══[ 1:32 ]"

# F8 hides the camera with a change to its film; the game is what remains.
keys DC
wait_for "╚═☼═[ 1:32 ]"
keys F8
wait_gone "Chess Camera"
wait_for "F9 Photo"

# Quitting asks about the film first, with the camera in front, and then about the game. Save
# asks for a name for the new film.
keys M-x
wait_for "Changes made since last Save..."
wait_for "Film : New Film"
wait_for "Chess Camera"
keys M-s
wait_for "Choose File Name"
keys -l second
keys Enter
wait_for "Game 1 : New Game"
keys M-c
wait_for "EXIT=0"
[ "$(stat -c %s "$films/second.CAM")" = 11490 ] || fail "second.CAM is not 11490 bytes"
cmp -s "$films/damaged.CAM" "$work/damaged.before" || fail "the film loaded before New Film was written over"
