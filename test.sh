#!/usr/bin/env bash
# Sets up the machine, builds everything, and runs every test with ctest.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
kelvora_setup
jobs=$(kelvora_jobs)

# Every source follows .clang-format (scripts/format.sh --fix rewrites those that do not).
scripts/format.sh

# The core again under AddressSanitizer and UndefinedBehaviorSanitizer.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELVORA_SANITIZE=ON -DKELVORA_UI=OFF \
  -DKELVORA_WERROR=ON >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

# libFuzzer on the hand analysis with elkontrol and on the human's finish check, 20 s each.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DKELVORA_FUZZ=ON -DKELVORA_UI=OFF -DKELVORA_WERROR=ON >/dev/null
cmake --build build-fuzz -j "$jobs" --target fuzzers
ctest --test-dir build-fuzz -L fuzz --output-on-failure -j "$jobs"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVORA_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
