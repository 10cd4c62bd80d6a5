#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every file of src/ and tools/ the build
# compiles (or over the files given) and fails on any finding. The compile database comes from a
# build folder of its own, build-tidy, that is only configured, never built. scripts/test.sh runs
# it over everything; the whole run takes about 2 minutes with 15 jobs (about half of it in the
# clang-analyzer checks).
#   scripts/tidy.sh [FILE...]
set -euo pipefail
files=()
for file in "$@"; do files+=("$(realpath "$file")"); done
cd "$(dirname "$0")/.."
scripts/setup.sh clang-tidy
cmake -S . -B build-tidy -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVM_TESTS=OFF >/dev/null
if ((${#files[@]} == 0)); then
  mapfile -t files < <(python3 -c '
import json, os
root = os.getcwd() + "/"
names = {entry["file"] for entry in json.load(open("build-tidy/compile_commands.json"))}
print("\n".join(sorted(n for n in names if n.startswith((root + "src/", root + "tools/")))))')
fi
status=0
printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "$(nproc)" clang-tidy -p build-tidy --quiet >build-tidy/tidy.log 2>&1 ||
  status=$?
grep -v -E '^[0-9]+ warnings? (generated|treated as errors)\.$' build-tidy/tidy.log || true
if ((status)); then
  echo "clang-tidy found something in the files above (the whole output: build-tidy/tidy.log)" >&2
  exit 1
fi
echo "clang-tidy: ${#files[@]} files, no findings"
