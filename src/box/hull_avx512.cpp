// The batch-hull fast path for AVX-512F. Compiled with AVX-512F enabled; chosen at run time
// (base/cpu_features.h).
//
// The hull's lows are one vector (lane i for axis i) and its highs another. A box's 24 * N
// bytes are read as two overlapping vectors, words 0.. and words 1.., and one permute of
// each gives its lows and its highs. min_pd(b, h) is
// b < h ? b : h and max_pd(b, h) is b > h ? b : h lane by lane: the rule of `|=` for
// finite non-empty ranges (interval_ops.h: fast_hull), NaN bounds and signed zeros included,
// and the boxes are taken one after another in index order, so each step gives the bits
// of the per-call form.
//
// Whether a box may be taken (every kind MK_INTERVAL_FINITE, no low > high) is tested four
// boxes at a time, away from the chain of minima and maxima: the four are taken, and when
// any of them fails the hull goes back to what it was before them and the exact rule takes
// over from the first of the four.

#include <cstdint>
#include <immintrin.h>

// GCC 12 warns of its own intrinsics' placeholder vectors (_mm512_undefined_pd) as maybe
// uninitialised once they are inlined at -O3.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "box/hull_kernels.h"

namespace tavrel::detail {
namespace {

constexpr int k_finite = 1;  // MK_INTERVAL_FINITE

template <int N>
struct box_layout {
    static constexpr std::size_t bytes = 24 * N;
    static constexpr __mmask8 axes = (1u << N) - 1;
    // In the second vector (words 1, 2, ...), range i's kind is word 3i + 1: the low 32 bits
    // of lane 3i + 1.
    static constexpr __mmask16 kinds = N == 3 ? (1u << 2) | (1u << 8) | (1u << 14)
                                              : (1u << 2) | (1u << 8);
};

// 32 bytes at `at`, in the low half of a vector (the high half unspecified).
inline __m512d low_half(const unsigned char* at)
{
    return _mm512_castpd256_pd512(_mm256_loadu_pd(reinterpret_cast<const double*>(at)));
}

// 32 bytes at `at` in the low half and `n` (0, 1 or 4) words at at + 32 in the high half. Loads
// are 32 bytes wide at most: on the development machine (AMD, Zen 5) 64-byte loads streaming
// from main memory came at half the speed.
inline __m512d two_halves(const unsigned char* at, int n)
{
    const __m512d low = low_half(at);
    const double* high = reinterpret_cast<const double*>(at + 32);
    if (n == 0)
        return low;
    if (n == 4)
        return _mm512_mask_broadcast_f64x4(low, 0xf0, _mm256_loadu_pd(high));
    return _mm512_castps_pd(
        _mm512_insertf32x4(_mm512_castpd_ps(low), _mm_castpd_ps(_mm_load_sd(high)), 2));
}

template <int N>
struct one_box {
    __m512d low, high;
    __mmask16 bad;  // non-zero: a kind that is not finite, or a range with low > high
};

template <int N>
inline one_box<N> read_box(const unsigned char* at)
{
    using layout = box_layout<N>;
    const __m512i lane_of_range = _mm512_set_epi64(0, 0, 0, 0, 0, 6, 3, 0);
    // Words 0 .. 3N - 2 of the box (its lows at 0, 3, 6), and words 1 .. 3N - 1 (its highs
    // at 1, 4, 7 and kinds at 2, 5, 8, lanes 0, 3, 6 and 1, 4, 7).
    const __m512d a = two_halves(at, N == 3 ? 4 : 0);
    const __m512d b = two_halves(at + 8, N == 3 ? 4 : 1);
    one_box<N> r;
    r.low = _mm512_permutexvar_pd(lane_of_range, a);
    r.high = _mm512_permutexvar_pd(lane_of_range, b);
    r.bad = static_cast<__mmask16>(
        _mm512_mask_cmp_pd_mask(layout::axes, r.low, r.high, _CMP_GT_OQ) |
        _mm512_mask_cmpneq_epi32_mask(layout::kinds, _mm512_castpd_si512(b),
                                      _mm512_set1_epi32(k_finite)));
    return r;
}

template <int N>
std::size_t hull_run(double* lows, double* highs, const unsigned char* boxes, std::size_t k,
                     std::size_t count)
{
    using layout = box_layout<N>;
    __m512d low = _mm512_maskz_loadu_pd(layout::axes, lows);
    __m512d high = _mm512_maskz_loadu_pd(layout::axes, highs);
    constexpr std::size_t block = 4;
    constexpr std::size_t k_ahead = 256;
    for (; k + block <= count; k += block) {
        const __m512d low_before = low, high_before = high;
        unsigned bad = 0;
        // The lines of the block k_ahead boxes on are asked for now (an address past the
        // array's end is only a hint, never read): at 1e6 boxes this took the run from
        // 1.85 to 1.29 ns a box on the development machine, the speed of a plain loop over
        // six doubles a box.
        const std::uintptr_t ahead = reinterpret_cast<std::uintptr_t>(boxes) +
                                     (k + k_ahead) * layout::bytes;
        for (std::size_t line = 0; line < block * layout::bytes; line += 64)
            _mm_prefetch(reinterpret_cast<const char*>(ahead + line), _MM_HINT_T0);
        for (std::size_t j = 0; j < block; ++j) {
            const one_box<N> b = read_box<N>(boxes + (k + j) * layout::bytes);
            bad |= b.bad;
            low = _mm512_min_pd(b.low, low);
            high = _mm512_max_pd(b.high, high);
        }
        if (bad) {
            low = low_before;
            high = high_before;
            break;
        }
    }
    for (; k < count; ++k) {
        const one_box<N> b = read_box<N>(boxes + k * layout::bytes);
        if (b.bad)
            break;
        low = _mm512_min_pd(b.low, low);
        high = _mm512_max_pd(b.high, high);
    }
    _mm512_mask_storeu_pd(lows, layout::axes, low);
    _mm512_mask_storeu_pd(highs, layout::axes, high);
    return k;
}

}  // namespace

extern const hull_kernels avx512_hull_kernels = {hull_run<3>, hull_run<2>};

}  // namespace tavrel::detail
