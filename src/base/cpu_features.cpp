// The choice of the batch forms' vector path: the CPU's features read once with cpuid and
// xgetbv, capped by what the build holds and by TAVREL_SIMD.
//
// xgetbv tells which register states the operating system saves on a context switch: the
// AVX registers need bits 1 and 2 (XMM, YMM) of XCR0, AVX-512 also bits 5 to 7 (the mask
// registers and both halves of the upper ZMM state). A CPU that has AVX-512 under an
// operating system that does not save those registers runs the AVX2 path.

// std::getenv is read once, before any thread could change the environment; the Microsoft
// C runtime's headers would otherwise mark it deprecated.
#if defined(_MSC_VER) && !defined(_CRT_SECURE_NO_WARNINGS)
#define _CRT_SECURE_NO_WARNINGS
#endif

#include "base/cpu_features.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

#include "base/platform.h"

#if defined(TAVREL_HAVE_SSE2) && defined(_MSC_VER) && !defined(__clang__)
#include <immintrin.h>
#include <intrin.h>
#endif

namespace tavrel::detail {
namespace {

#ifdef TAVREL_HAVE_SSE2

struct cpuid_registers {
    unsigned eax, ebx, ecx, edx;
};

cpuid_registers cpuid(unsigned leaf, unsigned subleaf)
{
#if defined(_MSC_VER) && !defined(__clang__)
    int r[4];
    __cpuidex(r, static_cast<int>(leaf), static_cast<int>(subleaf));
    return {static_cast<unsigned>(r[0]), static_cast<unsigned>(r[1]), static_cast<unsigned>(r[2]),
            static_cast<unsigned>(r[3])};
#else
    cpuid_registers r;
    __asm__ __volatile__("cpuid"
                         : "=a"(r.eax), "=b"(r.ebx), "=c"(r.ecx), "=d"(r.edx)
                         : "a"(leaf), "c"(subleaf));
    return r;
#endif
}

// XCR0; only called when cpuid reports OSXSAVE.
unsigned long long xcr0()
{
#if defined(_MSC_VER) && !defined(__clang__)
    return _xgetbv(0);
#else
    unsigned low, high;
    __asm__ __volatile__("xgetbv" : "=a"(low), "=d"(high) : "c"(0u));
    return (static_cast<unsigned long long>(high) << 32) | low;
#endif
}

simd_path widest_available()
{
    simd_path path = simd_path::sse2;
    const unsigned max_leaf = cpuid(0, 0).eax;
    if (max_leaf < 7)
        return path;
    const cpuid_registers leaf1 = cpuid(1, 0);
    const bool osxsave = (leaf1.ecx >> 27) & 1u;
    const bool avx = (leaf1.ecx >> 28) & 1u;
    if (!osxsave || !avx)
        return path;
    const unsigned long long xcr = xcr0();
    const cpuid_registers leaf7 = cpuid(7, 0);
    constexpr unsigned long long ymm_state = 0x6;     // XMM and YMM
    constexpr unsigned long long zmm_state = 0xe6;    // and opmask, ZMM_Hi256, Hi16_ZMM
    const bool has_avx2 = (leaf7.ebx >> 5) & 1u;      // CPUID.(EAX=7,ECX=0):EBX bit 5
    const bool has_avx512f = (leaf7.ebx >> 16) & 1u;  // bit 16
#ifdef TAVREL_HAVE_AVX2_KERNELS
    if (has_avx2 && (xcr & ymm_state) == ymm_state)
        path = simd_path::avx2;
#endif
#ifdef TAVREL_HAVE_AVX512_KERNELS
    if (has_avx512f && (xcr & zmm_state) == zmm_state)
        path = simd_path::avx512;
#endif
    (void)has_avx2;
    (void)has_avx512f;
    (void)xcr;
    return path;
}

#else

simd_path widest_available() { return simd_path::none; }

#endif

// TAVREL_SIMD, when set to the name of a path; otherwise the widest.
simd_path requested()
{
    const char* name = std::getenv("TAVREL_SIMD");
    if (!name)
        return simd_path::avx512;
    const struct {
        const char* name;
        simd_path path;
    } names[] = {{"none", simd_path::none},
                 {"sse2", simd_path::sse2},
                 {"avx2", simd_path::avx2},
                 {"avx512", simd_path::avx512}};
    for (const auto& n : names)
        if (std::strcmp(name, n.name) == 0)
            return n.path;
    return simd_path::avx512;
}

simd_path choose()
{
    const simd_path available = widest_available();
    const simd_path asked = requested();
    return static_cast<int>(asked) < static_cast<int>(available) ? asked : available;
}

}  // namespace

// The choice is cached in a constant-initialised atomic rather than a function-local static,
// so that no initialisation guard is needed: threads that make their first call at the same
// time may each work it out, and all find the same answer.
simd_path batch_simd_path()
{
    static std::atomic<int> cached{-1};
    int path = cached.load(std::memory_order_relaxed);
    if (path < 0) {
        path = static_cast<int>(choose());
        cached.store(path, std::memory_order_relaxed);
    }
    return static_cast<simd_path>(path);
}

}  // namespace tavrel::detail
