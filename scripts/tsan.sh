#!/usr/bin/env bash
# Builds the library and the concurrency test (tests/thread) with ThreadSanitizer (GCC,
# out/tsan) and runs the test: concurrent lookups in one shared table beside threads that
# own their containers. Any report of a data race fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

scripts/setup.sh
workflow tsan
