#!/usr/bin/env bash
# Usage: configure.sh PRESET. Installs missing packages and configures the build folder unless that is done.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh
[[ -f build/$1/build.ninja ]] || cmake --preset "$1" >&2
