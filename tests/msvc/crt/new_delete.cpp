// Stand-in for the allocation and deallocation functions of Microsoft's static start-up
// library (msvcrt.lib), of which every module has its own copy: malloc and free of
// ucrtbase.dll underneath, std::bad_alloc when memory cannot be had.
//
// For the checks program (tests/msvc/checks.cpp), a module started with the environment
// variable TAVREL_MSVC_NEW_LIMIT set to a number of bytes refuses every larger request, as a
// heap near its end would: that is how a std::bad_alloc is made to start inside the DLL,
// whose allocations a caller cannot replace. Without the variable nothing is refused.
// Test infrastructure of the MSVC-ABI build (scripts/test-msvc.sh), not part of the library.

#include <stdlib.h>

#include <new>

namespace std {
const nothrow_t nothrow{};
}  // namespace std

namespace {

// The largest request granted; read from the environment at the first request.
size_t limit = 0;
bool limit_read = false;

bool refused(size_t size)
{
    if (!limit_read) {
        const char* text = getenv("TAVREL_MSVC_NEW_LIMIT");
        limit = text ? static_cast<size_t>(strtoull(text, nullptr, 10)) : static_cast<size_t>(-1);
        limit_read = true;
    }
    return size > limit;
}

}  // namespace

void* __cdecl operator new(size_t size)
{
    if (!refused(size))
        if (void* p = malloc(size != 0 ? size : 1))
            return p;
    throw std::bad_alloc();
}
void* __cdecl operator new[](size_t size) { return operator new(size); }
void* __cdecl operator new(size_t size, const std::nothrow_t&) noexcept
{
    return malloc(size != 0 ? size : 1);
}
void* __cdecl operator new[](size_t size, const std::nothrow_t&) noexcept
{
    return malloc(size != 0 ? size : 1);
}
void __cdecl operator delete(void* p) noexcept { free(p); }
void __cdecl operator delete[](void* p) noexcept { free(p); }
void __cdecl operator delete(void* p, size_t) noexcept { free(p); }
void __cdecl operator delete[](void* p, size_t) noexcept { free(p); }
void __cdecl operator delete(void* p, const std::nothrow_t&) noexcept { free(p); }

// Over-aligned objects, which libc++'s allocator can ask for.
void* __cdecl operator new(size_t size, std::align_val_t align)
{
    if (void* p = _aligned_malloc(size != 0 ? size : 1, static_cast<size_t>(align)))
        return p;
    throw std::bad_alloc();
}
void __cdecl operator delete(void* p, std::align_val_t) noexcept { _aligned_free(p); }
void __cdecl operator delete[](void* p, const std::nothrow_t&) noexcept { free(p); }
