#!/usr/bin/env bash
# vmtool render of long games' print jobs on the shipped 300 dpi LaserJet: a 200-ply game with a
# diagram every 2 plies to PDF and to PNG pages at 300 pixels per inch, and a 10,000-ply game the
# same way to PDF. Time as min and median of 10 runs (hyperfine), peak resident memory of one run.
# Usage: bench/render_bench.sh BUILD_DIR (a Release build with -DVM_BENCH=ON: vmtool,
# render_job_maker and the program directory's PRINTERS.PRF and piece images)
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printer="PCL) 300"

"$build/render_job_maker" "$build" "$printer" 200 2 "$work/200.job"
"$build/render_job_maker" "$build" "$printer" 10000 2 "$work/10000.job"

measure() {  # NAME OUTPUT JOB
  local name=$1 output=$2 job=$3
  local command="'$build/vmtool' render '$job' --printer '$printer' --dir '$build' -o '$work/$output'"
  hyperfine -N -w 1 -r 10 --export-json "$work/t.json" "$command" >/dev/null 2>&1
  local times
  times=$(python3 -c "import json,statistics as s; t=json.load(open('$work/t.json'))['results'][0]['times']; \
print(f'min {min(t):.3f} s, median {s.median(t):.3f} s')")
  /usr/bin/time -v -o "$work/time.txt" sh -c "$command" >/dev/null
  local peak
  peak=$(grep -oP 'Maximum resident set size \(kbytes\): \K\d+' "$work/time.txt")
  echo "vmtool render, $name: $times, peak $((peak / 1024)) MB"
}

measure "200-ply job ($(stat -c %s "$work/200.job") bytes) to PDF" out200.pdf "$work/200.job"
measure "200-ply job to PNG pages at 300 ppi" out200.png "$work/200.job"
measure "10,000-ply job ($(stat -c %s "$work/10000.job") bytes) to PDF" out10000.pdf "$work/10000.job"
