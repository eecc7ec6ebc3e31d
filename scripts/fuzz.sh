#!/usr/bin/env bash
# Builds the libFuzzer harnesses of tests/fuzz with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer (out/fuzz, the preset fuzz), then runs every harness side by
# side for the given number of seconds each (default 60). A harness starts from its
# committed seeds (tests/fuzz/corpus/<name>, only read) and from what earlier runs kept
# (out/fuzz-run/corpus/<name>, where the inputs it finds go). Prints per harness the
# executions, the corpus size, the coverage edges and the findings. A finding (a failed
# check, a crash, a sanitizer report, a leak, a timeout, running out of memory) fails the
# run and names its reproducer; running the harness on that file shows it again, and with
# TAVREL_FUZZ_TRACE=1 in the environment the harness prints every operation it makes.
#
# Usage: scripts/fuzz.sh [seconds] [--coverage]
#   --coverage  afterwards replays each harness's corpus through a build with clang's
#               source-based coverage (out/fuzz-coverage) and prints the line coverage of
#               the library files the harness drives.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=60
coverage=0
for arg in "$@"; do
  case "$arg" in
    --coverage) coverage=1 ;;
    *[!0-9]* | "") echo "usage: scripts/fuzz.sh [seconds] [--coverage]" >&2; exit 2 ;;
    *) seconds=$arg ;;
  esac
done

source scripts/common.sh
scripts/setup.sh clang-14 libclang-rt-14-dev llvm-14

build=out/fuzz
run=out/fuzz-run
harnesses=()
for dir in tests/fuzz/corpus/*/; do harnesses+=("$(basename "$dir")"); done

# The library files each harness drives, for the coverage report.
declare -A drives=(
  [hashtable]="src/container/hashtable.cpp src/container/hashtable_probe_ops.h src/container/hashtable_access_ops.h"
  [list]="src/container/list.cpp"
  [tokenizer]="src/util/tokenizer.cpp"
  [interval]="src/box/interval.cpp"
  [box]="src/box/box.cpp src/box/box_algorithms.cpp"
  [par_box]="src/box/par_box.cpp"
)

workflow fuzz >/dev/null

# Leaks are findings too; the smaller quarantine keeps six harnesses side by side modest.
export ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=64:malloc_context_size=20
export UBSAN_OPTIONS=print_stacktrace=1
rm -rf "$run/findings" "$run/logs"
mkdir -p "$run/logs"
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
echo "=== running ${#harnesses[@]} harnesses side by side, ${seconds} s each"
for h in "${harnesses[@]}"; do
  mkdir -p "$run/corpus/$h" "$run/findings/$h"
  "$build/tests/fuzz/tavrel_fuzz_$h" -max_total_time="$seconds" -max_len=4096 -timeout=20 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$run/findings/$h/" \
    "$run/corpus/$h" "tests/fuzz/corpus/$h" >"$run/logs/$h.log" 2>&1 &
  pids+=($!)
done

failed=0
declare -A status
for k in "${!harnesses[@]}"; do
  if wait "${pids[$k]}"; then status[${harnesses[$k]}]=0; else status[${harnesses[$k]}]=$?; fi
done
pids=()

printf '%-10s %8s %12s %8s %6s  %s\n' harness seconds executions corpus edges findings
for h in "${harnesses[@]}"; do
  log="$run/logs/$h.log"
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  last=$(grep -E '^#[0-9]+' "$log" | tail -n 1 || true)
  corp=$(sed -n 's/.* corp: \([0-9]*\)\/.*/\1/p' <<<"$last")
  edges=$(sed -n 's/.* cov: \([0-9]*\) .*/\1/p' <<<"$last")
  mapfile -t found < <(find "$run/findings/$h" -type f \( -name 'crash-*' -o -name 'leak-*' \
    -o -name 'timeout-*' -o -name 'oom-*' \) | sort)
  if [ "${status[$h]}" -ne 0 ] && [ ${#found[@]} -eq 0 ]; then found=("(exit status ${status[$h]}, see $log)"); fi
  printf '%-10s %8s %12s %8s %6s  %s\n' "$h" "$seconds" "${execs:-?}" "${corp:-?}" "${edges:-?}" "${#found[@]}"
  for f in "${found[@]}"; do
    echo "  finding: $f"
    echo "    reproduce: $build/tests/fuzz/tavrel_fuzz_$h $f   (log: $log)"
    failed=1
  done
done

if [ "$coverage" -eq 1 ]; then
  cov=out/fuzz-coverage
  workflow fuzz-coverage >/dev/null
  echo "=== $cov: line coverage of the final corpus"
  rm -rf "$cov/profiles"
  mkdir -p "$cov/profiles"
  for h in "${harnesses[@]}"; do
    LLVM_PROFILE_FILE="$cov/profiles/$h-%p.profraw" "$cov/tests/fuzz/tavrel_fuzz_$h" -runs=0 \
      "$run/corpus/$h" "tests/fuzz/corpus/$h" >"$cov/profiles/$h.log" 2>&1
    llvm-profdata-14 merge -sparse "$cov/profiles/$h"-*.profraw -o "$cov/profiles/$h.profdata"
    # shellcheck disable=SC2086 # the file list is meant to split
    llvm-cov-14 report "$cov/tests/fuzz/tavrel_fuzz_$h" -object "$cov/libTavrel.so" \
      -instr-profile="$cov/profiles/$h.profdata" ${drives[$h]:-} 2>/dev/null \
      | awk -v h="$h" -v root="$PWD/" '$1 ~ /\.(cpp|h)$/ { f = $1; sub(root, "", f);
          printf "%-10s %-32s lines %5s of %5s covered (%s)\n", h, f, $8 - $9, $8, $10 }'
  done
fi

if [ "$failed" -ne 0 ]; then
  echo "fuzzing found faults" >&2
  exit 1
fi
echo "fuzzing found nothing"
