#!/usr/bin/env bash
# Cross-builds Tavrel.dll and the whole test suite for Windows x64 with MinGW-w64, and runs
# the suite under Wine. Installs the Debian packages it needs when they are missing.
#
# Wine gets a prefix of its own in a fresh temporary folder, started once before the
# tests (building a prefix takes several seconds) and kept running through them; on exit
# its server is stopped and the folder removed. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/common.sh

scripts/setup.sh g++-mingw-w64-x86-64-posix wine64 googletest

# Debian's wine64 keeps its loader and server off the PATH, in /usr/lib/wine. The toolchain
# file (cmake/mingw-w64-x86_64.cmake) finds the loader the same way.
find_tool() {
  local name
  for name in "$@"; do
    if command -v "$name" >/dev/null 2>&1; then command -v "$name"; return; fi
    if [ -x "/usr/lib/wine/$name" ]; then echo "/usr/lib/wine/$name"; return; fi
  done
  echo "none of $* found" >&2
  return 1
}
wine=$(find_tool wine64 wine)
wineserver=$(find_tool wineserver64 wineserver)

export WINEPREFIX
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/tavrel-wine.XXXXXX")
cleanup() {
  "$wineserver" -k >/dev/null 2>&1 || true
  "$wineserver" -w >/dev/null 2>&1 || true
  rm -rf "$WINEPREFIX"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

export WINEARCH=win64
export WINEDEBUG=-all
# No Mono or Gecko: nothing here needs them, and asking for them would stall the start.
export WINEDLLOVERRIDES="mscoree,mshtml="

# Start the prefix's server for the whole run and build the prefix now, once, so that the
# test programs, started side by side, neither race to create it nor each pay for a start.
"$wineserver" -p
if ! "$wine" wineboot --init >"$WINEPREFIX/boot.log" 2>&1; then
  cat "$WINEPREFIX/boot.log" >&2
  exit 1
fi

# Now and then (once in more than a hundred runs of the suite here) a Wine process dies
# while starting, within milliseconds, before the program's main has printed anything. So
# the test preset gives a failed test a second try; a fault of the library fails both.
# (The Linux runs give no second try.)
workflow windows
