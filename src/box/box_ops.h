#ifndef TAVREL_BOX_BOX_OPS_H
#define TAVREL_BOX_BOX_OPS_H

// The rules of spatial and parameter boxes, once for both, private to the library (this
// header is not installed). A box is N ranges (3 for MKBox, 2 for MKParBox) and every
// operation applies an interval rule of interval_ops.h to each axis in turn, unrolled
// at compile time so that the ranges stay in registers. A result is written in one pass
// over the whole box (write_value or write_back of range_store_ops.h), never range by range.
//
// The hull, intersection, overlap and containment take a fast path when every range of
// both operands is finite and non-empty, the case of boxes built from points: the same
// comparisons and the same values as the axis-by-axis rules, without their kind tests.
// Deciding it tests the kinds and the emptiness of the ranges before any rule runs.

#include <cstddef>
#include <type_traits>
#include <utility>

#include <tavrel/box.h>

#include "base/cpu_features.h"
#include "base/platform.h"
#include "box/hull_kernels.h"
#include "box/interval_ops.h"
#include "box/range_store_ops.h"

namespace tavrel::detail {

template <std::size_t N>
struct ranges {
    range axis[N];
};

TAVREL_ALWAYS_INLINE ranges<3> load(const MKBox& b)
{
    return {{load(b.x_range()), load(b.y_range()), load(b.z_range())}};
}

TAVREL_ALWAYS_INLINE ranges<2> load(const MKParBox& b)
{
    return {{load(b.u_range()), load(b.v_range())}};
}

static_assert(std::is_standard_layout<MKBox>::value && sizeof(MKBox) == 3 * sizeof(MKInterval),
              "MKBox is its x, y and z ranges end to end");
static_assert(std::is_standard_layout<MKParBox>::value &&
                  sizeof(MKParBox) == 2 * sizeof(MKInterval),
              "MKParBox is its u and v ranges end to end");

// Range i of a box; the compiler reads only its fields.
template <class Box, std::size_t I>
TAVREL_ALWAYS_INLINE range load_axis(const Box& b, std::integral_constant<std::size_t, I>)
{
    return load(b).axis[I];
}

// The box `to` becomes r, in place (write_back), or a new box holds r (write_value).
TAVREL_ALWAYS_INLINE void store(MKBox& to, const ranges<3>& r) { write_back(&to, r.axis); }
TAVREL_ALWAYS_INLINE void store(MKParBox& to, const ranges<2>& r) { write_back(&to, r.axis); }

template <class Box>
using ranges_of = decltype(load(std::declval<const Box&>()));

template <class Box>
TAVREL_ALWAYS_INLINE Box make_box(const ranges_of<Box>& r)
{
    Box b;
    write_value(&b, r.axis);
    return b;
}

// The coordinates of a point or the components of a vector, axis by axis.
struct coordinates3 {
    double at[3];
};
struct coordinates2 {
    double at[2];
};
TAVREL_ALWAYS_INLINE coordinates3 coordinates(const MKPosition& p)
{
    return {{p.x(), p.y(), p.z()}};
}
TAVREL_ALWAYS_INLINE coordinates3 coordinates(const MKVector& v) { return {{v.x(), v.y(), v.z()}}; }
TAVREL_ALWAYS_INLINE coordinates2 coordinates(const MKParPosition& p) { return {{p.u(), p.v()}}; }
TAVREL_ALWAYS_INLINE coordinates2 coordinates(const MKParVector& d) { return {{d.u(), d.v()}}; }
TAVREL_ALWAYS_INLINE coordinates2 coordinates(const MKParDirection& d) { return {{d.u(), d.v()}}; }

// f(i) for i = 0 .. N - 1, in order, i a compile-time constant.
template <std::size_t N, class F, std::size_t... I>
TAVREL_ALWAYS_INLINE void each_axis(F&& f, std::index_sequence<I...>)
{
    (f(std::integral_constant<std::size_t, I>()), ...);
}

template <std::size_t N, class F>
TAVREL_ALWAYS_INLINE void each_axis(F&& f)
{
    each_axis<N>(f, std::make_index_sequence<N>());
}

// Whether f(i) holds for every axis, tested in order and stopping at the first that fails.
template <std::size_t N, class F, std::size_t... I>
TAVREL_ALWAYS_INLINE bool every_axis(F&& f, std::index_sequence<I...>)
{
    return (f(std::integral_constant<std::size_t, I>()) && ...);
}

template <std::size_t N, class F>
TAVREL_ALWAYS_INLINE bool every_axis(F&& f)
{
    return every_axis<N>(f, std::make_index_sequence<N>());
}

template <std::size_t N>
TAVREL_ALWAYS_INLINE bool all_finite_nonempty(const ranges<N>& a)
{
    bool all = true;
    each_axis<N>([&](auto i) { all = all && is_finite_nonempty(a.axis[i]); });
    return all;
}

template <std::size_t N, class Rule>
TAVREL_ALWAYS_INLINE ranges<N> per_axis(const ranges<N>& a, const ranges<N>& b, Rule rule)
{
    ranges<N> r;
    each_axis<N>([&](auto i) { r.axis[i] = rule(a.axis[i], b.axis[i]); });
    return r;
}

template <std::size_t N>
TAVREL_ALWAYS_INLINE ranges<N> hull(const ranges<N>& a, const ranges<N>& b)
{
    if (all_finite_nonempty(a) && all_finite_nonempty(b))
        return per_axis(a, b, [](const range& p, const range& q) { return fast_hull(p, q); });
    return per_axis(a, b, [](const range& p, const range& q) { return hull(p, q); });
}

template <class Box>
constexpr std::size_t axis_count = sizeof(ranges_of<Box>::axis) / sizeof(range);

// The fast path of a batch hull: boxes[k], boxes[k + 1], ... while each is finite and
// non-empty on every axis, into a hull h that is so too. Returns the index of the first
// box not taken (count when all were). A hull of finite non-empty ranges is finite and
// non-empty again (a NaN bound makes no range empty), so only the next box is tested.
//
// Three forms of it: the plain C++ one, which every CPU runs; SSE2 pairs; and the AVX-512
// kernel of hull_avx512.cpp. The path is chosen by base/cpu_features.h (the AVX2 path, which
// has no hull kernel of its own, takes the SSE2 one).
template <class Box>
TAVREL_ALWAYS_INLINE int plain_hull_run(ranges_of<Box>& h, const Box* boxes, int k, int count)
{
    for (; k < count; ++k) {
        const ranges_of<Box> b = load(boxes[k]);
        if (!all_finite_nonempty(b))
            break;
        each_axis<axis_count<Box>>([&](auto i) { h.axis[i] = fast_hull(h.axis[i], b.axis[i]); });
    }
    return k;
}

#ifdef TAVREL_HAVE_SSE2
// Each range of h is a [low, high] pair in a vector register, and each box's range is read
// as such a pair: min_pd gives b.low < h.low ? b.low : h.low in the low lane and max_pd
// b.high > h.high ? b.high : h.high in the high lane, the fast_hull rule lane by lane.
template <class Box>
TAVREL_ALWAYS_INLINE int sse2_hull_run(ranges_of<Box>& h, const Box* boxes, int k, int count)
{
    constexpr std::size_t n = axis_count<Box>;
    __m128d pair[n];
    each_axis<n>([&](auto i) { pair[i] = _mm_set_pd(h.axis[i].high, h.axis[i].low); });
    struct pairs {
        __m128d of[n];
    };
    const auto read = [&](int j, pairs& in) {
        const unsigned char* at = reinterpret_cast<const unsigned char*>(boxes + j);
        each_axis<n>([&](auto i) {
            in.of[i] = _mm_loadu_pd(reinterpret_cast<const double*>(at + sizeof(MKInterval) * i));
        });
    };
    const auto finite = [&](int j) {
        bool fast = true;
        each_axis<n>(
            [&](auto i) { fast = fast && load_axis(boxes[j], i).kind == MK_INTERVAL_FINITE; });
        return fast;
    };
    const auto take = [&](const pairs& in) {
        each_axis<n>([&](auto i) {
            pair[i] = _mm_move_sd(_mm_max_pd(in.of[i], pair[i]), _mm_min_pd(in.of[i], pair[i]));
        });
    };
    pairs first, second;
    for (; k + 1 < count && finite(k) && finite(k + 1); k += 2) {
        read(k, first);
        read(k + 1, second);
        // Lane 0 for boxes[k], lane 1 for boxes[k + 1]: high < low, that is low > high.
        __m128d crossed = _mm_setzero_pd();
        each_axis<n>([&](auto i) {
            crossed = _mm_or_pd(crossed, _mm_cmplt_pd(_mm_unpackhi_pd(first.of[i], second.of[i]),
                                                      _mm_unpacklo_pd(first.of[i], second.of[i])));
        });
        if (_mm_movemask_pd(crossed))
            break;
        take(first);
        take(second);
    }
    for (; k < count && finite(k); ++k) {
        read(k, first);
        bool crossed = false;
        each_axis<n>([&](auto i) {
            crossed = crossed || _mm_cvtsd_f64(first.of[i]) >
                                     _mm_cvtsd_f64(_mm_unpackhi_pd(first.of[i], first.of[i]));
        });
        if (crossed)
            break;
        take(first);
    }
    each_axis<n>([&](auto i) {
        h.axis[i] = {_mm_cvtsd_f64(pair[i]), _mm_cvtsd_f64(_mm_unpackhi_pd(pair[i], pair[i])),
                     MK_INTERVAL_FINITE};
    });
    return k;
}
#endif

template <class Box>
TAVREL_ALWAYS_INLINE int fast_hull_run(ranges_of<Box>& h, const Box* boxes, int k, int count)
{
#ifdef TAVREL_HAVE_SSE2
    const simd_path path = batch_simd_path();
#ifdef TAVREL_HAVE_AVX512_KERNELS
    // Short runs stay inline: a call for a few boxes costs no more than that many |=.
    if (path == simd_path::avx512 && count - k >= 8) {
        constexpr std::size_t n = axis_count<Box>;
        double lows[n], highs[n];
        each_axis<n>([&](auto i) {
            lows[i] = h.axis[i].low;
            highs[i] = h.axis[i].high;
        });
        const hull_kernel run = n == 3 ? avx512_hull_kernels.box : avx512_hull_kernels.par_box;
        k = static_cast<int>(run(lows, highs, reinterpret_cast<const unsigned char*>(boxes),
                                 static_cast<std::size_t>(k), static_cast<std::size_t>(count)));
        each_axis<n>([&](auto i) { h.axis[i] = {lows[i], highs[i], MK_INTERVAL_FINITE}; });
        return k;
    }
#endif
    if (path != simd_path::none)
        return sse2_hull_run(h, boxes, k, count);
#endif
    return plain_hull_run(h, boxes, k, count);
}

// h |= boxes[i] for i = 0 .. count - 1 (count >= 1), h the ranges of a box: runs of the fast
// path, and the rule of `|=` for each box that leaves it. Kept out of its callers, so that
// the short form below keeps a call's set-up as small as that of `|=`.
template <class Box>
TAVREL_NOINLINE ranges_of<Box> hull_with_runs(ranges_of<Box> h, const Box* boxes, int count)
{
    int k = 0;
    while (k < count) {
        if (all_finite_nonempty(h)) {
            k = fast_hull_run(h, boxes, k, count);
            if (k == count)
                break;
        }
        const ranges_of<Box> b = load(boxes[k]);
        each_axis<axis_count<Box>>([&](auto i) { h.axis[i] = hull(h.axis[i], b.axis[i]); });
        ++k;
    }
    return h;
}

// The runs are for arrays: fewer boxes than this take the rule of `|=` box by box, so that a
// call for one box costs what `|=` costs.
inline constexpr int k_short_hull = 4;

// acc.hull_with(boxes, count) for any count but 1: a few boxes take |= itself.
template <class Box>
TAVREL_NOINLINE Box& hull_with_array(Box& acc, const Box* boxes, int count)
{
    if (count >= k_short_hull)
        store(acc, hull_with_runs(load(acc), boxes, count));
    else
        for (int k = 0; k < count; ++k) acc |= boxes[k];
    return acc;
}

template <class Box>
TAVREL_ALWAYS_INLINE ranges_of<Box> hull_with(ranges_of<Box> h, const Box* boxes, int count)
{
    if (count >= k_short_hull)
        return hull_with_runs(h, boxes, count);
    for (int k = 0; k < count; ++k) h = hull(h, load(boxes[k]));
    return h;
}

template <std::size_t N>
TAVREL_ALWAYS_INLINE ranges<N> intersection(const ranges<N>& a, const ranges<N>& b)
{
    if (all_finite_nonempty(a) && all_finite_nonempty(b))
        return per_axis(a, b,
                        [](const range& p, const range& q) { return fast_intersection(p, q); });
    return per_axis(a, b, [](const range& p, const range& q) { return intersection(p, q); });
}

// The axes in order, stopping at the first that does not overlap.
template <std::size_t N>
TAVREL_ALWAYS_INLINE bool overlap(const ranges<N>& a, const ranges<N>& b)
{
    if (all_finite_nonempty(a) && all_finite_nonempty(b))
        return every_axis<N>([&](auto i) { return fast_overlap(a.axis[i], b.axis[i]); });
    return every_axis<N>([&](auto i) { return overlap(a.axis[i], b.axis[i]); });
}

// a >> b, the axes in order, stopping at the first that fails.
template <std::size_t N>
TAVREL_ALWAYS_INLINE bool contains(const ranges<N>& a, const ranges<N>& b)
{
    if (all_finite_nonempty(a) && all_finite_nonempty(b))
        return every_axis<N>([&](auto i) { return fast_contains(a.axis[i], b.axis[i]); });
    return every_axis<N>([&](auto i) { return contains(a.axis[i], b.axis[i]); });
}

// a >> p for a point p of the box's space.
template <std::size_t N, class Coordinates>
TAVREL_ALWAYS_INLINE bool contains(const ranges<N>& a, const Coordinates& p)
{
    return every_axis<N>([&](auto i) { return contains(a.axis[i], p.at[i]); });
}

// Every range by one rule with one scalar (or one component per axis).
template <std::size_t N, class Rule>
TAVREL_ALWAYS_INLINE ranges<N> each_range(const ranges<N>& a, Rule rule)
{
    ranges<N> r;
    each_axis<N>([&](auto i) { r.axis[i] = rule(a.axis[i], i); });
    return r;
}

template <std::size_t N, class Coordinates>
TAVREL_ALWAYS_INLINE ranges<N> translated(const ranges<N>& a, const Coordinates& v)
{
    return each_range(a, [&](const range& r, std::size_t i) { return shifted_up(r, v.at[i]); });
}

template <std::size_t N, class Coordinates>
TAVREL_ALWAYS_INLINE ranges<N> translated_back(const ranges<N>& a, const Coordinates& v)
{
    return each_range(a, [&](const range& r, std::size_t i) { return shifted_down(r, v.at[i]); });
}

template <std::size_t N>
TAVREL_ALWAYS_INLINE ranges<N> scaled(const ranges<N>& a, double s)
{
    return each_range(a, [s](const range& r, std::size_t) { return scaled(r, s); });
}

template <std::size_t N>
TAVREL_ALWAYS_INLINE ranges<N> divided(const ranges<N>& a, double s)
{
    return each_range(a, [s](const range& r, std::size_t) { return divided(r, s); });
}

// Every range widened by d on both sides (offset, expand), or only range `axis`.
template <std::size_t N>
TAVREL_ALWAYS_INLINE ranges<N> widened(const ranges<N>& a, double d)
{
    return each_range(a, [d](const range& r, std::size_t) { return widened(r, d); });
}

template <std::size_t N>
TAVREL_ALWAYS_INLINE ranges<N> widened(const ranges<N>& a, std::size_t axis, double d)
{
    return each_range(a,
                      [=](const range& r, std::size_t i) { return i == axis ? widened(r, d) : r; });
}

// The linear expression ((R0 * c0) + (R1 * c1)) + ... over the ranges R of a box, in
// interval arithmetic and in this grouping: the extent along a direction c, and a column
// of the box-by-matrix product.
template <std::size_t N, class Coordinates>
TAVREL_ALWAYS_INLINE range extent(const ranges<N>& a, const Coordinates& c)
{
    range r = scaled(a.axis[0], c.at[0]);
    each_axis<N - 1>([&](auto i) { r = sum(r, scaled(a.axis[i + 1], c.at[i + 1])); });
    return r;
}

// The whole line, what an absent box answers for each of its ranges.
inline constexpr range whole_line = {1.0, 0.0, MK_INTERVAL_INFINITE};

TAVREL_ALWAYS_INLINE MKInterval whole_line_interval() { return make_interval(whole_line); }

// The whole space or plane: every range the whole line.
template <class Box>
TAVREL_ALWAYS_INLINE Box whole_box()
{
    ranges_of<Box> r;
    for (range& axis : r.axis) axis = whole_line;
    return make_box<Box>(r);
}

// The operations that accept an absent box (a null pointer, the whole space or plane),
// for both box types.

template <class Box>
TAVREL_ALWAYS_INLINE Box intersection_of(const Box& a, const Box& b)
{
    return make_box<Box>(intersection(load(a), load(b)));
}

// a & b with either absent: a copy of the present one; the whole space for two absent.
template <class Box>
TAVREL_ALWAYS_INLINE Box intersection_of(const Box* a, const Box* b)
{
    if (a && b)
        return intersection_of(*a, *b);
    if (a)
        return *a;
    if (b)
        return *b;
    return whole_box<Box>();
}

// a && b: 1 when either is absent.
template <class Box>
TAVREL_ALWAYS_INLINE int overlap_of(const Box* a, const Box* b)
{
    return a && b ? overlap(load(*a), load(*b)) : 1;
}

// a >> b: 1 when a is absent, otherwise 0 when b is.
template <class Box>
TAVREL_ALWAYS_INLINE int contains_of(const Box* a, const Box* b)
{
    if (!a)
        return 1;
    return b ? contains(load(*a), load(*b)) : 0;
}

// a >> p: 1 when a is absent.
template <class Box, class Point>
TAVREL_ALWAYS_INLINE int contains_point(const Box* a, const Point& p)
{
    return a ? contains(load(*a), coordinates(p)) : 1;
}

}  // namespace tavrel::detail

#endif  // TAVREL_BOX_BOX_OPS_H
