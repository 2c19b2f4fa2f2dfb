#!/usr/bin/env bash
# Builds what is out of date, measures the app and holds each figure against its target. It needs a quiet machine.
# Arguments go to Google Benchmark, as in `./bench.sh --benchmark_filter=song`.
set -euo pipefail
cd "$(dirname "$0")"

scripts/build.sh release sonarin_bench
build/release/sonarin_bench --benchmark_counters_tabular --benchmark_out=build/release/bench.json "$@" 2>build/release/bench.log
echo
jq -r -f bench/targets.jq build/release/bench.json
