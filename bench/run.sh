#!/usr/bin/env bash
# Every speed and memory figure of the project in one run, each beside its peer where there is one:
#   perft startpos 6 and Kiwipete 5 (with and without the POPCNT instruction) against stockfish's
#   `go perft`, perft 5 against chess.js;
#   vmtool pgn-import of 40,280 games against pgn-extract's pass over the same file, and its time
#   and peak memory at 40,280 and 402,800 games against pgn-extract -#1 writing a file per game;
#   vmtool render of long print jobs; write() calls for a typed move and a print job;
#   the real program's start-up, bytes per typed move, peak memory and printing time.
# Builds Release with the benchmarks in build-bench and installs the peers (apt-get, npm) and the
# measuring tools where they are missing. Times are the min and median of repeated runs (hyperfine).
# Usage: bench/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

peers=(libbenchmark-dev stockfish hyperfine strace time)
command -v node >/dev/null || peers+=(nodejs npm)
scripts/setup.sh "${peers[@]}"
[ -d bench/node_modules/chess.js ] || npm install --prefix bench --no-save --no-package-lock chess.js >/dev/null
stockfish=$(command -v stockfish || echo /usr/games/stockfish)
pgnExtract=$(command -v pgn-extract || echo /usr/games/pgn-extract)

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVM_TESTS=OFF -DVM_BENCH=ON >/dev/null
cmake --build build-bench >/dev/null
build=$root/build-bench
vmtool=$build/vmtool

kiwipete='r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -'
json=$(mktemp)
trap 'rm -f "$json"' EXIT

# Runs the commands RUNS times each in one hyperfine run and prints "label: min s, median s" for
# each, then the ratio of each to the last (the peer). Arguments: RUNS LABEL COMMAND [LABEL COMMAND]...
compare() {
  local runs=$1
  shift
  local labels=() commands=()
  while (($#)); do
    labels+=("$1")
    commands+=("$2")
    shift 2
  done
  hyperfine --runs "$runs" --warmup 1 --export-json "$json" "${commands[@]}" >/dev/null 2>&1
  python3 - "$json" "${labels[@]}" <<'PY'
import json, statistics, sys
results = json.load(open(sys.argv[1]))["results"]
labels = sys.argv[2:]
peer = statistics.median(results[-1]["times"])
for label, result in zip(labels, results):
    median = statistics.median(result["times"])
    line = f"  {label:<44} min {min(result['times']):7.3f} s  median {median:7.3f} s"
    if result is not results[-1]:
        line += f"  ratio to {labels[-1]}: {median / peer:.3g}"
    print(line)
PY
}

# The portable count beside the default one shows what the processor's POPCNT instruction gains
# where it has one (the two are the same where it has not).
echo "Rules core (perft)"
compare 10 "vmtool perft startpos 6 (portable count)" "$vmtool perft --portable-count startpos 6" \
  "vmtool perft startpos 6" "$vmtool perft startpos 6" \
  "stockfish go perft 6" "printf 'position startpos\ngo perft 6\nquit\n' | $stockfish"
compare 10 "vmtool perft Kiwipete 5 (portable count)" "$vmtool perft --portable-count '$kiwipete' 5" \
  "vmtool perft Kiwipete 5" "$vmtool perft '$kiwipete' 5" \
  "stockfish go perft 5 (Kiwipete)" "printf 'position fen $kiwipete\ngo perft 5\nquit\n' | $stockfish"
compare 3 "vmtool perft startpos 5" "$vmtool perft startpos 5" \
  "chess.js perft(5)" "node bench/chessjs_perft.js 5"

echo "PGN import"
bash bench/pgn_import_bench.sh "$vmtool" "$pgnExtract"

echo "Rendering print jobs"
bash bench/render_bench.sh "$build"

echo "write() calls"
bash bench/output_writes_bench.sh "$build/velmarch" "$vmtool"

echo "The program in tmux"
bash bench/startup_bench.sh "$build/velmarch" "$vmtool"
