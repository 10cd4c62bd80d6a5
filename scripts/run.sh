#!/usr/bin/env bash
# Builds Velmarch into build/ (the program directory) and starts it there.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVM_TESTS=OFF -DVM_WERROR=OFF >/dev/null
cmake --build build
cd build
if [ -x ./velmarch ]; then
  exec ./velmarch
else
  exec ./vmtool --help
fi
