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

source scripts/wine-prefix.sh
wine_start

# Now and then (once in more than a hundred runs of the suite here) a Wine process dies
# while starting, within milliseconds, before the program's main has printed anything. So
# the test preset gives a failed test a second try; a fault of the library fails both.
# (The Linux runs give no second try.)
workflow windows
