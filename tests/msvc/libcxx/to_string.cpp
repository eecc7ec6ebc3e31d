// Stand-in for the part of libc++'s compiled library that the MSVC-ABI test programs use:
// std::to_string(long), which the determinism program's report calls. Only libc++'s
// headers are at hand for the Microsoft ABI here; this file is its libc++.lib, the name
// libc++'s headers ask the linker for.
// Test infrastructure of the MSVC-ABI build (scripts/test-msvc.sh), not part of the library.

#include <stdio.h>

#include <string>

_LIBCPP_BEGIN_NAMESPACE_STD

string to_string(long value)
{
    char text[24];
    const int n = snprintf(text, sizeof text, "%ld", value);
    return string(text, static_cast<size_t>(n));
}

_LIBCPP_END_NAMESPACE_STD
