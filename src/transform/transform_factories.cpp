// Factories of transforms. Each fills all six fields; the composite ones are built by
// composing simpler transforms left to right, exactly as their descriptions read, so their
// numbers follow from the composition rule.

#include <cmath>

#include <tavrel/tolerances.h>
#include <tavrel/transform.h>
#include <tavrel/vector.h>

#include "base/trig.h"
#include "transform/transform_ops.h"

using tavrel::detail::composed;
using tavrel::detail::identity_matrix;
using tavrel::detail::identity_transform;
using tavrel::detail::inverted;

namespace {

MKTransf translation_by(const MKVector& v) { return MKTransf(identity_matrix(), v, 1.0, 0, 0, 0); }

MKVector as_vector(const MKPosition& p) { return MKVector(p.x(), p.y(), p.z()); }

// A turn by 0 (either zero) is no turn; a NaN angle is.
int turns(double angle) { return angle == 0.0 ? 0 : 1; }

// GetRotateTransf(angle, axis).
MKTransf rotation_by(double angle, const MKVector& axis)
{
    return MKTransf(GetRotationMatrix(angle, axis), MKVector(), 1.0, turns(angle), 0, 0);
}

// GetReflectTransf(normal).
MKTransf mirror_in(const MKVector& normal)
{
    // The mirror matrix is diagonal, and mixes no axes, when the normal lies along an axis
    // (or is null). A NaN component does not compare equal to 0 and so counts as non-zero.
    const int zeros = (normal.x() == 0.0) + (normal.y() == 0.0) + (normal.z() == 0.0);
    return MKTransf(tavrel::detail::reflection_matrix(normal), MKVector(), 1.0, zeros >= 2 ? 0 : 1,
                    1, 0);
}

}  // namespace

MKTransf GetScaleTransf(double s) { return MKTransf(identity_matrix(), MKVector(), s, 0, 0, 0); }

MKTransf GetScaleTransf(double sx, double sy, double sz)
{
    const double len = std::sqrt(sx * sx + sy * sy + sz * sz);
    return MKTransf(tavrel::detail::scaling_matrix(sx / len, sy / len, sz / len), MKVector(), len,
                    0, 0, 1);
}

MKTransf GetRotateTransf(double angle, const MKVector& axis) { return rotation_by(angle, axis); }

MKTransf GetRotateTransf(double angle, const MKPosition& p, const MKUnitVector& axis)
{
    const MKTransf to_p = translation_by(as_vector(p));
    return composed(composed(inverted(to_p), rotation_by(angle, axis)), to_p);
}

MKTransf GetReflectTransf(const MKVector& normal) { return mirror_in(normal); }

MKTransf GetReflectTransf(const MKPosition& p, const MKUnitVector& normal)
{
    const MKTransf to_p = translation_by(as_vector(p));
    return composed(composed(to_p, mirror_in(normal)), inverted(to_p));
}

MKTransf GetTranslateTransf(const MKVector& v) { return translation_by(v); }

MKTransf GetCoordinateTransf(const MKPosition& origin, const MKUnitVector& u, const MKUnitVector& w)
{
    const double d = tavrel::detail::clamped_dot(u,
                                                 w);  // the clamped dot product of two directions
    const MKUnitVector y = tavrel::detail::normalised(
        MKVector(w.x() - d * u.x(), w.y() - d * u.y(), w.z() - d * u.z()));
    const MKVector z = tavrel::detail::cross<MKVector>(u, y);
    return MKTransf(MKMatrix(u, y, z), as_vector(origin), 1.0, 1, 0, 0);
}

MKTransf GetRestoreTransf(const MKMatrix& affine, const MKVector& translation, double scaling,
                          int rotate, int reflect, int shear)
{
    return MKTransf(affine, translation, scaling, rotate, reflect, shear);
}

MKTransf get_transform_to_xy_plane(const MKUnitVector& n, const MKPosition& p)
{
    MKTransf t = identity_transform();
    const double r = std::sqrt(n.z() * n.z() + n.y() * n.y());
    const double a1 = tavrel::detail::atan2(n.x(), r);
    t = composed(t, rotation_by(a1, MKYAxis));
    if (r > MK_RESABS) {
        const double a2 = -tavrel::detail::atan2(n.y() / r, n.z() / r);
        t = composed(t, rotation_by(a2, MKXAxis));
    }
    t = composed(t, translation_by(MKVector(-p.x(), -p.y(), -p.z())));
    return MKTransf(tavrel::detail::transposed(t.get_affine_part()), t.get_translation_part(),
                    t.get_scaling_part(), t.get_rotate_flag(), t.get_reflect_flag(),
                    t.get_shear_flag());
}
