#!/usr/bin/env bash
# Checks how the shared library reaches its own symbols.
#
#   check_plt.sh <libTavrel.so>
#
# A call from the library to a function it defines itself must be a direct call. A PLT
# slot (a JUMP_SLOT relocation) naming such a function means the call goes through the
# PLT and may be interposed; a GLOB_DAT relocation naming one means a call or an address
# through the GOT, as -fno-plt compiles calls. Either is reported, by function.
#
# The exported tolerances are the opposite case: a caller whose executable holds a copy
# relocation of MK_RESABS writes that copy, so the library must read them through the GOT
# as well (a GLOB_DAT relocation), which binding the data locally (-Bsymbolic) would drop.
set -euo pipefail
lib=$1

# The functions the library defines: text, weak and indirect symbols.
defined=$(nm -D --defined-only "$lib" | awk '$2 ~ /^[TWi]$/ {print $3}' | sort -u)
# Symbol names of the relocations of each type, without version suffixes.
relocated() {
  readelf -r -W "$lib" | awk -v type="$1" '$3 ~ type {print $5}' | sed 's/@.*//' | sort -u
}

status=0
through_plt=$(comm -12 <(printf '%s\n' "$defined") <(relocated 'JUMP_SLOT$'))
if [ -n "$through_plt" ]; then
  echo "Own functions called through the PLT (JUMP_SLOT):"
  printf '%s\n' "$through_plt" | c++filt | sed 's/^/  /'
  status=1
fi
through_got=$(comm -12 <(printf '%s\n' "$defined") <(relocated 'GLOB_DAT$'))
if [ -n "$through_got" ]; then
  echo "Own functions reached through the GOT (GLOB_DAT):"
  printf '%s\n' "$through_got" | c++filt | sed 's/^/  /'
  status=1
fi
for global in MK_RESABS MK_RESNOR; do
  if ! relocated 'GLOB_DAT$' | grep -qx "$global"; then
    echo "$global is not read through the GOT: a caller's copy of it would go unseen"
    status=1
  fi
done
[ $status -eq 0 ] && echo "no own function through the PLT or the GOT; tolerances through the GOT"
exit $status
