// The batch-transform kernels for AVX2: four elements (twelve doubles, three 32-byte
// vectors) a step. Compiled with AVX2 enabled and FMA not; chosen at run time
// (base/cpu_features.h).
//
// The twelve doubles of four elements are (x0 y0 z0 x1) (y1 z1 x2 y2) (z2 x3 y3 z3). Their
// 16-byte halves regroup into (x0 y0 x2 y2), (z0 x1 z2 x3) and (y1 z1 y3 z3), from which one
// blend or shuffle each gives (x0 x1 x2 x3), (y0 y1 y2 y3) and (z0 z1 z2 z3); the results go
// back by the same steps reversed. Arrays much larger than the caches are written with
// stores that bypass the caches (see batch_kernels.h).

#include <immintrin.h>

#include "transform/batch_kernel_ops.h"

namespace tavrel::detail {
namespace {

struct avx2_lanes {
    using vec = __m256d;
    static constexpr std::size_t width = 4;

    static vec broadcast(double d) { return _mm256_set1_pd(d); }
    static vec mul(vec a, vec b) { return _mm256_mul_pd(a, b); }
    static vec add(vec a, vec b) { return _mm256_add_pd(a, b); }

    static void load(const unsigned char* at, vec& x, vec& y, vec& z)
    {
        const vec in0 = _mm256_loadu_pd(reinterpret_cast<const double*>(at));
        const vec in1 = _mm256_loadu_pd(reinterpret_cast<const double*>(at + 32));
        const vec in2 = _mm256_loadu_pd(reinterpret_cast<const double*>(at + 64));
        const vec m03 = _mm256_permute2f128_pd(in0, in1, 0x30);  // x0 y0 x2 y2
        const vec m14 = _mm256_permute2f128_pd(in0, in2, 0x21);  // z0 x1 z2 x3
        const vec m25 = _mm256_permute2f128_pd(in1, in2, 0x30);  // y1 z1 y3 z3
        x = _mm256_blend_pd(m03, m14, 0xa);
        y = _mm256_shuffle_pd(m03, m25, 0x5);
        z = _mm256_blend_pd(m14, m25, 0xa);
    }

    static void join(vec x, vec y, vec z, vec (&out)[3])
    {
        const vec m03 = _mm256_unpacklo_pd(x, y);    // x0 y0 x2 y2
        const vec m14 = _mm256_blend_pd(x, z, 0x5);  // z0 x1 z2 x3
        const vec m25 = _mm256_unpackhi_pd(y, z);    // y1 z1 y3 z3
        out[0] = _mm256_permute2f128_pd(m03, m14, 0x20);
        out[1] = _mm256_permute2f128_pd(m25, m03, 0x30);
        out[2] = _mm256_permute2f128_pd(m14, m25, 0x31);
    }

    static void store(unsigned char* at, vec x, vec y, vec z)
    {
        vec out[3];
        join(x, y, z, out);
        for (int k = 0; k < 3; ++k)
            _mm256_storeu_pd(reinterpret_cast<double*>(at + 32 * k), out[k]);
    }

    static void load_far(const unsigned char* at, vec& x, vec& y, vec& z) { load(at, x, y, z); }

    static void store_far(unsigned char* at, vec x, vec y, vec z)
    {
        vec out[3];
        join(x, y, z, out);
        for (int k = 0; k < 3; ++k)
            _mm256_stream_pd(reinterpret_cast<double*>(at + 32 * k), out[k]);
    }

    static void fence() { _mm_sfence(); }
};

}  // namespace

extern const transform_kernels avx2_transform_kernels = kernels_of<avx2_lanes>;

}  // namespace tavrel::detail
