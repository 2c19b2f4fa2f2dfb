#!/usr/bin/env bash
# Runs clang-tidy on the app and the content tool, as the release build compiles them. Configures that build first
# when it is not, for its list of compile commands; nothing needs to be built.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(scripts/jobs.sh)
scripts/configure.sh release
find src tools -name '*.cpp' -print0 |
    xargs -0 -P "$jobs" -n 4 clang-tidy-16 -p build/release --quiet --extra-arg=-Wno-unknown-warning-option 2>&1 |
    { grep -v '^[0-9]* warnings\? generated\.$' || true; }
