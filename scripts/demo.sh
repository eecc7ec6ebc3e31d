#!/usr/bin/env bash
# Sets up what is missing, builds the library and its demo (out/demo), and runs the demo.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

scripts/setup.sh
workflow demo
out/demo/examples/tavrel_demo
