// Stand-in for the header of Microsoft's C++ runtime that declares the allocation and
// deallocation functions, std::nothrow and the new handler: libc++ in its Microsoft-ABI mode
// takes them from the platform's runtime, and Wine ships no such header. The functions
// themselves are defined in every module (tests/msvc/crt/new_delete.cpp), as Microsoft's
// static start-up library does.
// Test infrastructure of the MSVC-ABI build (scripts/test-msvc.sh), not part of the library.
#ifndef TAVREL_MSVC_NEW_H
#define TAVREL_MSVC_NEW_H

#include <stddef.h>

#include <vcruntime_exception.h>

namespace std {
struct nothrow_t {
    explicit nothrow_t() = default;
};
extern const nothrow_t nothrow;
enum class align_val_t : size_t {};
typedef void(__cdecl* new_handler)();
new_handler __cdecl set_new_handler(new_handler handler) noexcept;
new_handler __cdecl get_new_handler() noexcept;
}  // namespace std

[[nodiscard]] void* __cdecl operator new(size_t size);
[[nodiscard]] void* __cdecl operator new(size_t size, const std::nothrow_t&) noexcept;
[[nodiscard]] void* __cdecl operator new[](size_t size);
[[nodiscard]] void* __cdecl operator new[](size_t size, const std::nothrow_t&) noexcept;
void __cdecl operator delete(void* p) noexcept;
void __cdecl operator delete(void* p, const std::nothrow_t&) noexcept;
void __cdecl operator delete[](void* p) noexcept;
void __cdecl operator delete[](void* p, const std::nothrow_t&) noexcept;
void __cdecl operator delete(void* p, size_t size) noexcept;
void __cdecl operator delete[](void* p, size_t size) noexcept;
[[nodiscard]] void* __cdecl operator new(size_t size, std::align_val_t align);
void __cdecl operator delete(void* p, std::align_val_t align) noexcept;

[[nodiscard]] inline void* __cdecl operator new(size_t, void* where) noexcept { return where; }
[[nodiscard]] inline void* __cdecl operator new[](size_t, void* where) noexcept { return where; }
inline void __cdecl operator delete(void*, void*) noexcept {}
inline void __cdecl operator delete[](void*, void*) noexcept {}

#endif  // TAVREL_MSVC_NEW_H
