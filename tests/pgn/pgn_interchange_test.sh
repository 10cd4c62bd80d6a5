#!/usr/bin/env bash
# vmtool pgn-import and pgn-export on real PGN: the opening file of pgn-extract (or the few of its
# games kept in data/ when it is not installed) and our own fixture games go in, come out as PGN
# that pgn-extract reads without a complaint and writes with the same SAN, and go in again to the
# same game files. Malformed input is reported and never crashes vmtool.
# Arguments: the vmtool executable and the data folder.
set -uo pipefail
vmtool=$1
data=$2
failures=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

pgn_extract=$(command -v pgn-extract || { [ -x /usr/games/pgn-extract ] && echo /usr/games/pgn-extract; })
eco=/usr/share/pgn-extract/eco.pgn
[ -f "$eco" ] || eco=$data/eco_sample.pgn

# The moves of a PGN file, one a line, without numbers, annotations, comments and results.
moves_of() {
  grep -v '^\[' "$1" | tr '\n' ' ' | sed -E 's/\{[^}]*\}//g; s/\$[0-9]+//g' | tr -s ' ' '\n' |
    grep -vE '^[0-9]+\.+$|^(1-0|0-1|1/2-1/2|\*)$|^$'
}

# run NAME WANTED-STATUS ARGS...: runs vmtool with stdout and stderr in $scratch/NAME.out, .err.
run() {
  local name=$1 wanted=$2
  shift 2
  "$vmtool" "$@" >"$scratch/$name.out" 2>"$scratch/$name.err"
  local status=$?
  if [ "$status" != "$wanted" ]; then
    fail "$name: exit status $status (want $wanted)"
    sed 's/^/  /' "$scratch/$name.err" | head -n 20
  fi
}

# round_trip NAME FILE.PGN: import, export, check with pgn-extract, import again, compare.
round_trip() {
  local name=$1 source=$2 dir=$scratch/$1
  mkdir -p "$dir/first" "$dir/second"
  run "$name-import" 0 pgn-import "$source" -o "$dir/first"
  grep -q ' 0 skipped;' "$scratch/$name-import.out" || fail "$name: games were skipped"
  run "$name-export" 0 pgn-export "$dir"/first/*.VM5
  cp "$scratch/$name-export.out" "$dir/export.pgn"
  if [ -n "$pgn_extract" ]; then
    "$pgn_extract" -s -l "$dir/log" -o "$dir/again.pgn" "$dir/export.pgn" 2>/dev/null
    if [ -n "$(sed -E 's/Games: [0-9]+//g' "$dir/log" | tr -d '[:space:]')" ]; then
      fail "$name: pgn-extract complains about our export:"
      head -n 20 "$dir/log"
    fi
    cmp -s <(moves_of "$dir/export.pgn") <(moves_of "$dir/again.pgn") ||
      fail "$name: pgn-extract writes other SAN than ours"
    [ "$(grep -c '^\[Event ' "$dir/again.pgn")" = "$(ls "$dir/first" | wc -l)" ] ||
      fail "$name: pgn-extract did not read every game"
  fi
  run "$name-reimport" 0 pgn-import "$dir/export.pgn" -o "$dir/second"
  diff -r "$dir/first" "$dir/second" >/dev/null || fail "$name: the second import gives other game files"
}

round_trip eco "$eco"
round_trip games "$data/games.pgn"
[ "$(ls "$scratch/eco/first" | wc -l)" -ge 5 ] || fail "eco: too few game files"
[ -f "$scratch/games/first/Morphy-Duke_Karl_Count_I-R1.VM5" ] || fail "games: file named from players and round"

# Importing again never replaces a file: the new ones get the next free names.
before=$(cat "$scratch"/games/first/*.VM5 | cksum)
run again 0 pgn-import "$data/games.pgn" -o "$scratch/games/first"
[ "$(cat "$scratch"/games/first/Morphy-Duke_Karl_Count_I-R1.VM5 "$scratch"/games/first/Smith-Jones-R3.VM5 \
      "$scratch"/games/first/White-Black-R2.VM5 "$scratch"/games/first/White-Black.VM5 | cksum)" = "$before" ] ||
  fail "again: an existing game file changed"
[ -f "$scratch/games/first/Morphy-Duke_Karl_Count_I-R1_2.VM5" ] || fail "again: no _2 name"

# Two games of one file that would have the same name get the next free one too, although neither
# file is in place before the import ends; no new file is left beside them.
mkdir -p "$scratch/twice"
cat "$data/games.pgn" "$data/games.pgn" >"$scratch/twice.pgn"
run twice 0 pgn-import "$scratch/twice.pgn" -o "$scratch/twice"
cmp -s "$scratch/twice/White-Black-R2.VM5" "$scratch/twice/White-Black-R2_2.VM5" || fail "twice: no same game under _2"
[ "$(ls "$scratch/twice" | wc -l)" = 8 ] || fail "twice: not 8 game files: $(ls "$scratch/twice")"

# Malformed PGN: the bad games are named on stderr and skipped, the good ones imported.
mkdir -p "$scratch/bad"
{
  printf '[Event "good"]\n[White "A"]\n[Black "B"]\n\n1. e4 e5 1-0\n\n'
  printf '[Event "illegal"]\n\n1. e4 e5 2. Ke3 Nc6 *\n\n'
  printf '[Event "junk"]\n\n1. e4 \x01\x02\xff\xfe e5 *\n\n'
  printf '[Event "no result"]\n[Broken tag\n\n1. d4 d5\n\n'
  printf '[Event "last"]\n{unclosed (comment\n1. c4'
} >"$scratch/bad.pgn"
run bad 1 pgn-import "$scratch/bad.pgn" -o "$scratch/bad"
grep -q 'game 2 .*illegal move 2\. Ke3' "$scratch/bad.err" || fail "bad: the illegal move is not named"
grep -q 'game 3 .*unreadable move 1\.\.\. ' "$scratch/bad.err" || fail "bad: the unreadable move is not named"
grep -q 'game 4 .*skipped the tag pair \[Broken tag' "$scratch/bad.err" || fail "bad: the broken tag is not named"
grep -q '^3 games imported, 2 skipped;' "$scratch/bad.out" || fail "bad: summary: $(tail -n 1 "$scratch/bad.out")"
[ "$(ls "$scratch/bad" | wc -l)" = 3 ] || fail "bad: wrong number of game files"

# Dates: a year the game file cannot give back (1858) is dropped and said so, never exported a
# century off; 1999 and 2024 come back as they went in.
mkdir -p "$scratch/dates"
for date in 1858.11.02 1999.05.11 2024.01.31; do
  printf '[Event "E %s"]\n[Date "%s"]\n[White "W%s"]\n[Black "B"]\n\n1. e4 e5 *\n\n' "$date" "$date" "${date:0:4}"
done >"$scratch/dates.pgn"
run dates 0 pgn-import "$scratch/dates.pgn" -o "$scratch/dates"
grep -q 'game 1 .*date 1858\.11\.02 dropped' "$scratch/dates.err" || fail "dates: the 1858 date is not named"
[ "$(grep -c dropped "$scratch/dates.err")" = 1 ] || fail "dates: other dates were dropped: $(cat "$scratch/dates.err")"
run dates-export 0 pgn-export "$scratch"/dates/*.VM5
grep -q '1958' "$scratch/dates-export.out" && fail "dates: 1858 came back as 1958"
for date in '????.??.??' 1999.05.11 2024.01.31; do
  grep -qxF "[Date \"$date\"]" "$scratch/dates-export.out" || fail "dates: no [Date \"$date\"] in the export"
done

# FEN tags as puzzle collections write them: fullmove 0 and castling rights the position cannot
# have are repaired and said, and every game is imported; the summary counts the repaired games.
mkdir -p "$scratch/puzzles"
{
  printf '[Event "P1"]\n[SetUp "1"]\n[FEN "8/8/8/4k3/8/8/4P3/4K3 w - - 0 0"]\n\n1. e4 *\n\n'
  printf '[Event "P2"]\n[SetUp "1"]\n[FEN "4k3/8/8/8/8/8/8/R3K2R b KQkq - 0 1"]\n\n1... Kd7 *\n\n'
  printf '[Event "P3"]\n\n1. d4 *\n\n'
} >"$scratch/puzzles.pgn"
run puzzles 0 pgn-import "$scratch/puzzles.pgn" -o "$scratch/puzzles"
grep -q 'game 1 .*FEN tag fullmove number 0 taken as 1' "$scratch/puzzles.err" || fail "puzzles: fullmove 0 not said"
for right in k q; do
  grep -q "game 2 .*FEN tag castling right $right dropped" "$scratch/puzzles.err" || fail "puzzles: right $right not said"
done
grep -q '^3 games imported (2 repaired), 0 skipped;' "$scratch/puzzles.out" ||
  fail "puzzles: summary: $(tail -n 1 "$scratch/puzzles.out")"
[ "$(ls "$scratch/puzzles" | wc -l)" = 3 ] || fail "puzzles: wrong number of game files"

# A file that is not text (the vmtool program itself) is refused with one message, and no game
# file is made of it.
mkdir -p "$scratch/binary"
run binary 2 pgn-import "$vmtool" -o "$scratch/binary"
[ "$(cat "$scratch/binary.err")" = "vmtool pgn-import: $vmtool: not a text file" ] ||
  fail "binary: message: $(head -c 300 "$scratch/binary.err")"
[ -z "$(ls -A "$scratch/binary")" ] || fail "binary: files were made: $(ls -A "$scratch/binary" | head)"

# UTF-16 (here little-endian with its byte order mark) imports the games its UTF-8 would.
mkdir -p "$scratch/utf16" "$scratch/utf8"
{ printf '\xff\xfe'; iconv -f UTF-8 -t UTF-16LE "$data/games.pgn"; } >"$scratch/utf16.pgn"
run utf16 0 pgn-import "$scratch/utf16.pgn" -o "$scratch/utf16"
run utf8 0 pgn-import "$data/games.pgn" -o "$scratch/utf8"
cmp -s <(sed "s|$scratch/utf16|D|" "$scratch/utf16.out") <(sed "s|$scratch/utf8|D|" "$scratch/utf8.out") ||
  fail "utf16: other output than its UTF-8: $(cat "$scratch/utf16.out" "$scratch/utf16.err")"
diff -r "$scratch/utf16" "$scratch/utf8" >/dev/null || fail "utf16: other game files than its UTF-8"

# An import killed at some moment leaves each game file whole or absent, and the next import into
# the folder removes what the killed one left; new files an older import left beside their names
# (NAME.VM5.new) are removed too, and none gets a second new name.
mkdir -p "$scratch/killed" "$scratch/whole"
for i in $(seq 12000); do
  printf '[White "W%d"]\n[Black "B"]\n\n1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 *\n\n' "$i"
done >"$scratch/many.pgn"
"$vmtool" pgn-import "$scratch/many.pgn" -o "$scratch/killed" >/dev/null 2>&1 &
importer=$!
sleep 0.5
kill -9 "$importer" 2>/dev/null
wait "$importer" 2>/dev/null
run whole 0 pgn-import "$scratch/many.pgn" -o "$scratch/whole"
diff -rq "$scratch/killed" "$scratch/whole" | grep -v '^Only in ' && fail "killed: a game file differs from its whole import"
echo 'a half-written game' >"$scratch/killed/White-Black-R2.VM5.new"
run after-kill 0 pgn-import "$data/games.pgn" -o "$scratch/killed"
[ -z "$(ls -A "$scratch/killed" | grep -E '^\.|\.new')" ] ||
  fail "killed: left behind: $(ls -A "$scratch/killed" | grep -E '^\.|\.new' | head)"
[ "$(grep -c '^.*White-Black-R2\(_[0-9]*\)\?\.VM5: ' "$scratch/after-kill.out")" = 1 ] || fail "after-kill: $(cat "$scratch/after-kill.out")"

# Wrong calls.
run missing-file 2 pgn-import "$scratch/none.pgn"
run missing-dir 2 pgn-import "$data/games.pgn" -o "$scratch/none"
run no-arguments 2 pgn-import
run export-missing 2 pgn-export "$scratch/none.VM5" "$scratch/games/first/White-Black.VM5"
grep -q '^\[Event "Study: three queens"\]' "$scratch/export-missing.out" || fail "export-missing: the good file"

if [ -z "$pgn_extract" ]; then
  echo "pgn-extract is not installed: its checks were left out"
fi
if [ "$failures" -ne 0 ]; then
  echo "$failures PGN interchange check(s) failed"
  exit 1
fi
echo "all PGN interchange checks passed"
