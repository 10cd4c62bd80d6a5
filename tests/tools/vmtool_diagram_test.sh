#!/usr/bin/env bash
# vmtool diagram (path in $1): PNG and SVG pictures of a FEN and of a game file at a ply, their
# size, side, coordinates and colours, and the wrong calls, each refused with one line.
set -uo pipefail
vmtool=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL $1"; failures=$((failures + 1)); }

# run STATUS ERR-LINES ARGS...: the exit status and the number of lines on standard error.
run() {
  local status=$1 errLines=$2
  shift 2
  "$vmtool" diagram "$@" >"$work/out" 2>"$work/err"
  local actual=$? lines
  lines=$(wc -l <"$work/err")
  [ "$actual" = "$status" ] && [ "$lines" = "$errLines" ] && [ ! -s "$work/out" ] ||
    fail "diagram $*: status $actual (want $status), stderr lines $lines (want $errLines): $(cat "$work/err")"
}
# The width and height of a PNG, from its header.
pngSize() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'; }

run 0 0 startpos -o "$work/start.png"
[ "$(pngSize "$work/start.png")" = "400x400" ] || fail "the default PNG is 400 pixels: $(pngSize "$work/start.png")"
run 0 0 "r1bqk2r/pppp1ppp/2n2n2/2b1p3/2B1P3/2NP1N2/PPP2PPP/R1BQK2R b KQkq - 0 5" --size 123 -o "$work/m.PNG"
[ "$(pngSize "$work/m.PNG")" = "123x123" ] || fail "--size 123: $(pngSize "$work/m.PNG")"

run 0 0 startpos --coordinates --from black --light "#ffffff" --dark 808080 -o "$work/start.svg"
svg=$(cat "$work/start.svg")
[ "$(grep -c '<g transform=' <<<"$svg")" = 32 ] || fail "the SVG has the 32 pieces"
[ "$(grep -c 'fill="#808080"' <<<"$svg")" = 32 ] || fail "the SVG has 32 dark squares in the colour asked for"
[ "$(grep -c '<text' <<<"$svg")" = 16 ] || fail "the SVG has the coordinates"

# A game file at a ply: after 1. e4 the e4 square holds a pawn and e2 none; the last ply by default.
printf '[White "Alder, Ruth"]\n[Black "Brand, Otto"]\n\n1. e4 e5 2. Nf3 *\n' >"$work/g.pgn"
(cd "$work" && "$vmtool" pgn-import g.pgn >/dev/null 2>&1)
game=$(ls "$work"/*.VM5 2>/dev/null | head -1)
if [ -z "$game" ]; then
  fail "pgn-import made no game file"
else
  run 0 0 "$game" --ply 1 -o "$work/ply1.svg"
  run 0 0 "$game" -o "$work/last.svg"
  run 0 0 "$game" --ply 0 -o "$work/ply0.svg"
  [ "$(grep -c '<g transform=' "$work/last.svg")" = 32 ] || fail "the game's last position has its 32 pieces"
  cmp -s "$work/ply1.svg" "$work/last.svg" && fail "ply 1 and the last ply give the same picture"
  "$vmtool" diagram startpos -o "$work/startpos.svg" && cmp -s "$work/ply0.svg" "$work/startpos.svg" ||
    fail "ply 0 of the game is the start position"
  run 2 1 "$game" --ply 4 -o "$work/x.svg"  # the game has 3 plies
fi

run 2 1 startpos -o "$work/start.gif"
run 2 1 startpos --size 8 -o "$work/x.png"
run 2 1 startpos --from left -o "$work/x.png"
run 2 1 startpos --light beige -o "$work/x.png"
run 2 1 startpos
run 2 1 -o "$work/x.png"
run 2 1 startpos --ply 3 -o "$work/x.png"
run 2 1 "not a fen" -o "$work/x.png"
run 2 1 startpos --shade -o "$work/x.png"
run 2 1 startpos -o "$work/no/such/dir/x.png"

if [ "$failures" -ne 0 ]; then
  echo "$failures vmtool diagram check(s) failed"
  exit 1
fi
echo "all vmtool diagram checks passed"
