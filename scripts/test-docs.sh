#!/usr/bin/env bash
# Builds the API reference with Doxygen, which fails on any warning (an undocumented public
# name included), with the figures drawn afresh. Installs Doxygen and Graphviz
# when they are missing, so that the test runs after it also check the committed figures
# (docs.figures). Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=out/docs
jobs=$(nproc 2>/dev/null || echo 2)

scripts/setup.sh doxygen graphviz

echo "=== $build_dir (API reference)"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVREL_WERROR=ON \
  -DTAVREL_BUILD_DOCS=ON -DTAVREL_BUILD_TESTS=OFF -DTAVREL_BUILD_BENCHMARKS=OFF \
  -DTAVREL_BUILD_EXAMPLES=OFF --no-warn-unused-cli >/dev/null
cmake --build "$build_dir" -j "$jobs" --target docs
