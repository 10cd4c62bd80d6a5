#!/usr/bin/env bash
# File names with accented letters in the real program in tmux: a folder "Schäfer" holding
# "Müller.VM5" lists with both names as written (also on the highlighted row, where bright
# accented letters must not turn into piece pictures), "Schäfer/Müller.VM5" typed in the file
# dialog opens, Save As "Jürgen" writes Jürgen.VM5 with a UTF-8 name, and Change Dir goes into
# "Schäfer". A folder and a file named with letters CP437 lacks (Polish) list with stand-ins and
# still open. The program must end with status 0 and write nothing on standard error.
set -euo pipefail

velmarch=$(realpath "$1")
session=names
source "$(dirname "$0")/../terminal/tmux_harness.sh"

copy_program "$velmarch"
fixture="$(dirname "$0")/../game/data/fixture.VM5"
games="$work/games"
mkdir -p "$games/Schäfer" "$games/Łódź"
cp "$fixture" "$games/Schäfer/Müller.VM5"
cp "$fixture" "$games/Łódź/Żółw.VM5"

tm new-session -d -s "$session" -x 80 -y 25 "env PS1='shell\$ ' sh"
run "clear; cd '$games'; '$program/velmarch' 2>'$work/stderr'; echo EXIT=\$?"
wait_for "Velmarch Version 5.0"

# The file dialog lists the folder, and the folder CP437 cannot spell with stand-ins.
keys F3
wait_for "Select a Game File"
wait_for "Schäfer/"
wait_for "⌂C5⌂81ód⌂C5⌂BA/"
# Highlighted in the list (Tab, then down to the folder), its letters stay letters.
keys Tab
keys Down
wait_for "Directory"
wait_for "║   Schäfer/ "
# Into the folder by Enter: its file is listed by name.
keys Enter
wait_for "Müller.VM5"
wait_for "$games/Schäfer/*.VM5"
keys Escape
wait_gone "Select a Game File"

# Typing the path opens the game; the window's title is its name as written.
keys F3
wait_for "Select a Game File"
keys -l "Schäfer/Müller.VM5"
keys Enter
wait_gone "Select a Game File"
wait_for "$games/Schäfer/Müller.VM5"
wait_for "WHITE is Checkmated"

# Save As "Jürgen" writes Jürgen.VM5 beside the program's current folder, named in UTF-8.
keys M-g a
wait_for "Choose File Name"
keys -l "Jürgen"
keys Enter
wait_for "Okay to Save?"
keys Enter
wait_gone "Okay to Save?"
wait_for "$games/Jürgen.VM5"
for _ in $(seq 50); do [ -f "$games/Jürgen.VM5" ] && break; sleep 0.1; done
[ -f "$games/Jürgen.VM5" ] || fail "no Jürgen.VM5 in $games: $(ls "$games")"
cmp -s "$games/Jürgen.VM5" "$fixture" || fail "Jürgen.VM5 is not the game saved"
ls "$games" | iconv -f UTF-8 -t UTF-8 >/dev/null || fail "a file name in $games is not UTF-8"
[ "$(ls "$games" | LC_ALL=C grep -c $'J\x81rgen')" = 0 ] || fail "a name holds the CP437 byte of ü"

# A folder and a file with letters CP437 lacks open through the list: Łódź, then Żółw.VM5.
keys F3
wait_for "Select a Game File"
keys Tab
keys Down Down Down
wait_for "║   ⌂C5⌂81ód⌂C5⌂BA/ "
keys Enter
wait_for "$games/⌂C5⌂81ód⌂C5⌂BA/*.VM5"
wait_for "║   ⌂C5⌂BBó⌂C5⌂82w.VM5 "
keys Enter
wait_gone "Select a Game File"
wait_for "⌂C5⌂BBó⌂C5⌂82w.VM5 ═"
wait_for "WHITE is Checkmated"

# Change Dir into Schäfer: a shell started then runs there.
keys M-s d
wait_for "Change Directory"
wait_for "$games/"
keys -l "Schäfer"
keys Enter
wait_gone "Change Directory"
expect_shell_in "$games/Schäfer" "F8 Close"

keys M-x
wait_for "EXIT=0"
[ ! -s "$work/stderr" ] || fail "standard error: $(cat "$work/stderr")"
echo "names in tmux: all checks passed"
