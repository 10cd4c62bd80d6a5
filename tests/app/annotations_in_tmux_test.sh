#!/usr/bin/env bash
# Comments and variations in the real velmarch in tmux at 80 x 25: a study game of a PGN file shows
# its opening comment, steps into a variation (whose comment shows) and back, gets a comment
# edited, and F2 writes it into the file with the variation as it was; a saved game of 20 plies
# gets another move at ply 4 with New Variation, and its PGN export holds the old moves as a
# variation of the new one (pgn-extract reads both files without a complaint when installed).
# Arguments: the velmarch executable and the PGN test data folder.
set -euo pipefail

velmarch=$(realpath "$1")
data=$(realpath "$2")
session=notesapp
source "$(dirname "$0")/../window/chess_window_tmux.sh"
cp "$data/study.pgn" "$games/STUDY.PGN"

# The file's text on one line, blanks and line breaks as single blanks (none after an opening
# parenthesis, where a line may break).
flat() { tr '\n' ' ' <"$1" | tr -s ' ' | sed 's/( /(/g; s/ )/)/g'; }
holds() {  # file, text
  flat "$1" | grep -qF -- "$2" || fail "$(basename "$1") does not hold '$2': $(flat "$1")"
}
# The comment row under the move panel.
comment_row() { row 13 | sed -E 's/^.*│ [1-8]  //; s/ *║$//'; }
expect_comment() {
  for _ in $(seq 50); do [ "$(comment_row)" = "$1" ] && return 0; sleep 0.1; done
  fail "the comment row is not '$1' but '$(comment_row)'"
}
pgn_extract=$(command -v pgn-extract || { [ -x /usr/games/pgn-extract ] && echo /usr/games/pgn-extract; } || true)
extract_check() {
  [ -n "$pgn_extract" ] || return 0
  "$pgn_extract" -r -s -l "$work/extract.log" "$1" >/dev/null 2>&1 || fail "pgn-extract -r failed on $1"
  [ ! -s "$work/extract.log" ] || fail "pgn-extract reports on $1: $(cat "$work/extract.log")"
}

list_pgn_games STUDY.PGN
keys Enter
wait_for "STUDY.PGN game 1"

# The opening comment at the start; the marked g4 has no comment; 11... Kd5 has a variation.
keys Home
expect_bottom "[ 0:9 ]"
expect_comment "Can the king catch the p..."
keys PgDn
expect_comment ""
keys PgDn PgDn PgDn
expect_bottom "[ 4:9 ]"
wait_for "│  11  g5        Kd5     →│"

# Into the variation: the board and the panel follow it, End reaches its last move, whose comment
# shows; Ctrl-U goes back to the main line at Kd5.
keys C-l
wait_for "Variations of 11... Kd5"
wait_for "11... Kd6 12. g6 Ke7 13. g7"
keys Enter
expect_bottom "[ 4:7 ] variation 1 of 1"
wait_for "│  11  g5        Kd6      │"
keys End
expect_bottom "[ 7:7 ] variation 1 of 1"
wait_for "│  13  g7      →          │"
expect_comment "and the pawn queens."
keys C-u
expect_bottom "[ 4:9 ]"
wait_for "│  11  g5        Kd5     →│"

# A comment for Kd5, written in the box; F2 writes it into the file in the game's place.
keys C-e
wait_for "Comment on Kd5"
keys -l "The king is in the square."
keys Tab Enter
wait_gone "Comment on Kd5"
expect_comment "The king is in the square."
expect_bottom "☼═[ 4:9 ]"
keys F2
wait_for "Okay to Save?"
keys Enter
wait_gone "Okay to Save?"
expect_bottom "╚═══[ 4:9 ]"
holds "$games/STUDY.PGN" "11. g5 Kd5 {The king is in the square.} (11... Kd6 12. g6 Ke7 13. g7 {and the pawn queens.} (13. Kg2 Kf8 {the king is back in time.})) 12. g6 Ke6 13. g7 Kf7 14. g8=Q+ \$18 *"
holds "$games/STUDY.PGN" "{Can the king catch the pawn?} 10. g4 {[#]} 10... Kc5"
# The other games stay byte for byte.
diff <(sed -n '/Chapter 2/,$p' "$data/study.pgn") <(sed -n '/Chapter 2/,$p' "$games/STUDY.PGN") >/dev/null ||
  fail "the other games of the file changed"
extract_check "$games/STUDY.PGN"
keys F8
wait_gone "STUDY.PGN game 1"

# A game of 20 plies, saved.
keys F4
wait_for "WHITE to move"
type_move "e4 e5 Nf3 Nc6 Bb5 a6 Ba4 Nf6 O-O Be7 Re1 b5 Bb3 d6 c3 O-O h3 Nb8 d4 Nbd7 "
expect_bottom "[ 20:20 ]"
keys F2
wait_for "Choose File Name"
keys -l TWENTY
keys Enter
wait_for "Okay to Save?"
keys Enter
wait_for " $games/TWENTY.VM5 "
expect_bottom "╚═══[ 20:20 ]"

# Home, four plies on, another third move: New Variation, where the focus starts, keeps the 16
# plies; End of the main line is the new move.
keys Home PgDn PgDn PgDn PgDn
expect_bottom "[ 4:20 ]"
type_move "Bc4"
wait_for "Playing Bc4 here replaces the 16 plies played"
keys Enter
wait_gone "Playing Bc4 here"
keys End
expect_bottom "[ 5:5 ]"
wait_for "│   3  Bc4     →          │"
keys M-g x
wait_for "Export as PGN"
keys -l EXPORT
keys Enter
wait_for "Game exported to"
holds "$games/EXPORT.PGN" "1. e4 e5 2. Nf3 Nc6 3. Bc4 (3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 6. Re1 b5 7. Bb3 d6 8. c3 O-O 9. h3 Nb8 10. d4 Nbd7) *"
extract_check "$games/EXPORT.PGN"

keys M-x
wait_for "Changes made since last Save..."
keys M-c
wait_for "EXIT=0"
echo "annotations in tmux: all checks passed"
