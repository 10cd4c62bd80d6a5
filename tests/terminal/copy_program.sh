# The one way the terminal harnesses set up a program directory. Source it after `work` is set.

# Copies the program and the data files beside it into the folder given, $work/program when none
# is, and sets `program` to that folder, so that what the program writes there (PRINTER.NFO,
# PRINTER.OUT) leaves the build alone.
copy_program() {  # executable [folder]
  program=${2:-$work/program}
  mkdir -p "$program"
  cp "$1" "$program/"
  for file in "$(dirname "$1")"/*.{PRF,PGF,VMG,HLP}; do
    [ -e "$file" ] && cp "$file" "$program/"
  done
  [ -s "$program/PRINTERS.PRF" ] || { echo "FAILED: no PRINTERS.PRF beside $1"; exit 1; }
}
