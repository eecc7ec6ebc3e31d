#ifndef TAVREL_TRANSFORM_BATCH_KERNELS_H
#define TAVREL_TRANSFORM_BATCH_KERNELS_H

// The vector kernels of the batch transforms, one set per instruction set, each set in a
// source file of its own compiled for that instruction set (transform_batch_avx2.cpp,
// transform_batch_avx512.cpp). Internal, not installed.
//
// This header declares plain data and function pointers only: the files compiled with
// wider instruction sets include nothing that defines an inline function shared with the
// rest of the library, whose out-of-line copy the linker could otherwise take from them and
// run on a CPU without those instructions.

#include <cstddef>

namespace tavrel::detail {

// The numbers a kernel applies: the affine part A (a[i][j], row i, column j), the scale
// and the translation of the transform.
struct batch_transform {
    double a[3][3];
    double s;
    double t[3];
};

// Transforms the first count - count % width elements of an array (width the kernel's
// elements per step) and returns how many that was. The elements are three doubles each,
// end to end: `in` and `out` are the arrays' first bytes, coordinate j of element i at
// byte 24 * i + 8 * j; they are read and written with unaligned vector loads and stores,
// every load of a step before its first store, so out may be in.
using transform_kernel = std::size_t (*)(const unsigned char* in, std::size_t count,
                                         const batch_transform& t, unsigned char* out);

// form[scaled][translated]: whether the scale, and the translation, take part. Points take
// both, free vectors the scale, unit vectors neither; a scale of exactly 1 is left out.
// far_form: the same for arrays much larger than the caches: the results are written with
// stores that bypass the caches (so the CPU does not first read every output line), which
// need `out` aligned to width * 8 bytes.
struct transform_kernels {
    std::size_t width;
    transform_kernel form[2][2];
    transform_kernel far_form[2][2];
};

// The output size, in bytes, from which the far forms are taken: well past a core's
// second-level cache, where the output would not stay in the caches anyway.
inline constexpr std::size_t far_output_bytes = std::size_t(4) << 20;

extern const transform_kernels avx2_transform_kernels;
extern const transform_kernels avx512_transform_kernels;

}  // namespace tavrel::detail

#endif  // TAVREL_TRANSFORM_BATCH_KERNELS_H
