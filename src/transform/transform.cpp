// Transforms: the absent-transform rules, composition, equality, inverse and application to
// points, free vectors and unit vectors.
//
// An absent transform (a null pointer) is the identity everywhere; the pointer forms below
// short-cut to their operand rather than compose with an identity, so they return it
// unchanged to the bit. Composition forms every new field from the old operands before
// anything is stored, so t *= t is safe. Every operation runs the formulas of
// transform_ops.h in its own body; the batch forms apply them element by element (two
// elements per step where SSE2 is available, with the same operations in each lane).

#include <algorithm>
#include <type_traits>

#include <tavrel/transform.h>

#include "base/platform.h"
#include "transform/transform_ops.h"

using tavrel::detail::composed;
using tavrel::detail::identity_matrix;
using tavrel::detail::identity_transform;
using tavrel::detail::inverted;
using tavrel::detail::present_or_identity;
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
// Two elements at once with SSE2: their coordinates are regrouped into (x0, x1),
// (y0, y1), (z0, z1), each output coordinate j of both elements is formed at once, lane k
// from element k, by the scalar formula of transform_ops.h, operand for operand
// (((x * a0j + y * a1j) + z * a2j), then s times that, then + t_j), and the results go
// back in element order. So each element gets the bits of the per-call form.
//
// `scaled` and `translated` say whether s, and t, take part: points take both, free
// vectors s only, unit vectors neither. A scale of exactly 1 is left out as well: 1 * r
// is r to the bit, even for a NaN, since r comes out of arithmetic and is therefore a
// quiet one (and even when the caller flushes subnormals to zero, which then happens to
// r already, unless inputs alone are set to count as zero). Rigid transforms, the common
// case, then take a quarter fewer multiplications.
template <bool scaled, bool translated>
class pair_kernel {
public:
    explicit pair_kernel(const MKTransf& t)
    {
        const MKMatrix& a = t.get_affine_part();
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) m_a[i][j] = _mm_set1_pd(a.element(i, j));
        m_s = _mm_set1_pd(t.get_scaling_part());
        for (int j = 0; j < 3; ++j) m_t[j] = _mm_set1_pd(t.get_translation_part()[j]);
    }

    // Transforms the two elements whose six coordinates start at byte `src` of an array
    // view (see transform_all) into the six at `dst`. Reads all six before writing any, so
    // dst may be src.
    void apply(const unsigned char* src, unsigned char* dst) const
    {
        const __m128d m0 = _mm_loadu_pd(reinterpret_cast<const double*>(src));       // x0 y0
        const __m128d m1 = _mm_loadu_pd(reinterpret_cast<const double*>(src + 16));  // z0 x1
        const __m128d m2 = _mm_loadu_pd(reinterpret_cast<const double*>(src + 32));  // y1 z1
        const __m128d x = _mm_shuffle_pd(m0, m1, 2);
        const __m128d y = _mm_shuffle_pd(m0, m2, 1);
        const __m128d z = _mm_shuffle_pd(m1, m2, 2);
        // rj = (coordinate j of element 0, coordinate j of element 1)
        const __m128d r0 = coordinate(x, y, z, 0);
        const __m128d r1 = coordinate(x, y, z, 1);
        const __m128d r2 = coordinate(x, y, z, 2);
        _mm_storeu_pd(reinterpret_cast<double*>(dst), _mm_unpacklo_pd(r0, r1));         // x0', y0'
        _mm_storeu_pd(reinterpret_cast<double*>(dst + 16), _mm_shuffle_pd(r2, r0, 2));  // z0', x1'
        _mm_storeu_pd(reinterpret_cast<double*>(dst + 32), _mm_unpackhi_pd(r1, r2));    // y1', z1'
    }

private:
    __m128d coordinate(__m128d x, __m128d y, __m128d z, int j) const
    {
        __m128d r = _mm_add_pd(_mm_add_pd(_mm_mul_pd(x, m_a[0][j]), _mm_mul_pd(y, m_a[1][j])),
                               _mm_mul_pd(z, m_a[2][j]));
        if (scaled)
            r = _mm_mul_pd(m_s, r);
        if (translated)
            r = _mm_add_pd(r, m_t[j]);
        return r;
    }

    __m128d m_a[3][3];  // each element of A in both lanes
    __m128d m_s;
    __m128d m_t[3];
};

// Transforms the pairs among the first `count` elements; returns how many elements that
// covered.
template <bool scaled, bool translated, class V>
std::size_t transform_pairs(const V* in, std::size_t count, const MKTransf& t, V* out)
{
    const pair_kernel<scaled, translated> kernel(t);
    const unsigned char* from = reinterpret_cast<const unsigned char*>(in);
    unsigned char* to = reinterpret_cast<unsigned char*>(out);
    std::size_t i = 0;
    for (; i + 1 < count; i += 2) kernel.apply(from + i * sizeof(V), to + i * sizeof(V));
    return i;
}
#endif

// in[i] * t into out[i] for every i. Each element (each pair, with SSE2) is read whole
// before its result is written, so out may be in; *t must not overlap out.
template <class V>
void transform_all(const V* in, std::size_t count, const MKTransf* t, V* out)
{
    if (!t) {
        if (out != in)
            std::copy(in, in + count, out);
        return;
    }
    std::size_t i = 0;
#ifdef TAVREL_HAVE_SSE2
    // The array view: an element is its three coordinates and nothing else, so the array
    // is one run of 3 * count doubles, coordinate j of element i at byte 24 * i + 8 * j.
    // The kernels address it through a byte pointer to the array and touch it only with
    // unaligned SIMD loads and stores (which access memory as bytes), never through one
    // element's coordinate pointer past its three doubles.
    static_assert(sizeof(V) == 3 * sizeof(double) && std::is_standard_layout<V>::value,
                  "elements must be three contiguous doubles");
    constexpr bool is_point = std::is_same<V, MKPosition>::value;
    constexpr bool is_unit = std::is_same<V, MKUnitVector>::value;
    if (count >= 2) {
        if (is_unit || t->get_scaling_part() == 1.0)
            i = transform_pairs<false, is_point>(in, count, *t, out);
        else
            i = transform_pairs<true, is_point>(in, count, *t, out);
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

void MKTransformPositions(const MKPosition* in, int count, const MKTransf* t, MKPosition* out)
{
    if (count > 0)
        transform_all(in, static_cast<std::size_t>(count), t, out);
}

void MKTransformVectors(const MKVector* in, int count, const MKTransf* t, MKVector* out)
{
    if (count > 0)
        transform_all(in, static_cast<std::size_t>(count), t, out);
}

void MKTransformUnitVectors(const MKUnitVector* in, int count, const MKTransf* t, MKUnitVector* out)
{
    if (count > 0)
        transform_all(in, static_cast<std::size_t>(count), t, out);
}
