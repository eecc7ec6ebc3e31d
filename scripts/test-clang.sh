#!/usr/bin/env bash
# Builds and runs the whole suite with clang++ as the compiler (the `clang` preset): Release
# optimisation without NDEBUG (every assert checked), warnings as errors, the tests,
# examples and benchmarks. The export lists, the determinism golden file and every text
# expectation are the same as with GCC. Installs clang when it is missing. Exits non-zero
# on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

scripts/setup.sh clang

workflow clang
