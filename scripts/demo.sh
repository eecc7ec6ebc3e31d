#!/usr/bin/env bash
# Sets up what is missing, builds the library and its demo, and runs the demo.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B out/demo -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTAVREL_BUILD_TESTS=OFF -DTAVREL_BUILD_BENCHMARKS=OFF -DTAVREL_BUILD_EXAMPLES=ON >/dev/null
cmake --build out/demo --target tavrel_demo
out/demo/examples/tavrel_demo
