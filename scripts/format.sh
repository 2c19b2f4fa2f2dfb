#!/usr/bin/env bash
# Formats every C++ source; with --check it only reports those that are not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(scripts/jobs.sh)
mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 -P "$jobs" -n 16 clang-format "${mode[@]}"
