#!/usr/bin/env bash
# Builds the benchmarks in Release (out/bench), runs every benchmark program once with
# repetitions, and prints one table: workload, implementation, N, ns per element (medians
# of the repetitions), the ratio to the fastest peer of the same workload and N, and the
# resident memory per item where a benchmark measures it.
#
#   scripts/bench.sh [Google Benchmark flags...]
#
# The flags go to every program after the defaults, so they override them; for example
# --benchmark_filter=point_transform or --benchmark_repetitions=1 for a quick look.
# Installs Google Benchmark and the peers' packages (Eigen, Abseil) when they are missing.
# The raw results stay in out/bench/results/*.json.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/common.sh

build_dir=out/bench
results=$build_dir/results

scripts/setup.sh libbenchmark-dev libeigen3-dev libabsl-dev

workflow bench >/dev/null

rm -rf "$results"
mkdir -p "$results"
while IFS= read -r program; do
  [ -n "$program" ] || continue
  name=$(basename "$program")
  echo "=== $name" >&2
  if ! "$program" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
      --benchmark_out="$results/$name.json" --benchmark_out_format=json "$@" \
      >"$results/$name.log" 2>&1; then
    cat "$results/$name.log" >&2
    echo "$name failed" >&2
    exit 1
  fi
done <"$build_dir/bench/programs.txt"

# The batch rows once more on the SSE2 path, the x86-64 baseline (rows tavrel_batch_sse2).
for name in tavrel_transform_bench tavrel_box_bench; do
  echo "=== $name, TAVREL_SIMD=sse2" >&2
  TAVREL_SIMD=sse2 "$build_dir/bench/$name" --benchmark_filter=tavrel_batch \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_out="$results/${name}_sse2.json" --benchmark_out_format=json "$@" \
    >"$results/${name}_sse2.log" 2>&1 || { cat "$results/${name}_sse2.log" >&2; exit 1; }
done

/usr/bin/python3 scripts/bench-table.py "$results"/*.json
