#!/usr/bin/env bash
# The Printer menu in tmux at 80 x 25 as a new user would try it, in a copy of the program
# directory (so that the PRINTER.NFO written there leaves the build alone): no printer at first;
# Select a Printer lists the shipped printers sorted by name; typing "HP" jumps to the first HP
# printer; Tab explains that this list cannot be marked; OK selects; Show Printer Info names the
# selected printer, and still does after the program was started again. Add a Printer opens the
# printer form; a printer filled in there with Enter from field to field, Enter on Okay at the
# end, is listed in Select a Printer and by vmtool.
set -euo pipefail

velmarch=$(realpath "$1")
session=printers
source "$(dirname "$0")/../terminal/tmux_harness.sh"

copy_program "$velmarch"

tm new-session -d -s "$session" -x 80 -y 25 "env PS1='shell\$ ' sh"
start() {
  run "clear; cd '$program'; ./velmarch; echo EXIT=\$?"
  wait_for "Velmarch Version 5.0"
}
# The printer names the screen shows, top to bottom (every shipped name ends in "dpi").
names() { screen | grep -oE '[A-Z][A-Za-z]+ [^║]*dpi' || true; }
show_printer_info() {
  keys M-p
  wait_for "Show Printer Info"
  keys i
  wait_for "Active Print Device :"
}

start
[ -e "$program/PRINTER.NFO" ] || fail "the start-up step made no PRINTER.NFO"
[ "$(stat -c %s "$program/PRINTER.NFO")" = 394 ] || fail "PRINTER.NFO is not one record"
# No printer is selected in a fresh program directory.
show_printer_info
[ -z "$(names)" ] || fail "a printer shows before one was selected: $(names)"
keys Enter
wait_gone "Active Print Device :"

keys M-p
wait_for "Select a Printer"
keys s
wait_for "F9 to Search"
wait_for " 1:9 "
listed=$(names)
[ "$(echo "$listed" | wc -l)" = 9 ] || fail "expected the 9 shipped printers, saw: $listed"
echo "$listed" | LC_ALL=C sort -f -c || fail "the printers are not sorted by name: $listed"

keys H P
wait_for " 6:9 "
first_hp=$(echo "$listed" | grep -n '^HP' | head -1 | cut -d: -f1)
[ "$first_hp" = 6 ] || fail "the first HP printer is number $first_hp, not the focused 6"
chosen=$(echo "$listed" | sed -n 6p)
screen | grep -qE '║ +HP +' || fail "the search line does not show HP"

keys Tab
wait_for "The items in this list can not be"
keys Enter
wait_gone "The items in this list can not be"
wait_for " 6:9 "
keys Enter
wait_gone "F9 to Search"

show_printer_info
wait_for "$chosen"
keys Enter
wait_gone "Active Print Device :"

keys M-x
wait_for "EXIT=0"
start
show_printer_info
wait_for "$chosen"
keys Enter
wait_gone "Active Print Device :"

keys M-p
wait_for "Undelete Printers"
keys a
wait_for "Edit Printer Information"
tm send-keys -t "$session" -l "Club Laser 300 x 300 dpi"
# From the name over the 17 codes to the area, then the area, the raster flag, the resolution.
for _ in $(seq 18); do keys Enter; done
for value in 8 11 y 300 300; do
  tm send-keys -t "$session" -l "$value"
  keys Enter
done
wait_for "Okay"
keys Enter
wait_gone "Edit Printer Information"
keys M-p
wait_for "Select a Printer"
keys s
wait_for ":10 "  # ten printers now; the selected one is focused
names | grep -qx "Club Laser 300 x 300 dpi" || fail "the new printer is not listed: $(names)"
keys Escape
wait_gone "F9 to Search"
keys M-x
wait_for "EXIT=0"
"$(dirname "$velmarch")/vmtool" printers --dir "$program" list | grep -qP '^10\tClub Laser 300 x 300 dpi\t-\traster\t300x300$' ||
  fail "vmtool does not list the new printer: $("$(dirname "$velmarch")/vmtool" printers --dir "$program" list)"
echo "printers in tmux: all checks passed"
