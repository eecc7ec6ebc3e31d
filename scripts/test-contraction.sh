#!/usr/bin/env bash
# Builds the library once more as a caller bent on contraction would ask for it,
#   CMAKE_CXX_FLAGS="-O3 -march=x86-64-v3 -ffp-contract=fast",
# and shows that its own flags win: the contraction table and the determinism test must
# pass against that build, and the library must hold no fused multiply-add instruction.
# The determinism program itself is compiled with contraction on as well, as a caller
# would be, while the table computes its expected values under the library's rules.
# Skipped, with a message, on a CPU without FMA and AVX2 (x86-64-v3 programs would not
# run). Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/common.sh

build_dir=out/contraction

if ! grep -qw fma /proc/cpuinfo 2>/dev/null || ! grep -qw avx2 /proc/cpuinfo 2>/dev/null; then
  echo "=== $build_dir skipped: this CPU lacks FMA or AVX2, so x86-64-v3 programs cannot run here"
  exit 0
fi

workflow contraction

# Every fused multiply-add or -subtract of x86 starts with vfmadd, vfmsub, vfnmadd or vfnmsub.
library=$(find "$build_dir" -maxdepth 1 -name 'libTavrel.so.*.*' | head -n 1)
fused=$(objdump -d --no-show-raw-insn "$library" | grep -cE '\svf(n)?m(add|sub)' || true)
if [ "$fused" != 0 ]; then
  echo "$library holds $fused fused multiply-add instructions" >&2
  exit 1
fi
echo "$library: no fused multiply-add instruction"
