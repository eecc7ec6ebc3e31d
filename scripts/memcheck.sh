#!/usr/bin/env bash
# Runs the whole Linux test suite under valgrind's memcheck: every test program once, with
# all its tests, and the fuzz harnesses over their seed corpora. Any invalid access, use of
# an uninitialised value, or definite or indirect leak fails the run (--error-exitcode).
# The programs that replace the global operator new (allocation failure) need
# --soname-synonyms=somalloc=nouserintercepts, so that valgrind leaves their operator new
# in place and watches the malloc underneath; it is passed to every program. Checks that
# are no program of ours (the export table, the install-and-consume package test) are left
# to ctest.
#
# Usage: scripts/memcheck.sh [build-dir]
#   build-dir  an existing build of the tests to reuse (the test command passes
#              out/release); without one, out/memcheck (the preset memcheck, -O1 -g) is
#              configured and built.
# Skips, saying so, when valgrind is not installed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

if ! command -v valgrind >/dev/null 2>&1; then
  echo "=== memcheck skipped: valgrind is not installed"
  exit 0
fi

build=${1:-}
if [ -z "$build" ]; then
  build=out/memcheck
  scripts/setup.sh
  workflow memcheck
fi
echo "=== $build under valgrind memcheck"

# One line per run, tab-separated: a test program and its arguments. GoogleTest programs
# run once with all their tests; other tests run as registered when their command is a
# program of the build.
mapfile -t runs < <(cd "$build" && ctest --show-only=json-v1 | /usr/bin/python3 -c '
import json, sys
seen = set()
for test in json.load(sys.stdin)["tests"]:
    command = test.get("command") or []
    if not command:
        continue
    if any(a.startswith("--gtest_filter=") for a in command[1:]):
        command = command[:1]
    try:
        with open(command[0], "rb") as f:
            if f.read(4) != b"\x7fELF":
                continue
    except OSError:
        continue
    line = "\t".join(command)
    if line not in seen:
        seen.add(line)
        print(line)
')
if [ ${#runs[@]} -eq 0 ]; then
  echo "no test programs found in $build" >&2
  exit 1
fi

logs="$build/memcheck"
rm -rf "$logs"
mkdir -p "$logs"
valgrind_flags=(--error-exitcode=99 --leak-check=full --show-leak-kinds=definite,indirect
  --errors-for-leak-kinds=definite,indirect --soname-synonyms=somalloc=nouserintercepts
  --num-callers=30 --quiet)

for k in "${!runs[@]}"; do
  IFS=$'\t' read -r -a command <<<"${runs[$k]}"
  log="$logs/$k-$(basename "${command[0]}").log"
  (
    status=0
    valgrind "${valgrind_flags[@]}" "${command[@]}" >"$log" 2>&1 || status=$?
    echo "$status" >"$log.status"
  ) &
  while [ "$(jobs -rp | wc -l)" -ge "$TAVREL_JOBS" ]; do wait -n || true; done
done
wait

failed=0
for log in "$logs"/*.log; do
  if [ "$(cat "$log.status")" != 0 ]; then
    echo "memcheck failed (exit status $(cat "$log.status")): $log" >&2
    tail -n 60 "$log" >&2
    failed=1
  fi
done
[ "$failed" -eq 0 ] || exit 1
echo "memcheck clean: ${#runs[@]} programs"
