// The batch-transform kernels for AVX-512F: eight elements (24 doubles, three 64-byte
// vectors) a step. Compiled with AVX-512F enabled; chosen at run time
// (base/cpu_features.h).
//
// The 24 doubles of eight elements lie in three vectors; the x coordinates are doubles 0,
// 3, ..., 21, the y 1, 4, ..., 22, the z 2, 5, ..., 23. Each coordinate vector takes a
// two-source permute of the first two vectors for its first five or six lanes and a
// merging permute of the third for the rest; the results go back by the same steps
// reversed. Arrays much larger than the caches are read in 32-byte halves and written with
// stores that bypass the caches (see batch_kernels.h).

#include <immintrin.h>

#include "transform/batch_kernel_ops.h"

namespace tavrel::detail {
namespace {

struct avx512_lanes {
    using vec = __m512d;
    static constexpr std::size_t width = 8;

    static vec broadcast(double d) { return _mm512_set1_pd(d); }
    static vec mul(vec a, vec b) { return _mm512_mul_pd(a, b); }
    static vec add(vec a, vec b) { return _mm512_add_pd(a, b); }

    // Lanes from two vectors: index i < 8 is lane i of the first, 8 + i lane i of the
    // second; then the lanes of `mask` from the third, by `third`.
    static vec gather3(vec a, vec b, vec c, __m512i two, __mmask8 mask, __m512i third)
    {
        return _mm512_mask_permutexvar_pd(_mm512_permutex2var_pd(a, two, b), mask, third, c);
    }

    static void load(const unsigned char* at, vec& x, vec& y, vec& z)
    {
        split(_mm512_loadu_pd(reinterpret_cast<const double*>(at)),
              _mm512_loadu_pd(reinterpret_cast<const double*>(at + 64)),
              _mm512_loadu_pd(reinterpret_cast<const double*>(at + 128)), x, y, z);
    }

    // From memory, each 64-byte vector is read as two 32-byte halves: on the development
    // machine (AMD, Zen 5) 64-byte loads streaming from main memory came a third slower.
    static vec load_halves(const unsigned char* at)
    {
        return _mm512_mask_broadcast_f64x4(
            _mm512_castpd256_pd512(_mm256_loadu_pd(reinterpret_cast<const double*>(at))), 0xf0,
            _mm256_loadu_pd(reinterpret_cast<const double*>(at + 32)));
    }

    static void load_far(const unsigned char* at, vec& x, vec& y, vec& z)
    {
        split(load_halves(at), load_halves(at + 64), load_halves(at + 128), x, y, z);
    }

    static void split(vec in0, vec in1, vec in2, vec& x, vec& y, vec& z)
    {
        // _mm512_set_epi64 lists lanes 7 down to 0.
        x = gather3(in0, in1, in2, _mm512_set_epi64(0, 0, 15, 12, 9, 6, 3, 0), 0xc0,
                    _mm512_set_epi64(5, 2, 0, 0, 0, 0, 0, 0));
        y = gather3(in0, in1, in2, _mm512_set_epi64(0, 0, 0, 13, 10, 7, 4, 1), 0xe0,
                    _mm512_set_epi64(6, 3, 0, 0, 0, 0, 0, 0));
        z = gather3(in0, in1, in2, _mm512_set_epi64(0, 0, 0, 14, 11, 8, 5, 2), 0xe0,
                    _mm512_set_epi64(7, 4, 1, 0, 0, 0, 0, 0));
    }

    static void store(unsigned char* at, vec x, vec y, vec z)
    {
        vec out[3];
        join(x, y, z, out);
        for (int k = 0; k < 3; ++k)
            _mm512_storeu_pd(reinterpret_cast<double*>(at + 64 * k), out[k]);
    }

    static void store_far(unsigned char* at, vec x, vec y, vec z)
    {
        vec out[3];
        join(x, y, z, out);
        for (int k = 0; k < 3; ++k)
            _mm512_stream_pd(reinterpret_cast<double*>(at + 64 * k), out[k]);
    }

    static void fence() { _mm_sfence(); }

    static void join(vec x, vec y, vec z, vec (&out)[3])
    {
        // x0 y0 z0 x1 y1 z1 x2 y2 | z2 x3 y3 z3 x4 y4 z4 x5 | y5 z5 x6 y6 z6 x7 y7 z7
        out[0] = gather3(x, y, z, _mm512_set_epi64(10, 2, 0, 9, 1, 0, 8, 0), 0x24,
                         _mm512_set_epi64(0, 0, 1, 0, 0, 0, 0, 0));
        out[1] = gather3(x, z, y, _mm512_set_epi64(5, 12, 0, 4, 11, 0, 3, 10), 0x24,
                         _mm512_set_epi64(0, 0, 4, 0, 0, 3, 0, 0));
        out[2] = gather3(y, z, x, _mm512_set_epi64(15, 7, 0, 14, 6, 0, 13, 5), 0x24,
                         _mm512_set_epi64(0, 0, 7, 0, 0, 6, 0, 0));
    }
};

}  // namespace

extern const transform_kernels avx512_transform_kernels = kernels_of<avx512_lanes>;

}  // namespace tavrel::detail
