// Wine's <winnt.h>, usable by clang-cl: without Microsoft's compiler it defines
// InterlockedCompareExchange128 inline under the name of the compiler's builtin
// _InterlockedCompareExchange128, which clang rejects. The inline definition is given
// another name here; the builtin stays available under its own.
// Test infrastructure of the MSVC-ABI build (scripts/test-msvc.sh), not part of the library.
#ifndef TAVREL_MSVC_WINNT_H
#define TAVREL_MSVC_WINNT_H

#define _InterlockedCompareExchange128 tavrel_wine_InterlockedCompareExchange128
#include_next <winnt.h>
#undef _InterlockedCompareExchange128
#undef InterlockedCompareExchange128
#define InterlockedCompareExchange128 _InterlockedCompareExchange128

#endif  // TAVREL_MSVC_WINNT_H
