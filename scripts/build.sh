#!/usr/bin/env bash
# Usage: build.sh PRESET [TARGET...]. Installs missing packages and builds what is out of date.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
scripts/configure.sh "$preset"
cmake --build --preset "$preset" --target "${@:-all}" >&2
