#!/usr/bin/env bash
# vmtool pgn-import of 40,280 games (pgn-extract's eco.pgn 20 times over) beside pgn-extract's
# pass over the same file: into tmpfs (/dev/shm) and into a folder on disk (under TMPDIR or
# /tmp). Min and median of 10 runs (hyperfine); each run imports into an empty folder.
# Usage: bench/pgn_import_bench.sh VMTOOL [PGN-EXTRACT]
set -euo pipefail
vmtool=$(realpath "$1")
pgn_extract=${2:-$(command -v pgn-extract || echo /usr/games/pgn-extract)}
eco=/usr/share/pgn-extract/eco.pgn
[ -f "$eco" ] || { echo "pgn_import_bench: $eco is missing (apt-get install pgn-extract)" >&2; exit 2; }
work=$(mktemp -d)
shm=$(mktemp -d /dev/shm/vm-import-XXXXXX)
trap 'rm -rf "$work" "$shm"' EXIT
for _ in $(seq 20); do cat "$eco"; echo; done >"$work/games.pgn"
games=$(grep -c '^\[ECO ' "$work/games.pgn")

summary() {  # hyperfine's JSON: "min X s, median Y s"
  python3 -c "import json,statistics as s; t=json.load(open('$1'))['results'][0]['times']; \
print(f'min {min(t):.3f} s, median {s.median(t):.3f} s')"
}

hyperfine -N -w 1 -r 10 --export-json "$work/peer.json" "$pgn_extract -s -o /dev/null $work/games.pgn" >/dev/null 2>&1
echo "pgn-extract pass over $games games: $(summary "$work/peer.json")"
for place in "$shm" "$work"; do
  hyperfine -w 1 -r 10 --prepare "rm -rf '$place/out' && mkdir '$place/out'" --export-json "$work/ours.json" \
    "'$vmtool' pgn-import '$work/games.pgn' -o '$place/out' >/dev/null" >/dev/null 2>&1
  where=$([ "$place" = "$shm" ] && echo "tmpfs" || echo "disk")
  echo "vmtool pgn-import of $games games to $where: $(summary "$work/ours.json")"
done
