#ifndef TAVREL_BOX_HULL_KERNELS_H
#define TAVREL_BOX_HULL_KERNELS_H

// The vector kernels of the batch hulls for AVX-512F, in a source file of their own compiled
// for it (hull_avx512.cpp), chosen at run time (base/cpu_features.h). Internal, not
// installed. Plain declarations only, for the reason given in transform/batch_kernels.h.

#include <cstddef>

namespace tavrel::detail {

// The fast path of a batch hull (box_ops.h): boxes[k], boxes[k + 1], ... while each is
// finite and non-empty on every axis, into the hull lows[i], highs[i] (i < the box's axis
// count), which is so too. `boxes` is the array's first byte, box j at byte 24 * N * j for
// N axes. Returns the index of the first box not taken (count when all were); the hull is
// then that of the boxes before it, with the bits of `|=` taken box by box.
using hull_kernel = std::size_t (*)(double* lows, double* highs, const unsigned char* boxes,
                                    std::size_t k, std::size_t count);

struct hull_kernels {
    hull_kernel box;      // MKBox, three ranges
    hull_kernel par_box;  // MKParBox, two ranges
};

extern const hull_kernels avx512_hull_kernels;

}  // namespace tavrel::detail

#endif  // TAVREL_BOX_HULL_KERNELS_H
