#!/usr/bin/env bash
# Builds the benchmarks in Release (out/bench), runs every benchmark program once, and
# prints two tables (scripts/bench-table.py): every workload at its largest N beside the
# fastest peer, then every benchmark: workload, implementation, N, ns per element (medians
# of the repetitions), the ratio to the fastest peer of the same workload and N, and the
# resident memory per item where a benchmark measures it.
#
#   scripts/bench.sh [--quick] [Google Benchmark flags...]
#
# A full run gives each benchmark 5 repetitions of at least 0.5 s each (Google Benchmark's
# default minimum time); it takes about ten minutes on a 15-core machine. --quick gives
# each 3 repetitions of at least 0.05 s, for a first look in about a minute: the same
# rows, with noisier medians. The flags go to every program after these, so they override
# them; for example --benchmark_filter=point_transform.
#
# While the programs run, standard error shows each benchmark as it finishes: how many are
# done of how many, the time since the first started, and an estimate of what is left
# (the average time per benchmark so far, times the number left). Installs Google
# Benchmark and the peers' packages (Eigen, Abseil) when they are missing. The raw results
# stay in out/bench/results/ (<program>.json, and <program>.log with the console output).
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/common.sh

build_dir=out/bench
results=$build_dir/results

repetitions=(--benchmark_repetitions=5)
if [ "${1:-}" = --quick ]; then
  shift
  repetitions=(--benchmark_repetitions=3 --benchmark_min_time=0.05)
fi
run_flags=("${repetitions[@]}" --benchmark_report_aggregates_only=true)

scripts/setup.sh libbenchmark-dev libeigen3-dev libabsl-dev

workflow bench >/dev/null

mapfile -t programs < <(grep . "$build_dir/bench/programs.txt")

# The benchmarks each program will run, under the caller's filter if there is one.
declare -A count_of
total=0
for program in "${programs[@]}"; do
  n=$("$program" --benchmark_list_tests=true "$@" | grep -c . || true)
  count_of[$program]=$n
  total=$((total + n))
done

if [ "$total" -eq 0 ]; then
  echo "no benchmark matches: $*" >&2
  exit 1
fi

clock() { printf '%d:%02d' $(($1 / 60)) $(($1 % 60)); }

# report_progress <benchmarks done before this program>: reads a program's console output
# and prints a line for each benchmark when its result (or its aggregates) appears. On a
# terminal the line is rewritten in place.
report_progress() {
  local done=$1 line name last="" elapsed left
  while IFS= read -r line; do
    name=${line%% *}
    name=${name%_mean}; name=${name%_median}; name=${name%_stddev}; name=${name%_cv}
    [ -n "$name" ] && [ -n "${listed[$name]:-}" ] && [ "$name" != "$last" ] || continue
    last=$name
    done=$((done + 1))
    elapsed=$((SECONDS - started))
    left="about $(clock $(((elapsed * (total - done) + done / 2) / done))) left"
    [ "$elapsed" -gt 0 ] || left="estimating what is left"
    printf '%s[%d/%d] %s elapsed, %s: %s%s' "$cr" "$done" "$total" "$(clock "$elapsed")" \
      "$left" "$name" "$nl" >&2
  done
}
if [ -t 2 ]; then cr=$'\r\e[K' nl=""; else cr="" nl=$'\n'; fi

rm -rf "$results"
mkdir -p "$results"
echo "=== ${#programs[@]} programs, $total benchmarks (${repetitions[*]})" >&2
started=$SECONDS
finished=0
for program in "${programs[@]}"; do
  name=$(basename "$program")
  [ "${count_of[$program]}" -gt 0 ] || continue
  printf '%s=== %s: %d benchmarks\n' "$cr" "$name" "${count_of[$program]}" >&2
  declare -A listed=()
  while IFS= read -r benchmark; do listed[$benchmark]=1; done \
    < <("$program" --benchmark_list_tests=true "$@")
  if ! "$program" "${run_flags[@]}" --benchmark_out="$results/$name.json" \
      --benchmark_out_format=json "$@" 2>&1 | tee "$results/$name.log" |
      report_progress "$finished"; then
    printf '%s' "$nl" >&2
    cat "$results/$name.log" >&2
    echo "$name failed" >&2
    exit 1
  fi
  unset listed
  finished=$((finished + count_of[$program]))
done
printf '%s=== %d benchmarks in %s\n\n' "$cr" "$total" "$(clock $((SECONDS - started)))" >&2

# The batch rows once more on the SSE2 path, the x86-64 baseline (rows tavrel_batch_sse2);
# none when the caller's filter leaves no benchmark of the program (an empty result file
# would stop the table).
for name in tavrel_transform_bench tavrel_box_bench; do
  n=$("$build_dir/bench/$name" --benchmark_list_tests=true --benchmark_filter=tavrel_batch \
    "$@" | grep -c . || true)
  [ "$n" -gt 0 ] || continue
  echo "=== $name, TAVREL_SIMD=sse2" >&2
  TAVREL_SIMD=sse2 "$build_dir/bench/$name" --benchmark_filter=tavrel_batch \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_out="$results/${name}_sse2.json" --benchmark_out_format=json "$@" \
    >"$results/${name}_sse2.log" 2>&1 || { cat "$results/${name}_sse2.log" >&2; exit 1; }
done

/usr/bin/python3 scripts/bench-table.py "$results"/*.json
