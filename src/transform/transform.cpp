// Transforms: the absent-transform rules, composition, equality, inverse and application to
// points, free vectors and unit vectors.
//
// An absent transform (a null pointer) is the identity everywhere; the pointer forms below
// short-cut to their operand rather than compose with an identity, so they return it
// unchanged to the bit. Composition forms every new field from the old operands before
// anything is stored, so t *= t is safe. Every operation runs the formulas of
// transform_ops.h in its own body; the batch forms apply them element by element, or
// several elements a step in vector lanes with the same operations in each lane (SSE2 here,
// AVX2 and AVX-512 in files of their own, chosen at run time: base/cpu_features.h).

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include <tavrel/transform.h>

#include "base/cpu_features.h"
#include "base/platform.h"
#include "transform/batch_kernel_ops.h"
#include "transform/batch_kernels.h"
#include "transform/transform_ops.h"

using tavrel::detail::batch_simd_path;
using tavrel::detail::batch_transform;
using tavrel::detail::composed;
using tavrel::detail::identity_matrix;
using tavrel::detail::identity_transform;
using tavrel::detail::inverted;
using tavrel::detail::present_or_identity;
using tavrel::detail::simd_path;
using tavrel::detail::transform_kernels;
using tavrel::detail::transform_steps;
using tavrel::detail::transformed;

namespace {

// a == b: the scales, then translation component i and row i of the affine part for
// i = 0, 1, 2, exactly; the first pair that differs ends it.
TAVREL_ALWAYS_INLINE int same_numbers(const MKTransf& a, const MKTransf& b)
{
    if (!(a.get_scaling_part() == b.get_scaling_part()))
        return 0;
    for (int i = 0; i < 3; ++i) {
        if (!(a.get_translation_part()[i] == b.get_translation_part()[i]))
            return 0;
        for (int j = 0; j < 3; ++j)
            if (!(a.get_affine_part().element(i, j) == b.get_affine_part().element(i, j)))
                return 0;
    }
    return 1;
}

#ifdef TAVREL_HAVE_SSE2
// Two elements (six doubles, three 16-byte vectors) a step with SSE2, the baseline of every
// x86-64 CPU, compiled here and inlined: (x0 y0) (z0 x1) (y1 z1) regroup by one shuffle
// each into (x0 x1), (y0 y1), (z0 z1) (see batch_kernel_ops.h for the step).
struct sse2_lanes {
    using vec = __m128d;
    static constexpr std::size_t width = 2;

    static vec broadcast(double d) { return _mm_set1_pd(d); }
    static vec mul(vec a, vec b) { return _mm_mul_pd(a, b); }
    static vec add(vec a, vec b) { return _mm_add_pd(a, b); }

    static void load(const unsigned char* at, vec& x, vec& y, vec& z)
    {
        const vec m0 = _mm_loadu_pd(reinterpret_cast<const double*>(at));       // x0 y0
        const vec m1 = _mm_loadu_pd(reinterpret_cast<const double*>(at + 16));  // z0 x1
        const vec m2 = _mm_loadu_pd(reinterpret_cast<const double*>(at + 32));  // y1 z1
        x = _mm_shuffle_pd(m0, m1, 2);
        y = _mm_shuffle_pd(m0, m2, 1);
        z = _mm_shuffle_pd(m1, m2, 2);
    }

    static void store(unsigned char* at, vec x, vec y, vec z)
    {
        _mm_storeu_pd(reinterpret_cast<double*>(at), _mm_unpacklo_pd(x, y));         // x0 y0
        _mm_storeu_pd(reinterpret_cast<double*>(at + 16), _mm_shuffle_pd(z, x, 2));  // z0 x1
        _mm_storeu_pd(reinterpret_cast<double*>(at + 32), _mm_unpackhi_pd(y, z));    // y1 z1
    }
};

// The kernels of the wider paths, or null for a path without its own.
const transform_kernels* wide_kernels(simd_path path)
{
#ifdef TAVREL_HAVE_AVX512_KERNELS
    if (path == simd_path::avx512)
        return &tavrel::detail::avx512_transform_kernels;
#endif
#ifdef TAVREL_HAVE_AVX2_KERNELS
    if (path == simd_path::avx2)
        return &tavrel::detail::avx2_transform_kernels;
#endif
    (void)path;
    return nullptr;
}
#endif

// in[i] * t into out[i] for every i. Each element (each step of a vector kernel) is read
// whole before its result is written, so out may be in; *t must not overlap out.
//
// The vector kernels see the arrays through one view: an element is its three coordinates
// and nothing else, so an array of them is one run of 3 * count doubles, coordinate j of
// element i at byte 24 * i + 8 * j. They address it by a byte pointer to the array's start
// and touch it only with unaligned vector loads and stores, which access memory as bytes;
// no element's coordinates are reached through another element's.
//
// The widest path takes the longest run of whole steps, SSE2 pairs the rest, and the last
// odd element takes the per-call formula. A single element takes it at once in the exported
// function (batch, below), without looking at the path and without this function's
// set-up: a call for one element costs what the per-call form costs.
template <class V>
TAVREL_NOINLINE void transform_all(const V* in, std::size_t count, const MKTransf* t, V* out)
{
    if (!t) {
        if (out != in)
            std::copy(in, in + count, out);
        return;
    }
    std::size_t i = 0;
#ifdef TAVREL_HAVE_SSE2
    static_assert(sizeof(V) == 3 * sizeof(double) && std::is_standard_layout<V>::value,
                  "elements must be three contiguous doubles");
    if (count >= 2) {
        const simd_path path = batch_simd_path();
        if (path != simd_path::none) {
            constexpr bool is_point = std::is_same<V, MKPosition>::value;
            constexpr bool is_unit = std::is_same<V, MKUnitVector>::value;
            // A scale of exactly 1 is left out: 1 * r is r to the bit, even for a NaN, since
            // r comes out of arithmetic and is therefore a quiet one (and even when the
            // caller flushes subnormals to zero, which then happens to r already, unless
            // inputs alone are set to count as zero). Rigid transforms, the common case,
            // then take a quarter fewer multiplications.
            const bool scaled = !is_unit && t->get_scaling_part() != 1.0;
            const MKMatrix& a = t->get_affine_part();
            batch_transform numbers;
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) numbers.a[r][c] = a.element(r, c);
            numbers.s = t->get_scaling_part();
            for (int c = 0; c < 3; ++c) numbers.t[c] = t->get_translation_part()[c];
            const unsigned char* from = reinterpret_cast<const unsigned char*>(in);
            unsigned char* to = reinterpret_cast<unsigned char*>(out);
            const auto pairs = [&](std::size_t n) {
                i += scaled
                         ? transform_steps<sse2_lanes, true, is_point>(from + i * sizeof(V), n,
                                                                       numbers, to + i * sizeof(V))
                         : transform_steps<sse2_lanes, false, is_point>(from + i * sizeof(V), n,
                                                                        numbers,
                                                                        to + i * sizeof(V));
            };
            const transform_kernels* wide = wide_kernels(path);
            if (wide && count >= 2 * wide->width) {
                // First the elements before the first one whose output starts on a multiple
                // of the vector's width (at most width - 1 of them: an array of doubles is
                // 8-byte aligned): then no vector store spans two cache lines.
                const std::size_t bytes = wide->width * sizeof(double);
                std::size_t lead = 0;
                while (lead < wide->width &&
                       reinterpret_cast<std::uintptr_t>(to + lead * sizeof(V)) % bytes != 0)
                    ++lead;
                if (lead == wide->width)
                    lead = 0;
                pairs(lead);
                if (i < lead) {
                    out[i] = transformed(in[i], *t);
                    ++i;
                }
                const bool far = count * sizeof(V) >= tavrel::detail::far_output_bytes &&
                                 reinterpret_cast<std::uintptr_t>(to + i * sizeof(V)) % bytes == 0;
                i += (far ? wide->far_form : wide->form)[scaled][is_point](from + i * sizeof(V),
                                                                           count - i, numbers,
                                                                           to + i * sizeof(V));
            }
            pairs(count - i);
        }
    }
#endif
    for (; i < count; ++i) out[i] = transformed(in[i], *t);
}

}  // namespace

MKTransf::MKTransf()
    : m_affine(identity_matrix()), m_translation(), m_scaling(1.0), m_rotate(0), m_reflect(0),
      m_shear(0)
{}

MKTransf::MKTransf(const MKTransf* other) : MKTransf(present_or_identity(other)) {}

MKMatrix MKTransf::affine(const MKTransf* t) { return t ? t->m_affine : identity_matrix(); }
MKVector MKTransf::translation(const MKTransf* t) { return t ? t->m_translation : MKVector(); }
double MKTransf::GetScalingMatrix(const MKTransf* t) { return t ? t->m_scaling : 1.0; }
int MKTransf::rotate(const MKTransf* t) { return t ? t->m_rotate : 0; }
int MKTransf::reflect(const MKTransf* t) { return t ? t->m_reflect : 0; }
int MKTransf::shear(const MKTransf* t) { return t ? t->m_shear : 0; }

MKTransf operator*(const MKTransf& a, const MKTransf& b) { return composed(a, b); }
MKTransf operator*(const MKTransf& a, const MKTransf* b) { return b ? composed(a, *b) : a; }
MKTransf operator*(const MKTransf* a, const MKTransf& b) { return a ? composed(*a, b) : b; }

MKTransf MKTransf::compose(const MKTransf* a, const MKTransf* b)
{
    if (!a)
        return present_or_identity(b);
    return b ? composed(*a, *b) : *a;
}

const MKTransf& MKTransf::operator*=(const MKTransf& b)
{
    *this = composed(*this, b);
    return *this;
}

const MKTransf& MKTransf::operator*=(const MKTransf* b)
{
    if (b)
        *this = composed(*this, *b);
    return *this;
}

int MKTransf::operator==(const MKTransf& b) const { return same_numbers(*this, b); }

int MKTransf::operator!=(const MKTransf& b) const { return same_numbers(*this, b) ? 0 : 1; }

MKTransf MKTransf::inverse() const { return inverted(*this); }

MKTransf MKTransf::inverse(const MKTransf* t) { return t ? inverted(*t) : identity_transform(); }

MKPosition operator*(const MKPosition& p, const MKTransf& t) { return transformed(p, t); }

MKPosition operator*(const MKPosition& p, const MKTransf* t) { return t ? transformed(p, *t) : p; }

MKVector operator*(const MKVector& v, const MKTransf& t) { return transformed(v, t); }

MKVector operator*(const MKVector& v, const MKTransf* t) { return t ? transformed(v, *t) : v; }

MKUnitVector operator*(const MKUnitVector& u, const MKTransf& t) { return transformed(u, t); }

MKUnitVector operator*(const MKUnitVector& u, const MKTransf* t)
{
    return t ? transformed(u, *t) : u;
}

const MKPosition& MKPosition::operator*=(const MKTransf& t)
{
    *this = transformed(*this, t);
    return *this;
}

const MKVector& MKVector::operator*=(const MKTransf& t)
{
    *this = transformed(*this, t);
    return *this;
}

const MKUnitVector& MKUnitVector::operator*=(const MKTransf& t)
{
    *this = transformed(*this, t);
    return *this;
}

namespace {

template <class V>
TAVREL_ALWAYS_INLINE void batch(const V* in, int count, const MKTransf* t, V* out)
{
    if (count == 1 && t)
        *out = transformed(*in, *t);
    else if (count > 0)
        transform_all(in, static_cast<std::size_t>(count), t, out);
}

}  // namespace

void MKTransformPositions(const MKPosition* in, int count, const MKTransf* t, MKPosition* out)
{
    batch(in, count, t, out);
}

void MKTransformVectors(const MKVector* in, int count, const MKTransf* t, MKVector* out)
{
    batch(in, count, t, out);
}

void MKTransformUnitVectors(const MKUnitVector* in, int count, const MKTransf* t, MKUnitVector* out)
{
    batch(in, count, t, out);
}
