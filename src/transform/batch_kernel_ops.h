#ifndef TAVREL_TRANSFORM_BATCH_KERNEL_OPS_H
#define TAVREL_TRANSFORM_BATCH_KERNEL_OPS_H

// The batch-transform step, once for every vector width. Internal, not installed.
//
// A lanes type L gives a vector of L::width doubles (L::vec), broadcast, mul and add, and
// the two regroupings of a step: load turns L::width elements (3 * L::width doubles end to
// end) into the vectors of their x, y and z coordinates, lane k from element k; store
// turns the three result vectors back. Each output coordinate j is then formed in every
// lane by the scalar formula of transform_ops.h, operand for operand:
// ((x * a0j + y * a1j) + z * a2j), then s times that, then + t_j. So every element gets the
// bits of the per-call form.
//
// Templates only, instantiated with lanes types of internal linkage: each instruction
// set's file gets its own copies, which no other file can link to.

#include <cstddef>

#include "transform/batch_kernels.h"

namespace tavrel::detail {

template <class L, bool scaled, bool translated>
std::size_t transform_steps(const unsigned char* in, std::size_t count, const batch_transform& t,
                            unsigned char* out)
{
    using vec = typename L::vec;
    constexpr std::size_t element = 3 * sizeof(double);
    vec a[3][3], s, d[3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) a[i][j] = L::broadcast(t.a[i][j]);
    s = L::broadcast(t.s);
    for (int j = 0; j < 3; ++j) d[j] = L::broadcast(t.t[j]);

    std::size_t i = 0;
    for (; i + L::width <= count; i += L::width) {
        vec x, y, z;
        L::load(in + i * element, x, y, z);
        vec r[3];
        for (int j = 0; j < 3; ++j) {
            r[j] = L::add(L::add(L::mul(x, a[0][j]), L::mul(y, a[1][j])), L::mul(z, a[2][j]));
            if (scaled)
                r[j] = L::mul(s, r[j]);
            if (translated)
                r[j] = L::add(r[j], d[j]);
        }
        L::store(out + i * element, r[0], r[1], r[2]);
    }
    return i;
}

template <class L>
constexpr transform_kernels kernels_of = {
    L::width,
    {{transform_steps<L, false, false>, transform_steps<L, false, true>},
     {transform_steps<L, true, false>, transform_steps<L, true, true>}}};

}  // namespace tavrel::detail

#endif  // TAVREL_TRANSFORM_BATCH_KERNEL_OPS_H
