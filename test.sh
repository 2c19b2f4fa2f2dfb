#!/usr/bin/env bash
# Builds what is out of date and runs every test. Arguments go to CTest, as in `./test.sh -R Audio`.
set -euo pipefail
cd "$(dirname "$0")"

jobs=$(scripts/jobs.sh)
scripts/build.sh release
ctest --preset release --parallel "$jobs" "$@"
