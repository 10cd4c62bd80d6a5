# Starts velmarch ($velmarch) in tmux at 80 x 25, in a games folder of its own that holds the piece
# glyphs for the board, with helpers for the Chess Window. Source it after setting `session`.
source "$(dirname "${BASH_SOURCE[0]}")/../terminal/tmux_harness.sh"

games="$work/games"
mkdir -p "$games"
cp "$(dirname "$velmarch")/TEXTGRX.VMG" "$games/"

tm new-session -d -s "$session" -x 80 -y 25 "env PS1='shell\$ ' sh"
run "clear; cd '$games'; stty -g > $work/before; '$velmarch'; echo EXIT=\$?"
wait_for "Velmarch Version 5.0"

type_move() { keys -l "$1"; }
bottom_frame() { row 24; }
expect_bottom() {
  for _ in $(seq 50); do bottom_frame | grep -qF -- "$1" && return 0; sleep 0.1; done
  fail "the bottom frame row is not '$1': $(bottom_frame)"
}
# F8 on a changed game, closed without saving.
close_unsaved() {
  keys F8
  wait_for "Changes made since last Save..."
  keys M-c
  wait_gone "Changes made since last Save..."
}
