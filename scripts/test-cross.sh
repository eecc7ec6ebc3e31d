#!/usr/bin/env bash
# Cross-builds the library and the whole test suite for Linux on other CPUs with Debian's
# cross compilers, and runs the suite under QEMU's user-mode emulation: every test program,
# the export and PLT checks, and the determinism test against the one golden file. Then
# checks that the library holds no fused multiply-add instruction. One tree per CPU, the
# presets of the same names (out/<cpu>): the library as released (-O2), the tests built
# with -O1 and run one program per CTest test, which keeps the step short.
#
#   scripts/test-cross.sh [cpu...]     cpu: aarch64, s390x (big-endian), riscv64
#                                      (default: aarch64 s390x)
#
# Installs the cross compilers, QEMU (qemu-user) and GoogleTest's sources when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

[ $# -gt 0 ] || set -- aarch64 s390x

declare -A triple=([aarch64]=aarch64-linux-gnu [s390x]=s390x-linux-gnu [riscv64]=riscv64-linux-gnu)
# Each CPU's fused multiply-add and -subtract instructions, as objdump names them: scalar
# and vector (aarch64 fmla/fmls; s390x the binary-floating-point and vector forms).
declare -A fused=(
  [aarch64]='^(fn?madd|fn?msub|fmla|fmls)$'
  [s390x]='^(m[as][de]br?|[vw]fn?m[as][sd]b|vfn?m[as])$'
  [riscv64]='^fn?m(add|sub)\.[sdhq]$'
)

packages=(qemu-user googletest)
for cpu in "$@"; do
  [ -n "${triple[$cpu]:-}" ] || { echo "usage: $0 [aarch64|s390x|riscv64]..." >&2; exit 2; }
  packages+=("g++-${triple[$cpu]//_/-}")
done
scripts/setup.sh "${packages[@]}"

for cpu in "$@"; do
  workflow "$cpu"
  library=$(find "out/$cpu" -maxdepth 1 -name 'libTavrel.so.*.*' | head -n 1)
  fused_count=$("${triple[$cpu]}-objdump" -d --no-show-raw-insn "$library" |
    awk -F'\t' 'NF >= 2 {split($2, m, " "); print m[1]}' | grep -cE "${fused[$cpu]}" || true)
  if [ "$fused_count" != 0 ]; then
    echo "$library holds $fused_count fused multiply-add instructions" >&2
    exit 1
  fi
  echo "$library: no fused multiply-add instruction"
done
