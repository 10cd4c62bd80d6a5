#!/usr/bin/env bash
# vmtool pgn-import beside pgn-extract, on 40,280 and 402,800 games (pgn-extract's eco.pgn 20 and
# 200 times over):
#   - time of the 40,280 games against pgn-extract's pass over the same file, into tmpfs
#     (/dev/shm) and into a folder on disk (under TMPDIR or /tmp); min and median of 10 runs;
#   - time against `pgn-extract -#1` writing one file per game into a folder on the same disk, at
#     both sizes (10 and 3 runs);
#   - peak memory (maximum resident set size of /usr/bin/time -v) at both sizes, beside that of
#     `pgn-extract -#1`, and how much it grows from the smaller to the larger file.
# Each run imports into an empty folder, with the disk synced before it (hyperfine).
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
for _ in $(seq 10); do cat "$work/games.pgn"; done >"$work/games10.pgn"
games=$(grep -c '^\[ECO ' "$work/games.pgn")
games10=$((games * 10))

summary() {  # hyperfine's JSON, result N: "min X s, median Y s"
  python3 -c "import json,statistics as s; t=json.load(open('$1'))['results'][${2:-0}]['times']; \
print(f'min {min(t):.3f} s, median {s.median(t):.3f} s')"
}
ratio() {  # hyperfine's JSON: the median of result 0 over that of result 1
  python3 -c "import json,statistics as s; r=json.load(open('$1'))['results']; \
print(f'{s.median(r[0][\"times\"]) / s.median(r[1][\"times\"]):.3g}')"
}
# The peak memory in MB of a command run in the folder: peak_mb FOLDER COMMAND...
peak_mb() {
  local folder=$1
  shift
  rm -rf "$folder" && mkdir "$folder"
  (cd "$folder" && /usr/bin/time -v "$@" 2>&1 >/dev/null | awk '/Maximum resident set size/ { printf "%.1f", $NF / 1024 }')
}

hyperfine -N -w 1 -r 10 --export-json "$work/peer.json" "$pgn_extract -s -o /dev/null $work/games.pgn" >/dev/null 2>&1
echo "pgn-extract pass over $games games: $(summary "$work/peer.json")"
for place in "$shm" "$work"; do
  hyperfine -w 1 -r 10 --prepare "rm -rf '$place/out' && mkdir '$place/out'" --export-json "$work/ours.json" \
    "'$vmtool' pgn-import '$work/games.pgn' -o '$place/out' >/dev/null" >/dev/null 2>&1
  where=$([ "$place" = "$shm" ] && echo "tmpfs" || echo "disk")
  echo "vmtool pgn-import of $games games to $where: $(summary "$work/ours.json")"
done

# One file per game on the disk: ours against pgn-extract -#1, which writes 1.pgn, 2.pgn, ... in
# the current folder.
for size in "$games:games.pgn:10" "$games10:games10.pgn:3"; do
  IFS=: read -r count file runs <<<"$size"
  hyperfine -w 0 -r "$runs" --prepare "rm -rf '$work/out' && mkdir '$work/out' && sync" --export-json "$work/files.json" \
    "'$vmtool' pgn-import '$work/$file' -o '$work/out' >/dev/null" \
    "cd '$work/out' && '$pgn_extract' -s -#1 '$work/$file'" >/dev/null 2>&1
  echo "one file per game, $count games to disk: vmtool pgn-import $(summary "$work/files.json" 0);" \
    "pgn-extract -#1 $(summary "$work/files.json" 1); ratio $(ratio "$work/files.json")"
done

ours=$(peak_mb "$work/out" "$vmtool" pgn-import "$work/games.pgn")
ours10=$(peak_mb "$work/out" "$vmtool" pgn-import "$work/games10.pgn")
peer=$(peak_mb "$work/out" "$pgn_extract" -s -#1 "$work/games.pgn")
peer10=$(peak_mb "$work/out" "$pgn_extract" -s -#1 "$work/games10.pgn")
rm -rf "$work/out"
echo "peak memory, $games games: vmtool pgn-import $ours MB, pgn-extract -#1 $peer MB"
echo "peak memory, $games10 games: vmtool pgn-import $ours10 MB, pgn-extract -#1 $peer10 MB;" \
  "vmtool's growth from $games games: $(python3 -c "print(f'{$ours10 / $ours:.3g}')")x"
