// The start and end of a module, shared by the DLL and the program entry points of the
// start-up stand-ins (see module.cpp).
// Test infrastructure of the MSVC-ABI build (scripts/test-msvc.sh), not part of the library.
#ifndef TAVREL_MSVC_CRT_MODULE_H
#define TAVREL_MSVC_CRT_MODULE_H

// Runs the module's C++ initialisers.
void tavrel_module_start();
// Runs the module's exit table, last registered first.
void tavrel_module_end();

#endif  // TAVREL_MSVC_CRT_MODULE_H
