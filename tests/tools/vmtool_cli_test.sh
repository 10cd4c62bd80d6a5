#!/usr/bin/env bash
# Runs vmtool (path in $1) and checks what it prints and its exit status.
set -uo pipefail
vmtool=$1
failures=0
tab=$'\t'

# expect NAME STATUS STDOUT STDERR-LINES -- ARGS...: exact stdout, status, number of stderr lines.
expect() {
  local name=$1 status=$2 out=$3 errLines=$4
  shift 5
  local actualOut actualErr actualStatus
  actualOut=$("$vmtool" "$@" 2>/tmp/vmtool_cli_err.$$)
  actualStatus=$?
  actualErr=$(cat /tmp/vmtool_cli_err.$$)
  rm -f /tmp/vmtool_cli_err.$$
  local lines=0
  [ -n "$actualErr" ] && lines=$(printf '%s\n' "$actualErr" | wc -l)
  if [ "$actualStatus" != "$status" ] || [ "$actualOut" != "$out" ] || [ "$lines" != "$errLines" ]; then
    echo "FAIL $name: status $actualStatus (want $status), stderr lines $lines (want $errLines)"
    echo "--- stdout:"; printf '%s\n' "$actualOut"
    echo "--- want:"; printf '%s\n' "$out"
    echo "--- stderr:"; printf '%s\n' "$actualErr"
    failures=$((failures + 1))
  fi
}

expect "perft" 0 "8902" 0 -- perft startpos 3
expect "perft depth 0" 0 "1" 0 -- perft startpos 0
expect "perft counting portably" 0 "8902" 0 -- perft --portable-count startpos 3
expect "perft of a FEN" 0 "2039" 0 -- perft "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1" 2
# A FEN as puzzle files write it is repaired, each repair said on a line of stderr.
expect "perft of a repaired FEN" 0 "6" 2 -- perft "8/8/8/4k3/8/8/4P3/4K3 w K - 0 0" 1
"$vmtool" perft "8/8/8/4k3/8/8/4P3/4K3 w K - 0 0" 1 2>&1 >/dev/null | grep -qx "vmtool perft: FEN fullmove number 0 taken as 1" ||
  { echo "FAIL the fullmove repair is not said"; failures=$((failures + 1)); }
expect "divide" 0 "e1d1: 1
e1f1: 1
2" 0 -- divide "4k3/8/8/8/8/8/r7/4K3 w - - 0 1" 1
expect "divide of promotions" 0 "a1a2: 1
a1b2: 1
a1b1: 1
b7b8Q: 1
b7b8R: 1
b7b8B: 1
b7b8N: 1
7" 0 -- divide "4k3/1P6/8/8/8/8/8/K7 w - - 0 1" 1
expect "moves" 0 "e1d1${tab}Kd1${tab}K-Q1
e1d2${tab}Kd2${tab}K-Q2
e1f2${tab}Kf2${tab}K-KB2
e1f1${tab}Kf1${tab}K-KB1
h1g1${tab}Rg1${tab}R-KN1
h1f1${tab}Rf1${tab}R-KB1
h1h2${tab}Rh2${tab}R-KR2
h1h3${tab}Rh3${tab}R-KR3
h1h4${tab}Rh4${tab}R-KR4
h1h5${tab}Rh5${tab}R-KR5
h1h6${tab}Rh6${tab}R-KR6
h1h7${tab}Rh7${tab}R-KR7
h1h8${tab}Rh8+${tab}R-KR8ch
e2e3${tab}e3${tab}P-K3
e2e4${tab}e4${tab}P-K4
e1g1${tab}O-O${tab}O-O" 0 -- moves "4k3/8/8/8/8/8/4P3/4K2R w K - 0 1"
expect "moves of a final position" 0 "" 0 -- moves "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1"
expect "notate" 0 "f2f3${tab}f3${tab}P-KB3${tab}BLACK to move
e7e5${tab}e5${tab}P-K4${tab}WHITE to move
g2g4${tab}g4${tab}P-KN4${tab}BLACK to move
d8h4${tab}Qh4+${tab}Q-KR5ch${tab}WHITE is Checkmated" 0 -- notate startpos f2f3 E7E5 g2g4 d8h4
expect "notate a promotion and en passant" 0 "d7d5${tab}d5${tab}P-Q4${tab}WHITE to move
e5d6${tab}exd6 ep${tab}PxP ep${tab}BLACK to move" 0 -- notate "4k3/3p4/8/4P3/8/8/8/4K3 b - - 0 1" d7d5 e5d6
expect "notate an illegal move" 2 "e2e4${tab}e4${tab}P-K4${tab}BLACK to move" 1 -- notate startpos e2e4 e2e4
expect "notate a result text" 2 "" 1 -- notate startpos 0-1

expect "help" 0 "$("$vmtool" --help)" 0 -- --help
"$vmtool" --help | grep -q "perft \[--portable-count\] FEN DEPTH" || { echo "FAIL help lists perft"; failures=$((failures + 1)); }
expect "no arguments" 2 "" "$("$vmtool" 2>&1 | wc -l)" -- 
expect "unknown command" 2 "" 1 -- castle startpos
expect "bad FEN" 2 "" 1 -- perft "rnbqkbnr/pppppppp/8/8 w - - 0 1" 1
expect "bad depth" 2 "" 1 -- perft startpos x
expect "negative depth" 2 "" 1 -- divide startpos -1
expect "missing depth" 2 "" 1 -- perft startpos
expect "too many arguments" 2 "" 1 -- moves startpos e2e4
expect "missing FEN" 2 "" 1 -- notate

if [ "$failures" -ne 0 ]; then
  echo "$failures vmtool check(s) failed"
  exit 1
fi
echo "all vmtool checks passed"
