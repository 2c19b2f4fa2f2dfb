#!/usr/bin/env bash
# Usage: build.sh PRESET [TARGET...]. Installs missing packages and builds what is out of date.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
# Unless SONARIN_JOBS is set, the build runs as many jobs as Ninja or CMAKE_BUILD_PARALLEL_LEVEL chooses.
parallel=()
[[ -z ${SONARIN_JOBS:-} ]] || parallel=(--parallel "$(scripts/jobs.sh)")
scripts/configure.sh "$preset"
cmake --build --preset "$preset" "${parallel[@]}" --target "${@:-all}" >&2
