// Transforms: the absent-transform rules, composition, equality, inverse and application to
// points, free vectors and unit vectors.
//
// An absent transform (a null pointer) is the identity everywhere; the pointer forms below
// short-cut to their operand rather than compose with an identity, so they return it
// unchanged to the bit. Composition forms every new field from the old operands before
// anything is stored, so t *= t is safe.

#include <tavrel/transform.h>

namespace {

// Truth value of a flag as 0 or 1.
int flag(int f) { return f != 0 ? 1 : 0; }

// A unit vector holding exactly these components: no renormalisation.
MKUnitVector as_unit_vector(const MKVector& v)
{
    MKUnitVector u;
    u.x() = v.x();
    u.y() = v.y();
    u.z() = v.z();
    return u;
}

}  // namespace

MKTransf::MKTransf()
    : m_affine(::GetScalingMatrix(1.0)), m_translation(), m_scaling(1.0), m_rotate(0), m_reflect(0),
      m_shear(0)
{
}

MKTransf::MKTransf(const MKTransf* other) : MKTransf(other ? *other : MKTransf()) {}

MKMatrix MKTransf::affine(const MKTransf* t) { return t ? t->m_affine : ::GetScalingMatrix(1.0); }
MKVector MKTransf::translation(const MKTransf* t) { return t ? t->m_translation : MKVector(); }
double MKTransf::GetScalingMatrix(const MKTransf* t) { return t ? t->m_scaling : 1.0; }
int MKTransf::rotate(const MKTransf* t) { return t ? t->m_rotate : 0; }
int MKTransf::reflect(const MKTransf* t) { return t ? t->m_reflect : 0; }
int MKTransf::shear(const MKTransf* t) { return t ? t->m_shear : 0; }

MKTransf operator*(const MKTransf& a, const MKTransf& b)
{
    const MKMatrix& ba = b.get_affine_part();
    const double bs = b.get_scaling_part();
    // The reflect flags are truth values: two reflections cancel whatever non-zero values
    // they were stored with.
    return MKTransf(a.get_affine_part() * ba, (a.get_translation_part() * ba) * bs + b.get_translation_part(),
                    bs * a.get_scaling_part(), a.get_rotate_flag() || b.get_rotate_flag(),
                    flag(a.get_reflect_flag()) ^ flag(b.get_reflect_flag()),
                    a.get_shear_flag() || b.get_shear_flag());
}

MKTransf operator*(const MKTransf& a, const MKTransf* b) { return b ? a * *b : a; }
MKTransf operator*(const MKTransf* a, const MKTransf& b) { return a ? *a * b : b; }

MKTransf MKTransf::compose(const MKTransf* a, const MKTransf* b)
{
    if (!a)
        return MKTransf(b);
    return *a * b;
}

const MKTransf& MKTransf::operator*=(const MKTransf& b)
{
    *this = *this * b;
    return *this;
}

const MKTransf& MKTransf::operator*=(const MKTransf* b)
{
    if (b)
        *this = *this * *b;
    return *this;
}

int MKTransf::operator==(const MKTransf& b) const
{
    if (!(m_scaling == b.m_scaling))
        return 0;
    for (int i = 0; i < 3; ++i) {
        if (!(m_translation[i] == b.m_translation[i]))
            return 0;
        for (int j = 0; j < 3; ++j)
            if (!(m_affine.element(i, j) == b.m_affine.element(i, j)))
                return 0;
    }
    return 1;
}

int MKTransf::operator!=(const MKTransf& b) const { return *this == b ? 0 : 1; }

MKTransf MKTransf::inverse() const
{
    if (m_shear)
        return MKTransf();  // not orthogonal: no inverse offered
    // A pure translation by -t, then the transposed linear part with the reciprocal scale.
    const MKTransf back(::GetScalingMatrix(1.0), -m_translation, 1.0, 0, 0, 0);
    const MKTransf unturn(m_affine.transpose(), MKVector(), 1.0 / m_scaling, m_rotate, m_reflect, 0);
    return back * unturn;
}

MKTransf MKTransf::inverse(const MKTransf* t) { return t ? t->inverse() : MKTransf(); }

MKPosition operator*(const MKPosition& p, const MKTransf& t)
{
    return (p * t.get_affine_part()) * t.get_scaling_part() + t.get_translation_part();
}

MKPosition operator*(const MKPosition& p, const MKTransf* t) { return t ? p * *t : p; }

MKVector operator*(const MKVector& v, const MKTransf& t)
{
    return (v * t.get_affine_part()) * t.get_scaling_part();
}

MKVector operator*(const MKVector& v, const MKTransf* t) { return t ? v * *t : v; }

MKUnitVector operator*(const MKUnitVector& u, const MKTransf& t)
{
    return as_unit_vector(static_cast<const MKVector&>(u) * t.get_affine_part());
}

MKUnitVector operator*(const MKUnitVector& u, const MKTransf* t) { return t ? u * *t : u; }

const MKPosition& MKPosition::operator*=(const MKTransf& t)
{
    *this = *this * t;
    return *this;
}

const MKVector& MKVector::operator*=(const MKTransf& t)
{
    *this = *this * t;
    return *this;
}

const MKUnitVector& MKUnitVector::operator*=(const MKTransf& t)
{
    MKVector::operator*=(t.get_affine_part());
    return *this;
}
