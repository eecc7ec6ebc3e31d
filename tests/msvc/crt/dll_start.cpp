// Stand-in for the DLL entry point of Microsoft's static start-up library (msvcrt.lib):
// runs the DLL's C++ initialisers before its DllMain sees the process attach, and its exit
// table after DllMain sees the process detach.
// Test infrastructure of the MSVC-ABI build (scripts/test-msvc.sh), not part of the library.

#include "module.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved);

extern "C" BOOL WINAPI _DllMainCRTStartup(HINSTANCE module, DWORD reason, LPVOID reserved)
{
    if (reason == DLL_PROCESS_ATTACH)
        tavrel_module_start();
    const BOOL ok = DllMain(module, reason, reserved);
    if (reason == DLL_PROCESS_DETACH)
        tavrel_module_end();
    return ok;
}
