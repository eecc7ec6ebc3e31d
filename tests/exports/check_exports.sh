#!/usr/bin/env bash
# Checks the library's export table against the lists in this folder.
#
#   check_exports.sh <library> <folder with *.syms> [nm|objdump]
#
# Each *.syms file lists exported symbols, one per line, demangled as c++filt prints them
# (`MKVector::len() const`, `MK_RESABS`); blank lines and lines starting with # are
# ignored. Every listed symbol must be exported, and every exported symbol must be listed,
# so that neither a lost export nor a leaked internal helper goes unnoticed.
set -euo pipefail
lib=$1
dir=$2
tool=${3:-nm}

case $tool in
  nm)
    exported=$(nm -D --defined-only "$lib" | awk '{print $3}' | c++filt | sort -u) ;;
  objdump)
    # The export name table of a PE file: "[ordinal] name" lines after its heading.
    exported=$("${OBJDUMP:-x86_64-w64-mingw32-objdump}" -p "$lib" |
      awk '/\[Ordinal\/Name Pointer\] Table/ {on = 1; next} on && NF == 0 {on = 0} on {print $NF}' |
      c++filt | sort -u) ;;
  *) echo "unknown tool $tool" >&2; exit 2 ;;
esac

expected=$(cat "$dir"/*.syms | sed -e 's/[[:space:]]*$//' | grep -v -e '^#' -e '^$' | sort -u)

missing=$(comm -13 <(printf '%s\n' "$exported") <(printf '%s\n' "$expected"))
extra=$(comm -23 <(printf '%s\n' "$exported") <(printf '%s\n' "$expected"))
# Symbols the toolchain itself adds: the ELF section markers, and AddressSanitizer's
# one-definition-rule indicators beside each exported global.
extra=$(printf '%s\n' "$extra" | grep -v -E '^(_init|_fini|_edata|_end|__bss_start|__odr_asan\..*)$' || true)

status=0
if [ -n "$missing" ]; then
  echo "Listed but not exported:"; printf '%s\n' "$missing" | sed 's/^/  /'; status=1
fi
if [ -n "$extra" ]; then
  echo "Exported but not listed (an internal leaking out, or a list to update):"
  printf '%s\n' "$extra" | sed 's/^/  /'; status=1
fi
[ $status -eq 0 ] && echo "$(printf '%s\n' "$expected" | wc -l) exports as listed"
exit $status
