#!/usr/bin/env bash
# Checks the library's export table against the lists in this folder.
#
#   check_exports.sh <library> <folder with *.syms> [nm|objdump|decorated]
#
# Each *.syms file lists exported symbols, one per line, demangled as c++filt prints them
# (`MKVector::len() const`, `MK_RESABS`); blank lines and lines starting with # are
# ignored. Every listed symbol must be exported, and every exported symbol must be listed,
# so that neither a lost export nor a leaked internal helper goes unnoticed.
#
# The same lists serve the Linux shared object (nm), built with GCC or clang, and the
# MinGW-w64 DLL (objdump): the DLL exports exactly what the .so does, up to how a few C
# types are spelled (see the objdump mode). Inline members are where they could part: on
# Linux -fvisibility-inlines-hidden keeps them out of the .so unless the library keeps an
# exported copy of one on purpose (such a member carries the export attribute itself, which
# clang, unlike GCC, needs for it: see list.h), and a MinGW dllexport class exports the members that it
# declares plainly and the header defines inline (the pattern of those deliberate copies),
# never the ones defined in the class body. A member that appears in one table only is
# reported like any other difference. The marker, having C linkage, appears by its plain
# name in both. MinGW adds no exports of its own, so nothing is filtered in that mode.
#
# The decorated mode reads the export table of an MSVC-ABI DLL (llvm-readobj, or $READOBJ)
# against lists of the names as MSVC decorates them (tests/msvc/exports), compared as they
# are: that decoration, not a demangled spelling, is what callers link against.
set -euo pipefail
lib=$1
dir=$2
tool=${3:-nm}

case $tool in
  nm)
    exported=$("${NM:-nm}" -D --defined-only "$lib" | awk '{print $3}' | c++filt | sort -u) ;;
  objdump)
    # The export name table of a PE file: "[ordinal] name" lines after its heading.
    # The lists spell C library types as they are on Linux (LP64, glibc). On 64-bit
    # Windows (LLP64, MinGW) std::size_t is unsigned long long instead of unsigned long,
    # and std::FILE is _iobuf instead of _IO_FILE. The interface names neither long nor
    # long long directly, only such typedefs, so the Windows spellings are mapped back.
    exported=$("${OBJDUMP:-x86_64-w64-mingw32-objdump}" -p "$lib" |
      awk '/\[Ordinal\/Name Pointer\] Table/ {on = 1; next} on && NF == 0 {on = 0} on {print $NF}' |
      c++filt | sed -e 's/\blong long\b/long/g' -e 's/\b_iobuf\b/_IO_FILE/g' | sort -u) ;;
  decorated)
    exported=$("${READOBJ:-llvm-readobj}" --coff-exports "$lib" | sed -n 's/^ *Name: \(..*\)$/\1/p' | sort -u) ;;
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
