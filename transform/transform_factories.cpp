// Factories of transforms. Each fills all six fields; the composite ones are built by
// composing simpler transforms left to right, exactly as their descriptions read, so their
// numbers follow from the composition rule.

#include <cmath>

#include <tavrel/constants.h>
#include <tavrel/transform.h>

#include "frame/trig.h"

namespace {

MKTransf translation_by(const MKVector& v) { return MKTransf(GetScalingMatrix(1.0), v, 1.0, 0, 0, 0); }

MKVector as_vector(const MKPosition& p) { return MKVector(p.x(), p.y(), p.z()); }

// A turn by 0 (either zero) is no turn; a NaN angle is.
int turns(double angle) { return angle == 0.0 ? 0 : 1; }

}  // namespace

MKTransf GetScaleTransf(double s) { return MKTransf(GetScalingMatrix(1.0), MKVector(), s, 0, 0, 0); }

MKTransf GetScaleTransf(double sx, double sy, double sz)
{
    const double len = std::sqrt(sx * sx + sy * sy + sz * sz);
    return MKTransf(GetScalingMatrix(sx / len, sy / len, sz / len), MKVector(), len, 0, 0, 1);
}

MKTransf GetRotateTransf(double angle, const MKVector& axis)
{
    return MKTransf(GetRotationMatrix(angle, axis), MKVector(), 1.0, turns(angle), 0, 0);
}

MKTransf GetRotateTransf(double angle, const MKPosition& p, const MKUnitVector& axis)
{
    const MKTransf to_p = translation_by(as_vector(p));
    const MKTransf turn(GetRotationMatrix(angle, axis), MKVector(), 1.0, turns(angle), 0, 0);
    return (to_p.inverse() * turn) * to_p;
}

MKTransf GetReflectTransf(const MKVector& normal)
{
    // The mirror matrix is diagonal, and mixes no axes, when the normal lies along an axis
    // (or is null). A NaN component does not compare equal to 0 and so counts as non-zero.
    const int zeros = (normal.x() == 0.0) + (normal.y() == 0.0) + (normal.z() == 0.0);
    return MKTransf(GetReflectionMatrix(normal), MKVector(), 1.0, zeros >= 2 ? 0 : 1, 1, 0);
}

MKTransf GetReflectTransf(const MKPosition& p, const MKUnitVector& normal)
{
    const MKTransf to_p = translation_by(as_vector(p));
    return (to_p * GetReflectTransf(normal)) * to_p.inverse();
}

MKTransf GetTranslateTransf(const MKVector& v) { return translation_by(v); }

MKTransf GetCoordinateTransf(const MKPosition& origin, const MKUnitVector& u, const MKUnitVector& w)
{
    const double d = u % w;  // the clamped dot product of two directions
    const MKUnitVector y = normalise(w - d * u);
    const MKVector z = u * y;
    return MKTransf(MKMatrix(u, y, z), as_vector(origin), 1.0, 1, 0, 0);
}

MKTransf GetRestoreTransf(const MKMatrix& affine, const MKVector& translation, double scaling,
                          int rotate, int reflect, int shear)
{
    return MKTransf(affine, translation, scaling, rotate, reflect, shear);
}

MKTransf get_transform_to_xy_plane(const MKUnitVector& n, const MKPosition& p)
{
    MKTransf t;
    const double r = std::sqrt(n.z() * n.z() + n.y() * n.y());
    const double a1 = tavrel::detail::atan2(n.x(), r);
    t *= GetRotateTransf(a1, MKYAxis);
    if (r > MK_RESABS) {
        const double a2 = -tavrel::detail::atan2(n.y() / r, n.z() / r);
        t *= GetRotateTransf(a2, MKXAxis);
    }
    t *= GetTranslateTransf(MKVector(-p.x(), -p.y(), -p.z()));
    return MKTransf(t.affine().transpose(), t.translation(), t.get_scaling_part(), t.rotate(),
                    t.reflect(), t.shear());
}
