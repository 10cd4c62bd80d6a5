#!/usr/bin/env bash
# vmtool pgn-rewrite on every PGN file of the test data and the fuzz seeds: pgn-extract reads the
# rewritten file without a complaint and, for every source it reads cleanly itself, writes the
# same tags, moves, comments, NAGs and variations from both. What the rewrite must keep exactly
# (a set-up game's own move numbers and FEN, partial dates, long texts, characters beyond Latin-1)
# is checked in the rewritten text; a game that cannot be read is written as it stood. Exits 77
# (skipped) after the other checks when pgn-extract is not installed.
# Arguments: the vmtool executable, the test data folder and the PGN seed folder.
set -uo pipefail
vmtool=$1
data=$2
seeds=$3
failures=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

pgn_extract=$(command -v pgn-extract || { [ -x /usr/games/pgn-extract ] && echo /usr/games/pgn-extract; })

# pgn-extract's reading of a file as UTF-8 with its blanks and line breaks evened out (it breaks
# lines by bytes, so Latin-1 and UTF-8 break differently). Its complaints go to $2.
extracted() {
  "$pgn_extract" --allownullmoves -s "$1" 2>"$2" | { iconv -f UTF-8 -t UTF-8 "$1" >/dev/null 2>&1 && cat || iconv -f ISO-8859-1 -t UTF-8; } |
    tr '\n' ' ' | tr -s ' ' | sed 's/\[Event /\n[Event /g'
}

for source in "$data"/*.pgn "$seeds"/*.pgn; do
  name=$(basename "$source" .pgn)
  out=$scratch/$name.pgn
  "$vmtool" pgn-rewrite "$source" "$out" >"$scratch/$name.out" 2>"$scratch/$name.err"
  status=$?
  [ "$status" -le 1 ] || { fail "$name: exit status $status: $(cat "$scratch/$name.err")"; continue; }
  "$vmtool" pgn-rewrite "$out" "$scratch/$name.again.pgn" >/dev/null 2>&1
  cmp -s "$out" "$scratch/$name.again.pgn" || fail "$name: rewriting the rewritten file changes it"
  [ -n "$pgn_extract" ] || continue
  extracted "$source" "$scratch/$name.source.log" >"$scratch/$name.source"
  if grep -qiE 'fail|unknown|missing|error|illegal' "$scratch/$name.source.log"; then
    echo "$name: pgn-extract cannot read the source cleanly: left out"
    continue
  fi
  extracted "$out" "$scratch/$name.ours.log" >"$scratch/$name.ours"
  grep -qiE 'fail|unknown|missing|error|illegal' "$scratch/$name.ours.log" &&
    fail "$name: pgn-extract complains about the rewritten file: $(head -n 5 "$scratch/$name.ours.log")"
  diff "$scratch/$name.source" "$scratch/$name.ours" >"$scratch/$name.diff" ||
    fail "$name: pgn-extract reads other games from the rewritten file:$(echo; head -n 6 "$scratch/$name.diff")"
done

# What must come back exactly; the movetext with its line breaks as blanks.
movetext() { grep -v '^\[' "$1" | tr '\n' ' '; }
study=$scratch/study.pgn
for line in '[FEN "8/8/1k6/8/8/8/6P1/6K1 w - - 0 10"]' '[Date "1965.??.??"]' \
  '[Event "Endgame course: Chapter 3, a long name for a chapter that goes on and on and on."]' \
  '[White "Benkő, Pál"]' '[Black "Łukasz, Dvořák"]' '[ChapterName "The rule of the square"]'; do
  grep -qxF "$line" "$study" || fail "study: no $line"
done
movetext "$study" | grep -qF '{Can the king catch the pawn?} 10. g4 {[#]} 10... Kc5' || fail "study: not 10. g4"
grep -qF '[White "Müller, Jürgen"]' "$scratch/latin1.pgn" || fail "latin1: not written in UTF-8"
movetext "$scratch/puzzles.pgn" | grep -qF '10... Ra1 $1 11. Rxa1 (11. h3 Rxb1+ 12. Kh2) 11... h6 *' ||
  fail "puzzles: the line changed"
movetext "$scratch/null_moves.pgn" | grep -qF '3. Bb5 -- {Black passes.} 4. Bxc6 dxc6 *' || fail "null_moves: the moves after the null move"
grep -q 'game 1 (line 1): read up to the null move 3\.\.\. --' "$scratch/null_moves.err" || fail "null_moves: not said"

# A game that cannot be read is written as it stood, and said so.
printf '[Event "fine"]\n\n1. e4 *\n\n[Event "bad"]\n[FEN "8/8/8 w - - 0 1"]\n\n1. e4 {kept} *\n' >"$scratch/bad.in"
"$vmtool" pgn-rewrite "$scratch/bad.in" "$scratch/bad.pgn" >"$scratch/bad.out" 2>"$scratch/bad.err"
[ $? = 1 ] || fail "bad: exit status not 1"
grep -q 'game 2 (line 5): written as it stood: bad FEN tag' "$scratch/bad.err" || fail "bad: not said: $(cat "$scratch/bad.err")"
tail -n 5 "$scratch/bad.pgn" | grep -qxF '1. e4 {kept} *' || fail "bad: the game was not written as it stood"
grep -qxF '2 games written, 1 as they stood, 0 read in part; 0 texts skipped' "$scratch/bad.out" || fail "bad: $(cat "$scratch/bad.out")"

# Wrong calls change nothing.
"$vmtool" pgn-rewrite "$scratch/none.pgn" "$scratch/x.pgn" >/dev/null 2>&1
[ $? = 2 ] && [ ! -e "$scratch/x.pgn" ] || fail "missing input: not exit status 2, or an output was made"
"$vmtool" pgn-rewrite "$data/study.pgn" >/dev/null 2>&1
[ $? = 2 ] || fail "one argument: not exit status 2"

if [ "$failures" -ne 0 ]; then
  echo "$failures PGN rewrite check(s) failed"
  exit 1
fi
if [ -z "$pgn_extract" ]; then
  echo "pgn-extract is not installed: the comparisons were left out"
  exit 77
fi
echo "all PGN rewrite checks passed"
