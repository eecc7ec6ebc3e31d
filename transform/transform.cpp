// Transforms: the absent-transform rules, composition, equality, inverse and application to
// points, free vectors and unit vectors.
//
// An absent transform (a null pointer) is the identity everywhere; the pointer forms below
// short-cut to their operand rather than compose with an identity, so they return it
// unchanged to the bit. Composition forms every new field from the old operands before
// anything is stored, so t *= t is safe.

#include <algorithm>
#include <type_traits>

#include <tavrel/transform.h>

#include "transform_ops.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define TAVREL_BATCH_SSE2 1
#endif

using tavrel::detail::composed;
using tavrel::detail::identity_matrix;
using tavrel::detail::identity_transform;
using tavrel::detail::inverted;
using tavrel::detail::present_or_identity;
using tavrel::detail::transformed;

namespace {

// a == b: the scales, then translation component i and row i of the affine part for
// i = 0, 1, 2, exactly; the first pair that differs ends it.
int same_numbers(const MKTransf& a, const MKTransf& b)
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

#ifdef TAVREL_BATCH_SSE2
// Two elements at once with SSE2: two elements are six doubles, three 16-byte lanes
// (x0, y0), (z0, x1), (y1, z1), and each output lane is formed from the matching inputs
// and matrix columns. Every lane performs the scalar formula of transform_ops.h, operand
// for operand: ((x * a0j + y * a1j) + z * a2j), then s times that, then + t_j, so each
// element gets the bits of the per-call form.
class pair_kernel {
public:
    // `scaled` and `translated` say whether s, and t, take part (points: both; free
    // vectors: s only; unit vectors: neither).
    pair_kernel(const MKTransf& t, bool scaled, bool translated)
        : m_scaled(scaled), m_translated(translated)
    {
        const MKMatrix& a = t.get_affine_part();
        for (int i = 0; i < 3; ++i) {
            m_a01[i] = _mm_set_pd(a.element(i, 1), a.element(i, 0));
            m_a20[i] = _mm_set_pd(a.element(i, 0), a.element(i, 2));
            m_a12[i] = _mm_set_pd(a.element(i, 2), a.element(i, 1));
        }
        m_s = _mm_set1_pd(t.get_scaling_part());
        const MKVector& d = t.get_translation_part();
        m_t01 = _mm_set_pd(d.y(), d.x());
        m_t20 = _mm_set_pd(d.x(), d.z());
        m_t12 = _mm_set_pd(d.z(), d.y());
    }

    // Transforms the two elements at src[0..5] into dst[0..5]; reads all six doubles
    // before writing any, so dst may be src.
    void apply(const double* src, double* dst) const
    {
        const __m128d l0 = _mm_loadu_pd(src);
        const __m128d l1 = _mm_loadu_pd(src + 2);
        const __m128d l2 = _mm_loadu_pd(src + 4);
        const __m128d r0 = finish(lane(_mm_unpacklo_pd(l0, l0), _mm_unpackhi_pd(l0, l0),
                                       _mm_unpacklo_pd(l1, l1), m_a01),
                                  m_t01);
        const __m128d r1 = finish(lane(_mm_shuffle_pd(l0, l1, 2), _mm_shuffle_pd(l0, l2, 1),
                                       _mm_shuffle_pd(l1, l2, 2), m_a20),
                                  m_t20);
        const __m128d r2 = finish(lane(_mm_unpackhi_pd(l1, l1), _mm_unpacklo_pd(l2, l2),
                                       _mm_unpackhi_pd(l2, l2), m_a12),
                                  m_t12);
        _mm_storeu_pd(dst, r0);
        _mm_storeu_pd(dst + 2, r1);
        _mm_storeu_pd(dst + 4, r2);
    }

private:
    static __m128d lane(__m128d x, __m128d y, __m128d z, const __m128d (&a)[3])
    {
        return _mm_add_pd(_mm_add_pd(_mm_mul_pd(x, a[0]), _mm_mul_pd(y, a[1])), _mm_mul_pd(z, a[2]));
    }

    __m128d finish(__m128d r, __m128d t) const
    {
        if (m_scaled)
            r = _mm_mul_pd(m_s, r);
        if (m_translated)
            r = _mm_add_pd(r, t);
        return r;
    }

    __m128d m_a01[3], m_a20[3], m_a12[3];  // row i of A, columns (0, 1), (2, 0), (1, 2)
    __m128d m_s;
    __m128d m_t01, m_t20, m_t12;
    bool m_scaled;
    bool m_translated;
};
#endif

// in[i] * t into out[i] for every i. The transform is copied first: its numbers cannot
// change under the writes to `out`. Each element (each pair, with SSE2) is read whole
// before its result is written, so out may be in.
template <class V>
void transform_all(const V* in, std::size_t count, const MKTransf* t, V* out)
{
    if (!t) {
        if (out != in)
            std::copy(in, in + count, out);
        return;
    }
    const MKTransf copy = *t;
    std::size_t i = 0;
#ifdef TAVREL_BATCH_SSE2
    // The pairs are read and written as runs of six doubles: the three coordinates of
    // each element are its only storage.
    static_assert(sizeof(V) == 3 * sizeof(double) && std::is_standard_layout<V>::value,
                  "elements must be three contiguous doubles");
    const bool is_point = std::is_same<V, MKPosition>::value;
    const bool is_unit = std::is_same<V, MKUnitVector>::value;
    const pair_kernel kernel(copy, !is_unit, is_point);
    for (; i + 1 < count; i += 2)
        kernel.apply(in[i].get_coords(), out[i].get_coords());
#endif
    for (; i < count; ++i)
        out[i] = transformed(in[i], copy);
}

}  // namespace

MKTransf::MKTransf()
    : m_affine(identity_matrix()), m_translation(), m_scaling(1.0), m_rotate(0), m_reflect(0), m_shear(0)
{
}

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

MKUnitVector operator*(const MKUnitVector& u, const MKTransf* t) { return t ? transformed(u, *t) : u; }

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

void MKTransformPositions(const MKPosition* in, std::size_t count, const MKTransf* t, MKPosition* out)
{
    transform_all(in, count, t, out);
}

void MKTransformVectors(const MKVector* in, std::size_t count, const MKTransf* t, MKVector* out)
{
    transform_all(in, count, t, out);
}

void MKTransformUnitVectors(const MKUnitVector* in, std::size_t count, const MKTransf* t,
                            MKUnitVector* out)
{
    transform_all(in, count, t, out);
}
