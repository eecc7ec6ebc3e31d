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

// The numbers of a transform, each in every lane.
template <class L>
struct lane_numbers {
    typename L::vec a[3][3], s, t[3];

    explicit lane_numbers(const batch_transform& b)
    {
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) a[i][j] = L::broadcast(b.a[i][j]);
        s = L::broadcast(b.s);
        for (int j = 0; j < 3; ++j) t[j] = L::broadcast(b.t[j]);
    }
};

// Coordinate j of every lane's element. Written out per coordinate (j a template
// argument), so that the three results stay in registers at every optimisation level.
template <class L, bool scaled, bool translated, int j>
inline typename L::vec coordinate(const lane_numbers<L>& n, typename L::vec x, typename L::vec y,
                                  typename L::vec z)
{
    typename L::vec r = L::add(L::add(L::mul(x, n.a[0][j]), L::mul(y, n.a[1][j])),
                               L::mul(z, n.a[2][j]));
    if (scaled)
        r = L::mul(n.s, r);
    if (translated)
        r = L::add(r, n.t[j]);
    return r;
}

// `far`: for arrays too large to stay in the caches, through L::load_far and L::store_far
// (stores that bypass the caches, to an output aligned to the vector's width), then
// L::fence, so that the stores are done before the call returns.
template <class L, bool scaled, bool translated, bool far = false>
std::size_t transform_steps(const unsigned char* in, std::size_t count, const batch_transform& t,
                            unsigned char* out)
{
    constexpr std::size_t element = 3 * sizeof(double);
    const lane_numbers<L> n(t);
    std::size_t i = 0;
    for (; i + L::width <= count; i += L::width) {
        typename L::vec x, y, z;
        if constexpr (far)
            L::load_far(in + i * element, x, y, z);
        else
            L::load(in + i * element, x, y, z);
        const typename L::vec r0 = coordinate<L, scaled, translated, 0>(n, x, y, z);
        const typename L::vec r1 = coordinate<L, scaled, translated, 1>(n, x, y, z);
        const typename L::vec r2 = coordinate<L, scaled, translated, 2>(n, x, y, z);
        if constexpr (far)
            L::store_far(out + i * element, r0, r1, r2);
        else
            L::store(out + i * element, r0, r1, r2);
    }
    if constexpr (far)
        L::fence();
    return i;
}

template <class L>
constexpr transform_kernels kernels_of = {
    L::width,
    {{transform_steps<L, false, false>, transform_steps<L, false, true>},
     {transform_steps<L, true, false>, transform_steps<L, true, true>}},
    {{transform_steps<L, false, false, true>, transform_steps<L, false, true, true>},
     {transform_steps<L, true, false, true>, transform_steps<L, true, true, true>}}};

}  // namespace tavrel::detail

#endif  // TAVREL_TRANSFORM_BATCH_KERNEL_OPS_H
