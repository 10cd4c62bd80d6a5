#!/usr/bin/env bash
# Runs the terminal probe in tmux at 80 x 25 as a person would: keys, a typed accented letter,
# mouse clicks, resizes below and above the minimum, the DOS shell, then quits and checks that
# the terminal came back: same stty modes, no alternate screen, mouse reporting off, cursor
# shown, bracketed paste off. A crash (SIGABRT) and a SIGTERM must give the terminal back the
# same way.
# Exits 77 (skipped) when tmux is missing.
set -euo pipefail

probe=$(realpath "$1")
session=probe
source "$(dirname "$0")/../terminal/tmux_harness.sh"

status_is() { wait_for "$1"; }

# Runs the probe from the pane's shell and waits for its first screen.
start_probe() {
  run "clear; stty -g > $work/before; '$probe'; echo EXIT=\$?"
  wait_for "Velmarch terminal probe"
  wait_for "Input: (none yet)"
}

tm new-session -d -s probe -x 80 -y 25 "env PS1='probe\$ ' COMSPEC=/bin/sh sh"
start_probe
wait_for "Size: 80 x 25   Unicode: yes   Colour: yes"
screen | grep -qF "╔ ╩ ╦ ╠ ═ ╬" || fail "box drawing characters are not shown"
expect_flag mouse_sgr_flag 1
expect_flag mouse_button_flag 1

n=0
key() {  # tmux key name, expected description
  tm send-keys -t probe "$1"
  n=$((n + 1))
  status_is "Input $n: $2"
}
key F1 "Key F1 0x3B00 shift=00"
key F10 "Key F10 0x4400"
key S-F1 "Key Shift-F1 0x5400 shift=02"
key C-F5 "Key Ctrl-F5 0x6200 shift=04"
key M-s "Key Alt-S 0x1F00 shift=08"
key M-1 "Key Alt-1 0x7800"
key C-y "Key Ctrl-Y 0x1519 shift=04"
key BTab "Key Shift-Tab 0x0F00"
key C-Left "Key Ctrl-Left 0x7300"
key C-IC "Key Ctrl-Ins 0x0400"
key S-IC "Key Shift-Ins 0x0500"
key DC "Key Del 0x5300"
key Home "Key Home 0x4700"
key End "Key End 0x4F00"
key PPage "Key PgUp 0x4900"
key Up "Key Up 0x4800"
key Enter "Key Enter 0x1C0D"
key Escape "Key Esc 0x011B"
key BSpace "Key Backspace 0x0E08"

tm send-keys -t probe -l "é"
n=$((n + 1)); status_is "Input $n: Key Char 0x82 0x0082"

tm send-keys -t probe -l $'\e[<0;5;3M'
n=$((n + 1)); status_is "Input $n: MouseDown x=4 y=2 buttons=1 wheel=0 shift=00"
tm send-keys -t probe -l $'\e[<0;5;3m'
n=$((n + 1)); status_is "Input $n: MouseUp x=4 y=2 buttons=0"
# Click and press again in one burst: the second press is a double click however slow the machine.
tm send-keys -t probe -l $'\e[<0;5;3M\e[<0;5;3m\e[<0;5;3M'
n=$((n + 3)); status_is "Input $n: MouseDown x=4 y=2 buttons=1 wheel=0 shift=00 double"
tm send-keys -t probe -l $'\e[<32;7;3M'
n=$((n + 1)); status_is "Input $n: MouseMove x=6 y=2 buttons=1"
tm send-keys -t probe -l $'\e[<0;7;3m'
n=$((n + 1)); status_is "Input $n: MouseUp x=6 y=2 buttons=0"
tm send-keys -t probe -l $'\e[<65;10;12M'
n=$((n + 1)); status_is "Input $n: MouseWheel x=9 y=11 buttons=0 wheel=1"

# A paste is one input, its text on one line.
tm set-buffer -- $'pasted\ntext'
tm paste-buffer -p -t probe
n=$((n + 1)); status_is "Input $n: Paste \"pasted text\""

# Too small: a notice instead of the grid, the program still sees 80 x 25; back: the grid again.
tm resize-window -t probe -x 60 -y 20
wait_for "60 x 20."
screen | grep -qF "Velmarch needs a terminal of at least 80 x 25" || fail "no small-terminal notice"
tm resize-window -t probe -x 80 -y 25
wait_for "Velmarch terminal probe"
wait_for "Size: 80 x 25"
screen | grep -qF "this one is" && fail "the notice stayed"
tm resize-window -t probe -x 100 -y 30
n=$((n + 1)); status_is "Input $n: Resize 100 x 30"
wait_for "Size: 100 x 30"
tm resize-window -t probe -x 80 -y 25
n=$((n + 1)); status_is "Input $n: Resize 80 x 25"

# The DOS shell gets the terminal in its normal modes and gives it back.
tm send-keys -t probe M-d
wait_for "Type EXIT to return..."
expect_flag alternate_on 0
expect_flag mouse_sgr_flag 0
run "stty -g > $work/in-shell; exit"
wait_for "Shell /bin/sh ran"
cmp -s "$work/before" "$work/in-shell" || fail "the shell did not get the normal terminal modes"
expect_flag mouse_sgr_flag 1
wait_for "Velmarch terminal probe"

tm send-keys -t probe M-x
expect_terminal_back 0

# A crash gives the terminal back and still ends with the signal.
start_probe
tm send-keys -t probe M-a
expect_terminal_back 134
# Bracketed paste is off again: a paste reaches the shell without its brackets.
run "clear; cat -v"
tm set-buffer -- "after the crash"
tm paste-buffer -p -t probe
keys Enter
wait_for "after the crash"
screen | grep -qF "[200~" && fail "bracketed paste stayed on after the crash"
keys C-c

start_probe
pid=$(pgrep -P "$(flag pane_pid)" -f terminal_probe)
kill -TERM "$pid"
expect_terminal_back 143

echo "terminal probe in tmux: all checks passed"
