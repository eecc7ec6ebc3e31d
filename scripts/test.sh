#!/usr/bin/env bash
# Sets up what is missing, then builds and checks everything:
#   - the API reference (no Doxygen warning) and the source layout (.clang-format);
#   - the suite optimised with assertions on, then under AddressSanitizer and
#     UndefinedBehaviorSanitizer, halting on the first report, then once more without any
#     SIMD code (the portable build that other CPUs run);
#   - the exported interface against its baseline, and a library built with a caller's
#     contraction flags against the contraction table and the determinism test;
#   - the suite built with clang++;
#   - the suite as the Windows DLL, cross-built with MinGW-w64 and run under Wine, and the
#     DLL for the Microsoft ABI (clang-cl) with its checks under Wine;
#   - the suite cross-built for Linux on aarch64 and s390x (big-endian), run under QEMU;
#   - every fuzz harness for 30 seconds, ThreadSanitizer, and valgrind memcheck.
# Each build tree is a preset of CMakePresets.json (out/<preset>). Warnings are errors in
# every build. TAVREL_JOBS sets how many jobs run at once (scripts/common.sh). Exits
# non-zero at the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

scripts/setup.sh
# A decimal-comma locale for the dump's locale test (which skips, saying so, without one).
scripts/setup-locale.sh de_DE.UTF-8

# The API reference (Doxygen, failing on any warning); installs Doxygen for the runs below.
scripts/test-docs.sh

# Layout of the C/C++ sources against .clang-format.
scripts/check-format.sh

workflow release   # Release optimisation without NDEBUG, so that every assert is checked
workflow asan
workflow portable  # TAVREL_PORTABLE: the plain C++ paths, which no x86-64 build runs otherwise

# The exported interface of libTavrel.so against the committed baseline (abidiff).
scripts/check-abi.sh

# The library built with a caller's contraction flags still fuses nothing.
scripts/test-contraction.sh

# The suite once more with clang++ as the compiler.
scripts/test-clang.sh

scripts/test-windows.sh

# Tavrel.dll for the Microsoft ABI (clang-cl), its exports, layouts, demo and determinism
# under Wine.
scripts/test-msvc.sh

# Other CPUs: the whole suite and the determinism test against the one golden file.
scripts/test-cross.sh aarch64 s390x

# Fuzzing: every libFuzzer harness of tests/fuzz for 30 seconds, side by side.
scripts/fuzz.sh 30

# ThreadSanitizer: concurrent lookups in one shared table beside threads with own containers.
scripts/tsan.sh

# Valgrind memcheck over the release build's test programs (skipped without valgrind).
scripts/memcheck.sh out/release

echo "All test runs passed."
