# Steps of the benchmarks that print in the real program in tmux (source it after
# tests/terminal/tmux_harness.sh; `work` and `vmtool` set).

# Writes $work/games/print.pgn, a 200-ply game of knights going out and back, and imports it as
# $work/games/GAME0001.VM5.
make_print_game() {
  {
    echo '[Event "Bench print"]'
    echo
    for n in $(seq 50); do printf '%d. Nf3 Nf6 %d. Ng1 Ng8 ' $((2 * n - 1)) $((2 * n)); done
    echo '*'
  } >"$work/games/print.pgn"
  rm -f "$work/games"/GAME*.VM5
  (cd "$work/games" && "$vmtool" pgn-import print.pgn >/dev/null)
}

# In the running program: opens GAME0001.VM5, sets a diagram every 2 plies, selects the 300 dpi
# LaserJet and presses F7, up to the ready question (the caller answers it).
ask_to_print_at_300_dpi() {
  keys F3
  wait_for "Select a Game File"
  keys -l GAME0001.VM5
  keys Enter
  wait_for "[ 200:200 ]"
  keys F6
  wait_for "Edit Format Info"
  keys -l 2
  keys M-o
  wait_gone "Edit Format Info"
  keys M-p
  wait_for "Select a Printer"
  keys s
  wait_for "F9 to Search"
  keys H P Down Down
  wait_for " 8:9 "
  keys Enter
  wait_gone "F9 to Search"
  keys F7
  wait_for "Verify printer is on and ready..."
}
