#!/usr/bin/env bash
# Builds everything with the sanitizers on and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# Layout first: a file that clang-format would change fails at once.
scripts/check_format.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVM_SANITIZE=ON -DVM_WERROR=ON >/dev/null
cmake --build build-test
# The optimised build of the run command, with warnings as errors, so that a warning that only
# optimisation brings out fails here rather than on a user's machine.
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVM_TESTS=OFF -DVM_WERROR=ON >/dev/null
cmake --build build-release
# The clang-tidy checks the project keeps, over src/ and tools/; a finding fails.
scripts/tidy.sh
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-test --output-on-failure -j "$(nproc)" | tee build-test/ctest.log
summary=$(grep -E '^[0-9]+% tests passed' build-test/ctest.log | tail -n 1)

# Fuzz every file loader for a short while (clang with libFuzzer and the sanitizers, in its own build)
# on a copy of the committed seed files; a crash, a hang or a sanitizer report fails the script.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVM_FUZZ=ON -DVM_WERROR=ON \
  -DVM_TESTS=OFF >/dev/null
# Every tests/fuzz/fuzz_NAME_file.cpp is a target, fuzzed from tests/fuzz/seeds/NAME; all run at once.
loaders=()
for source in tests/fuzz/fuzz_*_file.cpp; do
  name=${source#tests/fuzz/fuzz_}
  loaders+=("${name%_file.cpp}")
done
cmake --build build-fuzz --target $(printf 'fuzz_%s_file ' "${loaders[@]}")
pids=()
for loader in "${loaders[@]}"; do
  corpus=build-fuzz/corpus/$loader
  rm -rf "$corpus" && mkdir -p "$corpus" && cp tests/fuzz/seeds/$loader/* "$corpus"/
  build-fuzz/fuzz/fuzz_${loader}_file "$corpus" -max_total_time="${VM_FUZZ_SECONDS:-20}" -timeout=10 \
    -artifact_prefix=build-fuzz/${loader}- >"build-fuzz/fuzz_$loader.log" 2>&1 &
  pids+=($!)
done
for i in "${!loaders[@]}"; do
  loader=${loaders[$i]}
  if ! wait "${pids[$i]}"; then
    tail -n 40 "build-fuzz/fuzz_$loader.log"
    echo "fuzzing the $loader loader failed; the input that did it is in build-fuzz/" >&2
    exit 1
  fi
  echo "fuzz $loader: $(tail -n 1 "build-fuzz/fuzz_$loader.log")"
done

# ctest's count again, as the last line: "N passed, N failed".
total=$(sed -E 's/.* out of ([0-9]+)$/\1/' <<<"$summary")
failed=$(sed -E 's/.* ([0-9]+) tests failed.*/\1/' <<<"$summary")
echo "tests: $((total - failed)) passed, $failed failed"
