#!/usr/bin/env bash
# Builds the library and the concurrency test (tests/thread) with ThreadSanitizer (GCC,
# out/tsan) and runs the test: concurrent lookups in one shared table beside threads that
# own their containers. Any report of a data race fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc 2>/dev/null || echo 2)
scripts/setup.sh

build=out/tsan
echo "=== $build (ThreadSanitizer)"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -g" \
  -DCMAKE_CXX_FLAGS=-fsanitize=thread -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread \
  -DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=thread -DTAVREL_WERROR=ON -DTAVREL_BUILD_TESTS=ON \
  -DTAVREL_BUILD_EXAMPLES=OFF -DTAVREL_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target tavrel_thread_tests
TSAN_OPTIONS="halt_on_error=1:exitcode=66:second_deadlock_stack=1" \
  "$build/tests/thread/tavrel_thread_tests"
