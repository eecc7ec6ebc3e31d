// Stand-in for the console program entry point of Microsoft's static start-up library
// (msvcrt.lib): sets up the arguments through ucrtbase.dll, runs the program's C++
// initialisers, calls main, runs the program's exit table and leaves through the runtime's
// exit, which flushes the streams.
// Test infrastructure of the MSVC-ABI build (scripts/test-msvc.sh), not part of the library.

#include "module.h"

#include <corecrt_startup.h>
#include <stdlib.h>

extern "C" int main(int argc, char** argv);

extern "C" int mainCRTStartup()
{
    _set_app_type(_crt_console_app);
    _configure_narrow_argv(_crt_argv_unexpanded_arguments);
    tavrel_module_start();
    const int status = main(*__p___argc(), *__p___argv());
    tavrel_module_end();
    exit(status);
}
