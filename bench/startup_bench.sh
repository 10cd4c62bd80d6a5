#!/usr/bin/env bash
# Figures of the real program in tmux at 80 x 25 (use a Release build):
#   start-up: from the shell starting velmarch until the banner shows (best and median of 7);
#   bytes sent to the terminal for one typed move (e 2 e 4), and for one idle second (the clock);
#   peak resident memory with four Chess Windows of 500-ply games and a full film of 32 photos;
#   printing a 200-ply game with a diagram every 2 plies on the 300 dpi LaserJet to PRINTER.OUT,
#   from OK on the ready question until the progress box is gone.
# Usage: bench/startup_bench.sh build-rel/velmarch build-rel/vmtool
set -euo pipefail

velmarch=$(realpath "$1")
vmtool=$(realpath "$2")
session=bench
source "$(dirname "$0")/../tests/terminal/tmux_harness.sh"
source "$(dirname "$0")/print_game_steps.sh"

copy_program "$velmarch"
mkdir -p "$work/games"
tm new-session -d -s "$session" -x 80 -y 25 "env -u VELMARCH_PRINTER PS1='shell\$ ' sh"
now() { date +%s%N; }
# Polls the screen every few milliseconds until it shows the text; prints the time then.
shown_at() {
  until screen | grep -qF -- "$1"; do sleep 0.002; done
  now
}

# Start-up.
times=()
for _ in $(seq 7); do
  run "clear; cd '$work/games'; date +%s%N > '$work/t0'; '$program/velmarch'; echo EXIT=\$?"
  end=$(shown_at "Velmarch Version 5.0")
  times+=($(( (end - $(cat "$work/t0")) / 1000000 )))
  keys M-x
  wait_for "EXIT=0"
done
sorted=$(printf '%s\n' "${times[@]}" | sort -n)
echo "start-up to the banner: best $(head -1 <<<"$sorted") ms, median $(sed -n 4p <<<"$sorted") ms (all: ${times[*]})"

# Bytes for one typed move, and for an idle second.
run "clear; cd '$work/games'; '$program/velmarch'; echo EXIT=\$?"
wait_for "Velmarch Version 5.0"
keys F4
wait_for "F9 Photo"
sleep 1
tm pipe-pane -t "$session" -o "cat > '$work/idle.bytes'"
sleep 3
tm pipe-pane -t "$session"
idle=$(( $(stat -c %s "$work/idle.bytes") / 3 ))
tm pipe-pane -t "$session" -o "cat > '$work/move.bytes'"
start=$(now)
keys e 2 e 4
wait_for "1  e4"
sleep 0.2
tm pipe-pane -t "$session"
seconds_spent=$(( ($(now) - start) / 1000000000 + 1 ))
echo "one typed move (e 2 e 4 until the board shows it): $(stat -c %s "$work/move.bytes") bytes," \
  "of which up to $((idle * seconds_spent)) may be the clock's; an idle second: $idle bytes"
keys M-x
wait_for "Changes made since last Save..."
keys M-c
wait_for "EXIT=0"

# Peak memory: four 500-ply games opened and a full film.
{
  for game in 1 2 3 4; do
    echo "[Event \"Bench $game\"]"
    echo
    for n in $(seq 125); do printf '%d. Nf3 Nf6 %d. Ng1 Ng8 ' $((2 * n - 1)) $((2 * n)); done
    echo '*'
    echo
  done
} > "$work/games/long.pgn"
(cd "$work/games" && "$vmtool" pgn-import long.pgn >/dev/null)
run "clear; cd '$work/games'; /usr/bin/time -v -o '$work/time.txt' '$program/velmarch'; echo EXIT=\$?"
wait_for "Velmarch Version 5.0"
for game in 1 2 3 4; do
  keys F3
  wait_for "Select a Game File"
  keys -l "GAME000$game.VM5"
  keys Enter
  wait_for "GAME000$game.VM5 "
  wait_for "[ 500:500 ]"
done
for _ in $(seq 32); do keys F9; done
keys M-c
wait_for "Show Camera"
keys c
wait_for "Chess Camera"
wait_for "[ 32:32 ]"
keys F8
wait_gone "Chess Camera"
# The film's photos are unsaved: quitting asks, and Proceed leaves without saving.
keys M-x
wait_for "Changes made since last Save..."
keys p
wait_for "EXIT=0"
echo "peak memory, four 500-ply games and a full film: $(grep -oP 'Maximum resident set size \(kbytes\): \K\d+' "$work/time.txt") KB"

# Printing a 200-ply game at 300 dpi.
make_print_game
run "clear; cd '$work/games'; '$program/velmarch'; echo EXIT=\$?"
wait_for "Velmarch Version 5.0"
ask_to_print_at_300_dpi
start=$(now)
keys Enter
until ! screen | grep -qF "Printing Game" && [ -s "$work/games/PRINTER.OUT" ]; do sleep 0.002; done
end=$(now)
echo "printing a 200-ply game at 300 dpi in the program: $(( (end - start) / 1000000 )) ms," \
  "$(stat -c %s "$work/games/PRINTER.OUT") bytes"
keys M-x
wait_for "Changes made since last Save..."
keys M-c
wait_for "EXIT=0"
