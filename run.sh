#!/usr/bin/env bash
# Sets up the machine, builds, and starts the game. Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
kelvora_setup
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(kelvora_jobs)" --target kelvora
exec ./build/kelvora "$@"
