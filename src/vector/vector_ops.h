#ifndef TAVREL_VECTOR_VECTOR_OPS_H
#define TAVREL_VECTOR_VECTOR_OPS_H

// The component formulas of vectors, points and directions, inline, so that an exported
// operation that combines several of them (a projection, a direction test, a transform
// of a point) runs them in its own body instead of calling the exported operators. Each
// helper performs exactly the IEEE operations of the operator it stands for, in the same
// order: sums of three terms left to right in x, y, z, true divisions, no fusing (the
// library is built with -ffp-contract=off). Not part of the interface.
//
// The templates take any of MKVector, MKUnitVector and MKPosition (anything with x(),
// y(), z()); the operand order is the operator's, which only matters for NaN payloads.

#include <cmath>

#include <tavrel/constants.h>
#include <tavrel/vector.h>

#include "base/platform.h"
#include "base/tolerant_compare.h"

// The helpers too large for the compiler to inline on its own everywhere they are used (a
// transform composition, a projection) are TAVREL_ALWAYS_INLINE all the same, so that each
// exported operation stays one function body.

namespace tavrel::detail {

// sqrt((x * x + y * y) + z * z).
inline double length(double x, double y, double z) { return std::sqrt(x * x + y * y + z * z); }

// a . b = (a.x * b.x + a.y * b.y) + a.z * b.z, not clamped.
template <class A, class B>
inline double dot(const A& a, const B& b)
{
    return a.x() * b.x() + a.y() * b.y() + a.z() * b.z();
}

// a x b, first operand times second, as a value of type R.
template <class R, class A, class B>
inline R cross(const A& a, const B& b)
{
    return R(a.y() * b.z() - a.z() * b.y(), a.z() * b.x() - a.x() * b.z(),
             a.x() * b.y() - a.y() * b.x());
}

// The dot product of two directions, clamped to [-1, 1]; a NaN passes through.
inline double clamped_dot(const MKVector& a, const MKVector& b)
{
    const double d = dot(a, b);
    if (d > 1.0)
        return 1.0;
    if (d < -1.0)
        return -1.0;
    return d;
}

// The normalising rule: writes (x / L, y / L, z / L) into `u` unless MK_RESNOR > L, L the
// length of (x, y, z); a too short vector leaves `u` as it was (callers pass a null one).
inline void normalise_into(MKVector& u, double x, double y, double z)
{
    const double len = length(x, y, z);
    if (MK_RESNOR > len)
        return;  // too short for a direction
    u.x() = x / len;
    u.y() = y / len;
    u.z() = z / len;
}

// normalise(v).
inline MKUnitVector normalised(const MKVector& v)
{
    MKUnitVector u;
    normalise_into(u, v.x(), v.y(), v.z());
    return u;
}

// A unit vector holding exactly these components: not renormalised.
inline MKUnitVector as_unit_vector(double x, double y, double z)
{
    MKUnitVector u;
    u.x() = x;
    u.y() = y;
    u.z() = z;
    return u;
}

// Vector equality a == b: each component within the MK_RESABS band, x first.
inline int vectors_equal(const MKVector& a, const MKVector& b)
{
    return within_band(a.x(), b.x(), MK_RESABS) && within_band(a.y(), b.y(), MK_RESABS) &&
           within_band(a.z(), b.z(), MK_RESABS);
}

}  // namespace tavrel::detail

#endif  // TAVREL_VECTOR_VECTOR_OPS_H
