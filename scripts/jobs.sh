#!/usr/bin/env bash
# Prints how many jobs the scripts run at once: SONARIN_JOBS, or one for each core when it is not set.
set -euo pipefail

jobs=${SONARIN_JOBS:-$(nproc)}
if [[ ! $jobs =~ ^[1-9][0-9]*$ ]]; then
    echo "SONARIN_JOBS must be a number of jobs above 0, not '$jobs'" >&2
    exit 1
fi
echo "$jobs"
