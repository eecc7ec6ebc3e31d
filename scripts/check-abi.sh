#!/usr/bin/env bash
# Compares the binary interface of libTavrel.so with the committed baseline
# tests/abi/libTavrel.abi and fails, printing abidiff's report, on any difference: a
# function, variable or type removed or changed, and one added too, until the baseline is
# refreshed on purpose (scripts/update-abi.sh; the README says when SOVERSION must rise).
#
#   scripts/check-abi.sh            compare with the baseline
#   scripts/check-abi.sh --update   write the baseline from the library as it is now
#
# abidw reads the types from the debug information, so the library is built for this in
# out/abi (the preset abi), optimised and with -g, source paths recorded relative to the
# tree: the baseline does not depend on where the tree lies. Only the library is built; it takes seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

baseline=tests/abi/libTavrel.abi
build_dir=out/abi

update=0
case ${1:-} in
  --update) update=1 ;;
  "") ;;
  *) echo "usage: $0 [--update]" >&2; exit 2 ;;
esac

scripts/setup.sh abigail-tools >&2

workflow abi

# The interface as the public headers declare it: types that only the library's own
# sources define stay declarations, and nothing names a path or the compiler's folder.
current="$build_dir/libTavrel.abi"
abidw --no-corpus-path --no-comp-dir-path --no-show-locs --type-id-style hash \
  --headers-dir include/tavrel --headers-dir "$build_dir/include/tavrel" --drop-private-types \
  --out-file "$current" "$build_dir/libTavrel.so"

if [ "$update" -eq 1 ]; then
  cp "$current" "$baseline"
  echo "Wrote $baseline. Commit it with the change of the interface it records."
  exit 0
fi

if [ ! -f "$baseline" ]; then
  echo "No baseline $baseline: write one with scripts/update-abi.sh" >&2
  exit 1
fi

# abidiff exits non-zero for any change it reports, additions included; --harmless also
# reports (and counts) what it keeps quiet about otherwise, such as a new enumerator. The
# report names each changed type once (leaf changes), not every function that uses it.
rc=0
report=$(abidiff --harmless --leaf-changes-only --no-show-locs "$baseline" "$current") || rc=$?
if [ $((rc & 3)) -ne 0 ]; then
  echo "$report"
  echo "abidiff could not compare $baseline with $current (exit status $rc)." >&2
  exit 1
fi
if [ "$rc" -ne 0 ]; then
  echo "$report"
  echo
  echo "The interface of libTavrel.so differs from $baseline (abidiff exit status $rc)."
  echo "Added functions and variables alone are compatible: refresh the baseline. Anything"
  echo "else (a function or variable removed or changed, a type changed) breaks callers built"
  echo "against the released library: undo it, or raise SOVERSION in CMakeLists.txt with it."
  echo "To accept the change: bash scripts/update-abi.sh, and commit the baseline with it."
  exit 1
fi
echo "Interface of libTavrel.so unchanged from $baseline."
