#ifndef TAVREL_TRANSFORM_TRANSFORM_OPS_H
#define TAVREL_TRANSFORM_TRANSFORM_OPS_H

// Composition, inverse and application of transforms, inline, so that every exported
// transform operation (and the batch forms, element by element) runs them in its own body
// with exactly the operations of the formulas in <tavrel/transform.h>, in their order.
// Not part of the interface.

#include <tavrel/transform.h>

#include "transform/matrix_ops.h"

namespace tavrel::detail {

// Truth value of a flag as 0 or 1.
inline int flag(int f) { return f != 0 ? 1 : 0; }

inline MKTransf identity_transform()
{
    return MKTransf(identity_matrix(), MKVector(), 1.0, 0, 0, 0);
}

// *t, or the identity for a null t.
inline MKTransf present_or_identity(const MKTransf* t) { return t ? *t : identity_transform(); }

// a * b: affine part a.A x b.A, translation (b.s * (a.t x b.A)) + b.t, scale b.s * a.s.
// The reflect flags are truth values: two reflections cancel whatever non-zero values
// they were stored with. Forced inline: as plain inline, GCC keeps one out-of-line copy and
// the exported products, compositions and factories call it.
TAVREL_ALWAYS_INLINE MKTransf composed(const MKTransf& a, const MKTransf& b)
{
    const MKMatrix& ba = b.get_affine_part();
    const double bs = b.get_scaling_part();
    const MKVector& at = a.get_translation_part();
    const MKVector& bt = b.get_translation_part();
    const double x = at.x(), y = at.y(), z = at.z();
    return MKTransf(product(a.get_affine_part(), ba),
                    MKVector(bs * row_times(ba, x, y, z, 0) + bt.x(),
                             bs * row_times(ba, x, y, z, 1) + bt.y(),
                             bs * row_times(ba, x, y, z, 2) + bt.z()),
                    bs * a.get_scaling_part(), a.get_rotate_flag() || b.get_rotate_flag(),
                    flag(a.get_reflect_flag()) ^ flag(b.get_reflect_flag()),
                    a.get_shear_flag() || b.get_shear_flag());
}

// t.inverse(): the identity when the shear flag is set, else the pure translation by -t
// composed with the transposed linear part and the reciprocal scale. Forced inline for the
// same reason as composed().
TAVREL_ALWAYS_INLINE MKTransf inverted(const MKTransf& t)
{
    if (t.get_shear_flag())
        return identity_transform();  // not orthogonal: no inverse offered
    const MKVector& d = t.get_translation_part();
    const MKTransf back(identity_matrix(), MKVector(-d.x(), -d.y(), -d.z()), 1.0, 0, 0, 0);
    const MKTransf unturn(transposed(t.get_affine_part()), MKVector(), 1.0 / t.get_scaling_part(),
                          t.get_rotate_flag(), t.get_reflect_flag(), 0);
    return composed(back, unturn);
}

// p * t = (s * (p x A)) + t.
inline MKPosition transformed(const MKPosition& p, const MKTransf& t)
{
    const MKMatrix& a = t.get_affine_part();
    const double s = t.get_scaling_part();
    const MKVector& d = t.get_translation_part();
    const double x = p.x(), y = p.y(), z = p.z();
    return MKPosition(s * row_times(a, x, y, z, 0) + d.x(), s * row_times(a, x, y, z, 1) + d.y(),
                      s * row_times(a, x, y, z, 2) + d.z());
}

// v * t = s * (v x A).
inline MKVector transformed(const MKVector& v, const MKTransf& t)
{
    const MKMatrix& a = t.get_affine_part();
    const double s = t.get_scaling_part();
    const double x = v.x(), y = v.y(), z = v.z();
    return MKVector(s * row_times(a, x, y, z, 0), s * row_times(a, x, y, z, 1),
                    s * row_times(a, x, y, z, 2));
}

// u * t = u x A, not renormalised.
inline MKUnitVector transformed(const MKUnitVector& u, const MKTransf& t)
{
    const MKMatrix& a = t.get_affine_part();
    const double x = u.x(), y = u.y(), z = u.z();
    return as_unit_vector(row_times(a, x, y, z, 0), row_times(a, x, y, z, 1),
                          row_times(a, x, y, z, 2));
}

}  // namespace tavrel::detail

#endif  // TAVREL_TRANSFORM_TRANSFORM_OPS_H
