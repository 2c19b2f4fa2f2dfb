#!/usr/bin/env bash
# Builds what is out of date and runs the app. `./run.sh --help` lists the options.
set -euo pipefail
root=$(dirname "$0")

"$root/scripts/build.sh" release sonarin_program
exec "$root/build/release/sonarin" "$@"
