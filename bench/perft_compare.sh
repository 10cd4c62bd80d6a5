#!/usr/bin/env bash
# Compares `vmtool perft startpos 6` with stockfish's `go perft 6` and chess.js's perft(6).
# Builds vmtool optimised in build-bench, installs stockfish (apt-get), hyperfine (apt-get, when
# available) and chess.js (npm, into bench/node_modules), times the three and prints the ratios.
# Usage: bench/perft_compare.sh [DEPTH] [CHESSJS_DEPTH]  (chess.js defaults to the same depth;
# give it a smaller one when perft 6 takes it too long, and vmtool is then timed at that depth too).
set -euo pipefail
cd "$(dirname "$0")/.."
depth=${1:-6}
jsDepth=${2:-$depth}
bench=$PWD/bench

scripts/setup.sh >/dev/null
need=()
command -v node >/dev/null || need+=(nodejs npm)
[ -x /usr/games/stockfish ] || command -v stockfish >/dev/null || need+=(stockfish)
command -v hyperfine >/dev/null || need+=(hyperfine)
if ((${#need[@]})); then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${need[@]}" || true
fi
stockfish=$(command -v stockfish || echo /usr/games/stockfish)
[ -d "$bench/node_modules/chess.js" ] || npm install --prefix "$bench" --no-save --no-package-lock chess.js >/dev/null

# Release build (-O2, as the default RelWithDebInfo build of the project).
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVM_TESTS=OFF >/dev/null
cmake --build build-bench --target vmtool >/dev/null
vmtool=$PWD/build-bench/vmtool

vmCmd="$vmtool perft startpos $depth"
sfCmd="printf 'position startpos\ngo perft $depth\nquit\n' | $stockfish"
vmJsCmd="$vmtool perft startpos $jsDepth"
jsCmd="node $bench/chessjs_perft.js $jsDepth"

echo "vmtool:    $($vmCmd)"
echo "stockfish: $(eval "$sfCmd" | grep -i 'nodes searched')"
echo "chess.js:  $($jsCmd) (depth $jsDepth)"

# Mean seconds of a command over $2 runs (default 5) after $3 warm-up runs (default 1).
seconds() {
  if command -v hyperfine >/dev/null; then
    hyperfine --runs "${2:-5}" --warmup "${3:-1}" --export-json /tmp/perft_compare.$$.json "$1" >/dev/null 2>&1
    python3 -c "import json; print(json.load(open('/tmp/perft_compare.$$.json'))['results'][0]['mean'])"
    rm -f /tmp/perft_compare.$$.json
  else
    /usr/bin/time -f %e bash -c "$1 >/dev/null" 2>&1 | tail -1
  fi
}

vm=$(seconds "$vmCmd")
sf=$(seconds "$sfCmd")
if [ "$jsDepth" = "$depth" ]; then vmJs=$vm; else vmJs=$(seconds "$vmJsCmd"); fi
js=$(seconds "$jsCmd" 1 0)  # minutes at depth 6: one run

python3 - "$depth" "$jsDepth" "$vm" "$sf" "$vmJs" "$js" <<'PY'
import sys
depth, jsDepth = sys.argv[1], sys.argv[2]
vm, sf, vmJs, js = map(float, sys.argv[3:])
print(f"perft {depth}: vmtool {vm:.3f} s, stockfish {sf:.3f} s -> vmtool / stockfish = {vm / sf:.2f}")
print(f"perft {jsDepth}: vmtool {vmJs:.3f} s, chess.js {js:.3f} s -> chess.js / vmtool = {js / vmJs:.1f}")
PY
