#!/usr/bin/env bash
# Checks how the shared library reaches its own symbols.
#
#   check_plt.sh <libTavrel.so>
#
# A call from the library to a function it defines itself must be a direct call. A PLT
# slot (a JUMP_SLOT relocation) naming such a function means the call goes through the
# PLT and may be interposed; a GOT slot naming one means a call or an address through the
# GOT, as -fno-plt compiles calls. Either is reported, by function.
#
# The exported tolerances are the opposite case: a caller whose executable holds a copy
# relocation of MK_RESABS writes that copy, so the library must read them through the GOT
# as well, which binding the data locally (-Bsymbolic) would drop.
#
# Each CPU names these relocations its own way, so the names are chosen by the ELF
# machine of the library. A GOT slot is a GLOB_DAT relocation, except on RISC-V, which
# has none: there a GOT slot is an R_RISCV_64 relocation whose place lies inside .got
# (elsewhere R_RISCV_64 also fills plain pointers in data). The library always has PLT
# slots (for operator new, say) and GOT slots (for the tolerances), so finding none of a
# kind means the names here are wrong for this CPU: that fails the check, so that it never
# passes without having looked. NM and READELF may name the tools (cross binutils).
set -euo pipefail
lib=$1
nm=${NM:-nm}
readelf=${READELF:-readelf}

machine=$("$readelf" -h "$lib" | sed -n 's/^ *Machine: *//p')
case $machine in
  *X86-64*) plt_type=R_X86_64_JUMP_SLOT got_type=R_X86_64_GLOB_DAT ;;
  AArch64) plt_type=R_AARCH64_JUMP_SLOT got_type=R_AARCH64_GLOB_DAT ;;
  *S/390*) plt_type=R_390_JMP_SLOT got_type=R_390_GLOB_DAT ;;
  RISC-V) plt_type=R_RISCV_JUMP_SLOT got_type=R_RISCV_64 ;;
  *) echo "check_plt.sh knows no relocation names for the machine '$machine'" >&2; exit 1 ;;
esac

# The functions the library defines: text, weak and indirect symbols.
defined=$("$nm" -D --defined-only "$lib" | awk '$2 ~ /^[TWi]$/ {print $3}' | sort -u)

# Symbol names of the relocations of one type, without version suffixes. With a section
# name, only those whose place lies inside that section.
relocations=$("$readelf" -r -W "$lib")
relocated() {
  local type=$1 section=${2:-} range=""
  if [ -n "$section" ]; then
    # "[Nr] Name Type Address Off Size ...": the section's start and end, in hex.
    range=$("$readelf" -S -W "$lib" | sed 's/^ *\[ *[0-9]*\] *//' |
      awk -v s="$section" '$1 == s {print $3, $5}')
    [ -n "$range" ] || return 0
  fi
  awk -v type="$type" -v range="$range" '
    function hex(s,   i, n, c) {
      n = 0; s = tolower(s)
      for (i = 1; i <= length(s); i++) { c = index("0123456789abcdef", substr(s, i, 1)); n = n * 16 + c - 1 }
      return n
    }
    BEGIN { if (range != "") { split(range, r, " "); lo = hex(r[1]); hi = lo + hex(r[2]) } }
    $3 == type && (range == "" || (hex($1) >= lo && hex($1) < hi)) { print $5 }
  ' <<<"$relocations" | sed 's/@.*//' | sort -u
}

through_plt_all=$(relocated "$plt_type")
if [ "$got_type" = R_RISCV_64 ]; then
  through_got_all=$(relocated "$got_type" .got)
else
  through_got_all=$(relocated "$got_type")
fi

status=0
if [ -z "$through_plt_all" ] || [ -z "$through_got_all" ]; then
  echo "No PLT slot ($plt_type) or no GOT slot ($got_type) in $lib ($machine):" \
    "the names of this check do not fit this CPU, so it cannot see what it looks for"
  status=1
fi

through_plt=$(comm -12 <(printf '%s\n' "$defined") <(printf '%s\n' "$through_plt_all"))
if [ -n "$through_plt" ]; then
  echo "Own functions called through the PLT ($plt_type):"
  printf '%s\n' "$through_plt" | c++filt | sed 's/^/  /'
  status=1
fi
through_got=$(comm -12 <(printf '%s\n' "$defined") <(printf '%s\n' "$through_got_all"))
if [ -n "$through_got" ]; then
  echo "Own functions reached through the GOT ($got_type):"
  printf '%s\n' "$through_got" | c++filt | sed 's/^/  /'
  status=1
fi
for global in MK_RESABS MK_RESNOR; do
  if ! grep -qx "$global" <<<"$through_got_all"; then
    echo "$global is not read through the GOT: a caller's copy of it would go unseen"
    status=1
  fi
done
[ $status -eq 0 ] && echo "$machine: $(wc -l <<<"$through_plt_all") PLT and" \
  "$(wc -l <<<"$through_got_all") GOT slots, none for an own function; tolerances through the GOT"
exit $status
