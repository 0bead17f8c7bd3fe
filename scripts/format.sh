#!/usr/bin/env bash
# Checks that every C++ source follows .clang-format; with --fix, rewrites those that do not.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -d '' sources < <(find table flow computer rack scoring settings ui sim bench fuzz tests \
  -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${sources[@]}"
else
  clang-format --dry-run --Werror "${sources[@]}"
fi
