#!/usr/bin/env bash
# Builds Velmarch into build/ (the program directory) and starts it in the folder this script was
# run from, so that its file dialogs show the user's games; the program finds its data files
# beside its executable.
set -euo pipefail
here=$(pwd)
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVM_TESTS=OFF -DVM_WERROR=OFF >/dev/null
cmake --build build
cd "$here"
if [ -x "$root/build/velmarch" ]; then
  exec "$root/build/velmarch"
else
  exec "$root/build/vmtool" --help
fi
