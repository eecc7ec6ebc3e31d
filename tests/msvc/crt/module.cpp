// Stand-in for the part of Microsoft's static start-up library (msvcrt.lib) that every
// module, DLL or program, carries a copy of: the table of the module's C++ initialisers
// (its exit table is in exit_table.cpp), the floating-point marker, the stack-protector
// cookie (/GS) and the vftable of type_info. Microsoft's tools supply these with the
// compiler; on this machine the MSVC-ABI build has only Wine's DLLs and their import
// libraries, which hold none of them. Kept to what Tavrel.dll and the MSVC-ABI test
// programs use.
// Test infrastructure of the MSVC-ABI build (scripts/test-msvc.sh), not part of the library.

#include "module.h"

#include <intrin.h>
#include <stdint.h>

// The runtime DLLs every module imports, as Microsoft's msvcrt.lib names them. The C++
// runtime first: Wine's ucrtbase.dll exports some of its functions as well.
#pragma comment(lib, "vcruntime.lib")
#pragma comment(lib, "ucrt.lib")
#pragma comment(lib, "kernel32.lib")

typedef void(__cdecl* InitFunction)();

// The compiler puts a pointer to each initialiser of dynamic storage into .CRT$XCU; the
// linker sorts the .CRT$XC* sections by name, so these two bracket all of them.
#pragma section(".CRT$XCA", read)
#pragma section(".CRT$XCZ", read)
__declspec(allocate(".CRT$XCA")) const InitFunction tavrel_init_first = nullptr;
__declspec(allocate(".CRT$XCZ")) const InitFunction tavrel_init_last = nullptr;

extern "C" {

// Marks a module that uses floating point; the linker requires it to be defined.
int _fltused = 0;

// A fixed cookie: these test programs need the check, not the secrecy that a cookie seeded
// at start-up adds (seeding it would take a function built without the check).
uintptr_t __security_cookie = 0x00002b992ddfa232u;

void __cdecl __security_check_cookie(uintptr_t cookie)
{
    if (cookie != __security_cookie)
        __fastfail(2);  // FAST_FAIL_STACK_COOKIE_CHECK_FAILURE
}

// type_info's vftable, which every RTTI descriptor the compiler emits points at. Nothing
// here destroys a type_info, so its one slot, the deleting destructor, does nothing.
static void* __cdecl type_info_deleting_destructor(void* self, unsigned) { return self; }
extern const void* const tavrel_type_info_vftable[];
const void* const tavrel_type_info_vftable[] = {
    reinterpret_cast<const void*>(&type_info_deleting_destructor)};
#pragma comment(linker, "/alternatename:??_7type_info@@6B@=tavrel_type_info_vftable")

}  // extern "C"

void tavrel_module_start()
{
    for (const InitFunction* f = &tavrel_init_first + 1; f < &tavrel_init_last; ++f)
        if (*f)
            (*f)();
}
