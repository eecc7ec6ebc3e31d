#!/usr/bin/env bash
# Sets up what is missing, then builds and checks everything:
#   - the API reference (no Doxygen warning) and the source layout (.clang-format);
#   - the suite optimised with assertions on, then under AddressSanitizer and
#     UndefinedBehaviorSanitizer, halting on the first report;
#   - the exported interface against its baseline, and a library built with a caller's
#     contraction flags against the contraction table and the determinism test;
#   - the suite built with clang++;
#   - the suite as the Windows DLL, cross-built with MinGW-w64 and run under Wine, and the
#     DLL for the Microsoft ABI (clang-cl) with its checks under Wine;
#   - every fuzz harness for 30 seconds, ThreadSanitizer, and valgrind memcheck.
# Warnings are errors in every build. Exits non-zero at the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc 2>/dev/null || echo 2)
scripts/setup.sh
# A decimal-comma locale for the dump's locale test (which skips, saying so, without one).
scripts/setup-locale.sh de_DE.UTF-8

# The API reference (Doxygen, failing on any warning); installs Doxygen for the runs below.
scripts/test-docs.sh

# Layout of the C/C++ sources against .clang-format.
scripts/check-format.sh

run_suite() {
  local dir=$1; shift
  echo "=== $dir"
  cmake -S . -B "$dir" -G Ninja -DTAVREL_WERROR=ON -DTAVREL_BUILD_TESTS=ON \
    -DTAVREL_BUILD_EXAMPLES=ON -DTAVREL_BUILD_BENCHMARKS=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs")
}

# Release optimisation without NDEBUG, so that every assert is checked.
run_suite out/release -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2"

export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
run_suite out/asan -DCMAKE_BUILD_TYPE=Debug -DTAVREL_SANITIZE=ON
unset ASAN_OPTIONS UBSAN_OPTIONS

# The exported interface of libTavrel.so against the committed baseline (abidiff).
scripts/check-abi.sh

# The library built with a caller's contraction flags still fuses nothing.
scripts/test-contraction.sh

# The suite once more with clang++ as the compiler.
scripts/test-clang.sh

scripts/test-windows.sh

# Tavrel.dll for the Microsoft ABI (clang-cl), its exports, layouts, demo and determinism
# under Wine.
scripts/test-msvc.sh

# Fuzzing: every libFuzzer harness of tests/fuzz for 30 seconds, side by side.
scripts/fuzz.sh 30

# ThreadSanitizer: concurrent lookups in one shared table beside threads with own containers.
scripts/tsan.sh

# Valgrind memcheck over the release build's test programs (skipped without valgrind).
scripts/memcheck.sh out/release

echo "All test runs passed."
