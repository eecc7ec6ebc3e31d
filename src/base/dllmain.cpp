// The loader's notifications to Tavrel.dll.
//
// Every notification succeeds. On process attach the C runtime's start-up code, which
// calls this function, has already run the library's dynamic initialisers (the load-time
// copies of MK_RESABS and the predefined unit vectors), so they are in place
// before LoadLibrary returns or the process's main starts. The library keeps no
// per-thread state, so it asks the loader to send it no thread attach and detach
// notifications. Nothing is done on process detach.
//
// The loader refuses that request for a module with a TLS directory, and the MinGW-w64 C
// runtime gives every DLL one (its start-up code handles thread attach itself). Built with
// MinGW, the call therefore fails with ERROR_MOD_NOT_FOUND and the thread notifications
// keep coming; they are answered with success and nothing else, so the only cost is the
// call. Its result is not checked: there is nothing better to do on failure.

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID /*reserved*/)
{
    if (reason == DLL_PROCESS_ATTACH) {
        DisableThreadLibraryCalls(module);
    }
    return TRUE;
}
