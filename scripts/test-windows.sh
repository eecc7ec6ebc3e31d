#!/usr/bin/env bash
# Cross-builds Tavrel.dll and the whole test suite for Windows x64 with MinGW-w64, and runs
# the suite under Wine. Installs the Debian packages it needs when they are missing.
#
# Wine gets a prefix of its own in a fresh temporary folder (scripts/wine-prefix.sh).
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=out/windows
jobs=$(nproc 2>/dev/null || echo 2)

scripts/setup.sh g++-mingw-w64-x86-64-posix wine64 googletest

source scripts/wine-prefix.sh

echo "=== $build_dir (MinGW-w64, tests under $wine)"
cmake -S . -B "$build_dir" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$wine" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2" \
  -DTAVREL_WERROR=ON -DTAVREL_BUILD_TESTS=ON -DTAVREL_BUILD_EXAMPLES=ON \
  -DTAVREL_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build_dir" -j "$jobs"

wine_start

# Now and then (once in more than a hundred runs of the suite here) a Wine process dies
# while starting, within milliseconds, before the program's main has printed anything. So a
# failed test gets a second try; a fault of the library fails both. (The Linux runs give
# no second try.)
(cd "$build_dir" && ctest --output-on-failure --no-tests=error --repeat until-pass:2 -j "$jobs")
