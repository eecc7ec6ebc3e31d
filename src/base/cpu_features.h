#ifndef TAVREL_BASE_CPU_FEATURES_H
#define TAVREL_BASE_CPU_FEATURES_H

// Which vector instruction set the batch forms (the array transforms and hulls) run with in
// this process. Internal, not installed.
//
// Every path gives every element exactly the bits of the per-call form: the kernels use
// IEEE multiplications, additions, minima and maxima lane by lane, never fused
// multiply-adds, so a wider vector changes the speed and nothing else.

namespace tavrel::detail {

// Widest last; each path may use every narrower one for the elements left over.
enum class simd_path : int {
    none = 0,    // plain C++, the code every CPU runs (and all a TAVREL_PORTABLE build has)
    sse2 = 1,    // the x86-64 baseline
    avx2 = 2,    // 4 doubles a vector (AVX2, without FMA)
    avx512 = 3,  // 8 doubles a vector (AVX-512F, without FMA)
};

// The path of this process: the widest one that this build holds kernels for, that the CPU
// has and that the operating system saves the registers of (cpuid and xgetbv), lowered to
// the one named by the environment variable TAVREL_SIMD when it is set to `none`, `sse2`,
// `avx2` or `avx512` (for tests and benchmarks; a wider path than the machine has, or any
// other value, changes nothing). Decided at the first call (threads making their first
// calls together may each decide, with the same answer); every later call is one load and a
// test.
simd_path batch_simd_path();

}  // namespace tavrel::detail

#endif  // TAVREL_BASE_CPU_FEATURES_H
