#!/usr/bin/env bash
# Writes a new golden file for the determinism test, tests/determinism/golden.inc, from a
# release build of the library on this machine.
#
# This is a deliberate step, for a change that is meant to change results (a new
# workload family, a corrected algorithm): the determinism test then fails on every
# platform until the new file is committed. Review the diff of golden.inc with the change
# that caused it: the F lines name the families whose results moved.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

build_dir=out/determinism-golden
workflow determinism-golden
"$build_dir/tests/determinism/tavrel_determinism" --write tests/determinism/golden.inc
git --no-pager diff --stat -- tests/determinism/golden.inc || true
