// Compiler and CPU facts the library's sources share: forced and forbidden inlining, the
// SIMD instruction sets a build may use, and a prefetch. Internal, not installed.
//
// TAVREL_PORTABLE (the CMake option of that name) turns every SIMD path off, so that an
// x86-64 build runs the plain C++ code that every other CPU runs.
#ifndef TAVREL_BASE_PLATFORM_H
#define TAVREL_BASE_PLATFORM_H

// For a helper that must become part of each caller's body whatever the compiler's size
// heuristics say: a formula shared by several exported operations, a rule run in a loop.
#if defined(__GNUC__) || defined(__clang__)
#define TAVREL_ALWAYS_INLINE inline __attribute__((always_inline))
#elif defined(_MSC_VER)
#define TAVREL_ALWAYS_INLINE __forceinline
#else
#define TAVREL_ALWAYS_INLINE inline
#endif

// For a slow path that must stay out of its caller, so that the fast path keeps its
// registers.
#if defined(_MSC_VER)
#define TAVREL_NOINLINE __declspec(noinline)
#elif defined(__GNUC__) || defined(__clang__)
#define TAVREL_NOINLINE __attribute__((noinline))
#else
#define TAVREL_NOINLINE
#endif

// SSE2 is part of every x86-64 CPU: GCC and clang say so with __SSE2__, MSVC with _M_X64.
#if !defined(TAVREL_PORTABLE) && (defined(__SSE2__) || defined(_M_X64))
#define TAVREL_HAVE_SSE2 1
#include <emmintrin.h>
#endif

#if defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#endif

namespace tavrel::detail {

// Asks for the cache line holding p, to be written soon. Only a hint: nothing happens
// where the compiler offers no prefetch.
inline void prefetch_for_write(const void* p)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(p, 1);
#elif defined(_MSC_VER) && (defined(_M_X64) || defined(_M_IX86))
    _mm_prefetch(static_cast<const char*>(p), _MM_HINT_T0);
#else
    (void)p;
#endif
}

}  // namespace tavrel::detail

#endif  // TAVREL_BASE_PLATFORM_H
