#!/usr/bin/env bash
# The installed program: `cmake --install` into a prefix that is then made read-only, the program
# started from its bin folder in tmux at 80 x 25 with HOME and XDG_CONFIG_HOME in the work folder.
# It shows the help and the screen glyphs from PREFIX/share/velmarch, a printer chosen before the
# first print lands in $XDG_CONFIG_HOME/velmarch/PRINTER.NFO, and the installed vmtool changes a copy
# of the shipped database there; nothing under the prefix changes (checked by a listing of every
# entry with its size, mode and time, as root writes to read-only files too). Last, the manual
# pages show with man -l. Skipped without tmux or man.
set -euo pipefail

build=$(realpath "$1")
cmake=$2
session=installed
source "$(dirname "$0")/../terminal/tmux_harness.sh"
command -v man >/dev/null || { echo "man is not installed: skipped"; exit 77; }
trap 'chmod -R u+w "$work" 2>/dev/null || true; tm kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
for file in bin/velmarch bin/vmtool share/velmarch/PRINTERS.PRF share/velmarch/VMHELP.HLP \
            share/velmarch/TEXTGRX.VMG share/velmarch/060H072V.PGF share/man/man1/velmarch.1 \
            share/man/man1/vmtool.1; do
  [ -s "$prefix/$file" ] || fail "cmake --install put no $file into the prefix"
done
listing() { (cd "$prefix" && find . -printf '%p %s %m %T@\n' | sort); }
chmod -R a-w "$prefix"
listing >"$work/before"

export HOME=$work/home XDG_CONFIG_HOME=$work/config
mkdir -p "$HOME" "$work/games"
settings=$XDG_CONFIG_HOME/velmarch
out=$work/job.prn
tm new-session -d -s "$session" -x 80 -y 25 "PS1='shell\$ ' sh"
run "clear; cd '$work/games'; VELMARCH_PRINTER='$out' '$prefix/bin/velmarch'; echo EXIT=\$?"
wait_for "Velmarch Version 5.0"

# The help file of the prefix.
keys F1
wait_for "THE VELMARCH DESKTOP"
keys Escape
wait_gone "THE VELMARCH DESKTOP"

# The first printer of the (sorted) list is selected; then a game of one ply is printed.
select_first_printer
new_game_after_e4
keys F7
wait_for "Verify printer is on and ready..."
keys Enter
wait_gone "Printing Game"
[ -s "$out" ] || fail "nothing was printed to VELMARCH_PRINTER"
keys M-x
wait_for "Changes made since last Save..."
keys M-c
wait_for "EXIT=0"

[ "$(stat -c %s "$settings/PRINTER.NFO")" = 394 ] || fail "the selection is not in $settings/PRINTER.NFO"
grep -qa "Epson FX-86e (9-pin) 72 x 72 dpi" "$settings/PRINTER.NFO" || fail "PRINTER.NFO holds another printer"
[ ! -e "$HOME/.config" ] || fail "the program wrote to ~/.config although XDG_CONFIG_HOME is set"
[ ! -e "$settings/PRINTERS.PRF" ] || fail "the shipped database was copied before any change"

# The installed vmtool reads the shipped database, and its first change goes to a copy of it.
"$prefix/bin/vmtool" printers list >"$work/list" || fail "vmtool printers list failed"
grep -q "^1	Epson FX/LX (9-pin)  60 x 72 dpi	-" "$work/list" || fail "vmtool lists no shipped printers"
rm -r "$settings"
"$prefix/bin/vmtool" printers show 1 >/dev/null || fail "vmtool printers show failed"
[ ! -e "$settings" ] || fail "vmtool made the settings folder only to read the database"
"$prefix/bin/vmtool" printers delete 2 >/dev/null || fail "vmtool printers delete failed"
cmp -s <(head -c 394 "$prefix/share/velmarch/PRINTERS.PRF") <(head -c 394 "$settings/PRINTERS.PRF") ||
  fail "the copy in $settings does not start as the shipped database"
"$prefix/bin/vmtool" printers list | grep -q "^2	.*	deleted" || fail "the deleted printer is not deleted"

listing >"$work/after"
diff "$work/before" "$work/after" || fail "something under the prefix changed"

man -l "$prefix/share/man/man1/velmarch.1" 2>/dev/null | grep -q "velmarch - record, keep and print chess games" ||
  fail "man -l shows no velmarch page"
man -l "$prefix/share/man/man1/vmtool.1" 2>/dev/null | grep -q "vmtool - the command-line companion" ||
  fail "man -l shows no vmtool page"
echo "installed program: passed"
