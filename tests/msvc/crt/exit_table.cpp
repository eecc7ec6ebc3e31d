// Stand-in for the module-local atexit of Microsoft's static start-up library (msvcrt.lib):
// the compiler registers each static object's destructor with atexit, and each module runs
// its own when it ends (a DLL at its process detach, a program before exit). Apart from
// module.cpp because the runtime's <stdlib.h> declares atexit as an import.
// Test infrastructure of the MSVC-ABI build (scripts/test-msvc.sh), not part of the library.

#include "module.h"

typedef void(__cdecl* ExitFunction)();

namespace {

constexpr int kExitSlots = 256;
ExitFunction exit_table[kExitSlots];
int exit_count = 0;

}  // namespace

extern "C" int __cdecl atexit(ExitFunction f)
{
    if (exit_count == kExitSlots)
        return -1;
    exit_table[exit_count++] = f;
    return 0;
}

void tavrel_module_end()
{
    while (exit_count > 0) exit_table[--exit_count]();
}
