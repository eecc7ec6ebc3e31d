#!/usr/bin/env bash
# Builds and runs the whole suite with clang++ as the compiler: Release optimisation without
# NDEBUG (every assert checked), warnings as errors, the tests, examples and benchmarks. The
# export lists, the determinism golden file and every text expectation are the same as with
# GCC. Installs clang when it is missing. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=out/clang
jobs=$(nproc 2>/dev/null || echo 2)

scripts/setup.sh clang

echo "=== $build_dir (clang++)"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2" \
  -DTAVREL_WERROR=ON -DTAVREL_BUILD_TESTS=ON -DTAVREL_BUILD_EXAMPLES=ON \
  -DTAVREL_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build_dir" -j "$jobs"
(cd "$build_dir" && ctest --output-on-failure --no-tests=error -j "$jobs")
