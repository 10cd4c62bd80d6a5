#!/usr/bin/env bash
# vmtool render (path in $1) on the hand-written jobs of tests/fuzz/seeds/render ($2) with the
# shipped printers of the program directory ($3): outputs, page numbers in PNG names, --job, standard
# input, the selected printer of PRINTER.NFO, problems on standard error, wrong calls.
set -uo pipefail
vmtool=$1
seeds=$2
programDir=$3
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# expect NAME STATUS STDOUT STDERR-LINES -- ARGS...: exact stdout, status, number of stderr lines.
expect() {
  local name=$1 status=$2 out=$3 errLines=$4
  shift 5
  local actualOut actualErr actualStatus
  actualOut=$(cd "$work" && "$vmtool" render "$@" 2>"$work/err")
  actualStatus=$?
  actualErr=$(cat "$work/err")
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
check() {
  if ! eval "$2"; then
    echo "FAIL $1"
    failures=$((failures + 1))
  fi
}
pdfPages() { grep -ac '/Type /Page\b' "$1"; }

epson="Epson FX/LX (9-pin)  60 x 72 dpi"
text=$seeds/column-text.job
graphics=$seeds/column-graphics.job
raster=$seeds/raster.job

expect "PDF of two pages" 0 "out.pdf: 2 pages" 0 -- "$text" --printer "$epson" --dir "$programDir" -o out.pdf
check "the PDF holds two pages" '[ "$(pdfPages "$work/out.pdf")" = 2 ]'
expect "a PNG per page, numbered" 0 "out-1.png
out-2.png" 0 -- "$text" --printer "9-PIN) 60 X 72" --dir "$programDir" -o out.png
check "PNG files" '[ "$(head -c 4 "$work/out-1.png" | tail -c 3)" = PNG ] && [ -s "$work/out-2.png" ]'
check "a PNG of 8.5 x 11.5 inches at 300 pixels per inch" \
  '[ "$(od -An -tu1 -j16 -N8 "$work/out-1.png" | tr -s " ")" = " 0 0 9 246 0 0 13 122" ]'
expect "the second job alone, one page, unnumbered; the PixUp the printer lacks skipped" 0 "one.png" 2 -- "$graphics" --printer "$epson" --job 2 \
  --dpi 72 --dir "$programDir" -o one.png
expect "a job that is not there" 2 "" 1 -- "$graphics" --printer "$epson" --job 3 --dir "$programDir" -o x.pdf
expect "a job from standard input" 0 "in.pdf: 2 pages" 0 -- - --printer "$epson" --dir "$programDir" -o in.pdf <"$text"
expect "a printer by its number" 0 "num.pdf: 2 pages" 0 -- "$text" --printer 1 --dir "$programDir" -o num.pdf
expect "unknown codes once each, with their offsets" 0 "r.pdf: 1 page" 3 -- "$raster" --printer "PCL)  75" \
  --dir "$programDir" -o r.pdf
check "the offsets" 'grep -q "offset 127: unknown code #027(s3B$" "$work/err"'

# Without --printer the selected printer of PRINTER.NFO: the first record of the shipped database.
mkdir "$work/prog"
cp "$programDir/PRINTERS.PRF" "$work/prog/"
head -c 394 "$programDir/PRINTERS.PRF" >"$work/prog/PRINTER.NFO"
expect "the selected printer" 0 "sel.pdf: 2 pages" 0 -- "$text" --dir "$work/prog" -o sel.pdf
head -c 394 /dev/zero >"$work/prog/PRINTER.NFO"
expect "no printer selected" 2 "" 1 -- "$text" --dir "$work/prog" -o sel.pdf

expect "a part of several names" 2 "" 4 -- "$text" --printer "pcl" --dir "$programDir" -o x.pdf
expect "no such printer" 2 "" 1 -- "$text" --printer "Daisy wheel" --dir "$programDir" -o x.pdf
expect "an output that is neither PDF nor PNG" 2 "" 1 -- "$text" --printer "$epson" --dir "$programDir" -o x.svg
expect "no output named" 2 "" 1 -- "$text" --printer "$epson" --dir "$programDir"
expect "no job file" 2 "" 1 -- "$work/none.job" --printer "$epson" --dir "$programDir" -o x.pdf
printf '' >"$work/empty.job"
expect "nothing printed" 2 "" 1 -- "$work/empty.job" --printer "$epson" --dir "$programDir" -o x.pdf
expect "a bad resolution" 2 "" 1 -- "$text" --printer "$epson" --dpi 5 --dir "$programDir" -o x.png

if [ "$failures" -ne 0 ]; then
  echo "$failures failures"
  exit 1
fi
echo "render command: all passed"
