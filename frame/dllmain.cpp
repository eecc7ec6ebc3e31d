// The loader's notifications to Tavrel.dll.
//
// Every notification succeeds. On process attach the C runtime's start-up code, which
// calls this function, has already run the dynamic initialisers of globals.cpp (the
// load-time copies of MK_RESABS and the predefined unit vectors), so they are in place
// before LoadLibrary returns or the process's main starts. The library keeps no
// per-thread state, so it asks the loader to send it no thread attach and detach
// notifications at all. Nothing is done on process detach.

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID /*reserved*/)
{
    if (reason == DLL_PROCESS_ATTACH) {
        DisableThreadLibraryCalls(module);
    }
    return TRUE;
}
