#!/usr/bin/env bash
# Fails, naming the lines, when clang-format would change a C++ file git tracks: the code keeps the
# layout of .clang-format (hand-laid tables are marked "clang-format off" where they stand).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh clang-format
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
echo "clang-format: every file as .clang-format lays it out"
