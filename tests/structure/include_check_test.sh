#!/usr/bin/env bash
# The include check passes on the repository, and fails on a copy of it with a fault of each kind:
# includes the table forbids (chess using the framework, forms using chess), an allowed include
# whose library is not linked directly (window's link to platform taken out), and a folder the
# table does not name.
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
echo "include check: clean on the repository, four faults found in the copy"
