#!/usr/bin/env bash
# The include check passes on the repository, and fails on a copy of it with a fault of each kind:
# includes the table forbids (chess using the framework, forms using chess), an allowed include
# whose library is not linked directly (window's link to platform taken out), a folder the table
# does not name, and the two ways around the table that the compiler accepts: a name with `..`
# (chess reaching the window's commands) and a name found beside the including file (the printer
# database reaching a dialogs header in a folder inside its own, where the dialogs once lived).
set -euo pipefail
repo=$1
check="$repo/scripts/check_includes.py"
python3 "$check" "$repo"

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r "$repo/src" "$repo/tools" "$repo/bench" "$repo/docs" "$copy"/
sed -i '1a #include "framework/view.h"' "$copy/src/chess/perft.cpp"
sed -i '1a #include "chess/moves.h"' "$copy/src/forms/picture.cpp"
sed -i 's/ vm_art vm_platform vm_util)/ vm_art vm_util)/' "$copy/src/window/CMakeLists.txt"
mkdir "$copy/src/extra" && echo '#pragma once' >"$copy/src/extra/extra.h"
sed -i '1a #include "../window/window_commands.h"' "$copy/src/chess/fen_read.cpp"
mkdir "$copy/src/printers/dialogs" && cp "$copy/src/printer_dialogs/pick_search.h" "$copy/src/printers/dialogs/"
sed -i '1a #include "dialogs/pick_search.h"' "$copy/src/printers/printer_database.cpp"
if out=$(python3 "$check" "$copy"); then
  echo "the check passed a tree with leaks" >&2
  exit 1
fi
expect() {
  grep -qF -- "$1" <<<"$out" || { echo "missing fault: $1"$'\n'"got:"$'\n'"$out" >&2; exit 1; }
}
expect "src/chess/perft.cpp: includes framework/view.h, but chess may not use framework"
expect "src/forms/picture.cpp: includes chess/moves.h, but forms may not use chess"
expect "src/window/screen_glyphs.h: includes platform/terminal.h, but vm_window does not link vm_platform directly"
expect "src/extra: a folder the layer table of docs/DEVELOPING.md does not name"
expect "src/chess/fen_read.cpp: includes ../window/window_commands.h, a name with '..' in it"
expect "src/chess/fen_read.cpp: includes ../window/window_commands.h, but chess may not use window"
expect "src/printers/printer_database.cpp: includes dialogs/pick_search.h (src/printers/dialogs/pick_search.h), which belongs to printers/dialogs, a folder the layer table of docs/DEVELOPING.md does not name"
echo "include check: clean on the repository, every seeded fault found in the copy:"
echo "$out"
