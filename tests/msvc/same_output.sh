#!/usr/bin/env sh
#   same_output.sh <program> <command...>
# Runs <program> and then <command...>, and fails, showing the difference, unless both
# print the same text. Line ends are
# compared without carriage returns: a Windows program's standard output is in text mode.
set -eu
first=$1
shift
a=$(mktemp)
b=$(mktemp)
trap 'rm -f "$a" "$b"' EXIT
"$first" >"$a"
"$@" | tr -d '\r' >"$b"
if ! diff -u "$a" "$b"; then
  echo "the outputs differ (- $first, + $*)" >&2
  exit 1
fi
echo "same output ($(wc -l <"$a") lines)"
