#!/usr/bin/env bash
# PGN and FEN in the real velmarch in tmux at 80 x 25: a game of a three-game PGN file chosen in
# the pick list, opened, saved as a game file and exported as PGN again (pgn-extract reads the
# export without a complaint when it is installed, vmtool pgn-import makes the same game file of
# it); a second export asks Append or Replace; New Game from FEN, and a FEN without a king; Copy
# PGN and Copy FEN into tmux's paste buffer.
# Arguments: the velmarch and vmtool executables and the test data folder.
set -euo pipefail

velmarch=$(realpath "$1")
vmtool=$(realpath "$2")
data=$(realpath "$3")
session=pgnapp
source "$(dirname "$0")/../window/chess_window_tmux.sh"
tm set -g set-clipboard on
cp "$data/three_games.pgn" "$games/THREE.PGN"

# The paste buffer, once tmux has it (a copy is taken as the program writes it).
buffer_is() {
  for _ in $(seq 50); do
    [ "$(tm show-buffer 2>/dev/null || true)" = "$1" ] && return 0
    sleep 0.1
  done
  fail "the paste buffer is not '$1' but '$(tm show-buffer 2>/dev/null || true)'"
}

# F3, the PGN files listed by their wildcard, the file picked from the list.
list_pgn_games THREE.PGN
for line in "3 Capablanca, J - Lasker, E" "2 Morphy, P - Duke Karl" "1 Zukertort, J - Anderssen, A"; do
  screen | grep -qF "$line" || fail "the list has no line '$line'"
done
wait_for "1:3"
keys -l MOR
wait_for "2:3"  # the typed name jumped to Morphy's game
keys Enter
wait_for "THREE.PGN game 2"
wait_for "WHITE resigns"
for moves in "1  d4!       d5" "2  c4?      •e6" "3  Nc3       Nf6"; do
  screen | grep -qF "$moves" || fail "the panel has no '$moves'"
done
keys F5
wait_for "Morphy, P"
wait_for "Duke Karl"
keys Escape
wait_gone "Duke Karl"

# Save As a game file names what the game file cannot keep, then saves; the PGN file stays.
keys M-g a
wait_for "Choose File Name"
keys -l MORPHY
keys Enter
wait_for "A game file cannot keep what this game has"
wait_for "1 tag: Site"
keys s
wait_for "Okay to Save?"
keys Enter
# The name shows in the question too: the save has ended when the question is gone.
wait_gone "Okay to Save?"
wait_for " $games/MORPHY.VM5 "
cmp -s "$data/three_games.pgn" "$games/THREE.PGN" || fail "the PGN file was changed"
"$vmtool" game "$games/MORPHY.VM5" >"$work/morphy.txt"
grep -qF "  1. d4!       d5" "$work/morphy.txt" && grep -qF "  3. Nc3       Nf6" "$work/morphy.txt" ||
  fail "vmtool game reads other moves: $(cat "$work/morphy.txt")"

# Export as PGN into a new file; pgn-extract finds nothing to report, and the import of the export
# is the game file F2 wrote, byte for byte.
keys M-g x
wait_for "Export as PGN"
keys -l EXPORT
keys Enter
wait_gone "Export as PGN"
wait_for "Game exported to"
[ -s "$games/EXPORT.PGN" ] || fail "no EXPORT.PGN"
pgn_extract=$(command -v pgn-extract || { [ -x /usr/games/pgn-extract ] && echo /usr/games/pgn-extract; } || true)
if [ -n "$pgn_extract" ]; then
  "$pgn_extract" -r -s -l "$work/extract.log" "$games/EXPORT.PGN" >/dev/null 2>&1 || fail "pgn-extract -r failed"
  [ ! -s "$work/extract.log" ] || fail "pgn-extract reports: $(cat "$work/extract.log")"
else
  echo "pgn-extract is not installed: its check was left out"
fi
mkdir "$work/imported"
"$vmtool" pgn-import "$games/EXPORT.PGN" -o "$work/imported" >/dev/null
cmp "$work/imported/"*.VM5 "$games/MORPHY.VM5" || fail "the imported export differs from the saved game file"

# A second export into the same file asks; Append adds the game after the first.
keys M-g x
wait_for "Export as PGN"
keys -l EXPORT.PGN
keys Enter
wait_for "The file exists already..."
screen | grep -qF "Append" && screen | grep -qF "Replace" || fail "no Append and Replace buttons"
keys a
wait_for "Game exported to"
[ "$(grep -c '^\[Event ' "$games/EXPORT.PGN")" = 2 ] || fail "Append did not add the game"

# Copy PGN and Copy FEN: the game and the displayed position in tmux's paste buffer.
keys M-g y
wait_for "PGN sent to the terminal's clipboard"
# The window's game keeps what its PGN carried beside the game file's record: the Site tag.
buffer_is "$("$vmtool" pgn-export "$games/MORPHY.VM5" | sed 's/^\[Site "?"\]$/[Site "There"]/')"
keys Home
keys M-g e
wait_for "FEN sent to the terminal's clipboard"
buffer_is "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"

# New Game from FEN: fullmove 0 is repaired and said, and the position opens with White to move.
keys M-g r
wait_for "New Game from FEN"
keys -l '8/8/8/4k3/8/8/4P3/4K3 w - - 0 0'
keys Enter
wait_for "fullmove number 0 taken as 1"
keys Enter
wait_for "WHITE to move"
row 2 | grep -q "New Game.*2═╗$" || fail "the FEN game is not window 2: $(row 2)"
keys M-g e
wait_for "FEN sent to the terminal's clipboard"
buffer_is "8/8/8/4k3/8/8/4P3/4K3 w - - 0 1"

# A FEN without a Black king opens nothing and says why.
keys M-g r
wait_for "New Game from FEN"
keys -l '8/8/8/8/8/8/4P3/4K3 w - - 0 1'
keys Enter
wait_for "The FEN cannot be read:"
wait_for "there must be exactly one Black"
keys Enter
wait_gone "The FEN cannot be read:"
screen | grep -q "3═╗$" && fail "a window opened for the bad FEN"

# F2 on a game of a PGN file writes it back in its place: a note added to one move comes back as
# its NAG, the game's tags, comments and variations stay, and the other games stay byte for byte.
{
  printf '[Event "First"]\n[Site "A"]\n[Date "1999.??.??"]\n[Round "1"]\n[White "One"]\n[Black "Two"]\n'
  printf '[Result "*"]\n\n1. e4   e5 {kept as written}   *\n\n'
  printf '[Event "Lesson"]\n[Site "Club"]\n[Date "1965.??.??"]\n[Round "2"]\n[White "Teacher"]\n[Black "Pupil"]\n'
  printf '[Result "*"]\n[Annotator "Coach"]\n\n{A lesson.} 1. d4 d5 {the usual} 2. c4 (2. Nf3 Nf6 (2... c5)) 2... e6 $14 *\n\n'
  printf '[Event "Third"]\n[Site "B"]\n[Date "2001.??.??"]\n[Round "3"]\n[White "Zed"]\n[Black "Two"]\n'
  printf '[Result "*"]\n\n1. c4 *\n'
} >"$games/LESSON.PGN"
cp "$games/LESSON.PGN" "$work/lesson.before"
keys F3
wait_for "Select a Game File"
keys -l "$games/LESSON.PGN"
keys Enter
wait_for "Select a Game : LESSON.PGN"
keys -l TEACHER
keys Enter
wait_for "LESSON.PGN game 2"
keys Home M-w M-w M-w
keys M-n
wait_for "Edit Move Note"
keys Down Down Down M-o
wait_gone "Edit Move Note"
keys F2
wait_for "Okay to Save?"
keys Enter
wait_gone "Okay to Save?"
wait_for "LESSON.PGN game 2"
grep -v '^$' "$work/lesson.before" | head -n 9 >"$work/first.before"
grep -v '^$' "$games/LESSON.PGN" | head -n 9 >"$work/first.after"
cmp -s "$work/first.before" "$work/first.after" || fail "the first game changed: $(cat "$work/first.after")"
[ "$(tail -n 9 "$games/LESSON.PGN")" = "$(tail -n 9 "$work/lesson.before")" ] || fail "the third game changed"
grep -qxF '[Annotator "Coach"]' "$games/LESSON.PGN" && grep -qxF '[Date "1965.??.??"]' "$games/LESSON.PGN" ||
  fail "the game's tags are gone"
grep -qF '{A lesson.} 1. d4 d5 {the usual} 2. c4 $5 (2. Nf3 Nf6 (2... c5)) 2... e6 $14 *' "$games/LESSON.PGN" ||
  fail "the note, comments or variations: $(grep -F 'A lesson' "$games/LESSON.PGN")"

keys M-x
expect_terminal_back 0
echo "all PGN and FEN checks in tmux passed"
