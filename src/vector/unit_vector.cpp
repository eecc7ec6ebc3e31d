// Directions: the normalising rules, vector equality and the direction predicates.
//
// Two length bounds exist on purpose. The normalising rule (the MKUnitVector constructors
// and normalise()) gives a direction to anything at least MK_RESNOR long; normalize()
// demands more than MK_RESABS. Null tests compare with MKNullVector or MKNullUnitVector by
// the MK_RESABS band. All globals are read at the moment of the call.

#include <cmath>

#include <tavrel/constants.h>
#include <tavrel/vector.h>

#include "base/trig.h"
#include "vector/vector_ops.h"

using tavrel::detail::clamped_dot;
using tavrel::detail::cross;
using tavrel::detail::dot;
using tavrel::detail::length;
using tavrel::detail::normalise_into;
using tavrel::detail::normalised;
using tavrel::detail::vectors_equal;
using tavrel::detail::near_zero;
using tavrel::detail::within_band;

// A vector too short for a direction leaves the unit vector at (0, 0, 0).
MKUnitVector::MKUnitVector(double x, double y, double z) { normalise_into(*this, x, y, z); }

MKUnitVector::MKUnitVector(double* const xyz) { normalise_into(*this, xyz[0], xyz[1], xyz[2]); }

MKUnitVector normalise(const MKVector& v) { return normalised(v); }

MKUnitVector MKVector::normalize() const
{
    MKUnitVector u;
    const double len = length(x(), y(), z());
    if (len > MK_RESABS) {
        u.x() = x() / len;
        u.y() = y() / len;
        u.z() = z() / len;
    }
    return u;
}

int operator==(const MKVector& a, const MKVector& b) { return vectors_equal(a, b); }

double operator%(const MKUnitVector& a, const MKUnitVector& b) { return clamped_dot(a, b); }

MKUnitVector operator-(const MKUnitVector& u)
{
    MKUnitVector r;
    r.x() = -u.x();
    r.y() = -u.y();
    r.z() = -u.z();
    return r;
}

namespace {

// |a x b|, as (a * b).len() computes it, without the vector in between.
TAVREL_ALWAYS_INLINE double cross_length(const MKVector& a, const MKVector& b)
{
    return length(a.y() * b.z() - a.z() * b.y(), a.z() * b.x() - a.x() * b.z(),
                  a.x() * b.y() - a.y() * b.x());
}

TAVREL_ALWAYS_INLINE int perpendicular_within(const MKVector& a, const MKVector& b, double tol)
{
    if (vectors_equal(a, MKNullVector) || vectors_equal(b, MKNullVector))
        return 0;
    return near_zero(dot(a, b), tol);
}

TAVREL_ALWAYS_INLINE int parallel_within(const MKVector& a, const MKVector& b, double tol)
{
    const MKUnitVector ua = normalised(a);
    const MKUnitVector ub = normalised(b);
    if (vectors_equal(ua, MKNullUnitVector) || vectors_equal(ub, MKNullUnitVector))
        return 0;
    if (!(cross_length(ua, ub) < tol))
        return 0;
    return within_band(clamped_dot(ua, ub), 1.0, MK_RESABS) ? 1 : -1;
}

}  // namespace

int perpendicular(const MKVector& a, const MKVector& b)
{
    return perpendicular_within(a, b, MK_RESABS);
}
int perpendicular(const MKVector& a, const MKVector& b, double tol)
{
    return perpendicular_within(a, b, tol);
}
int parallel(const MKVector& a, const MKVector& b) { return parallel_within(a, b, MK_RESABS); }
int parallel(const MKVector& a, const MKVector& b, double tol)
{
    return parallel_within(a, b, tol);
}

int MKVector::angle(const MKVector& other, double& result) const
{
    if (vectors_equal(*this, MKNullVector) || vectors_equal(other, MKNullVector))
        return 0;
    const double n = cross_length(*this, other);
    const double d = dot(*this, other);
    double a = tavrel::detail::atan2(n, d);
    if (near_zero(a, MK_RESNOR))
        a = 0.0;
    result = a;
    return 1;
}

int MKVector::GetComponentsAlongInclinedAxes(const MKUnitVector& a, const MKUnitVector& b,
                                             double& alpha, double& beta) const
{
    const double c = clamped_dot(a, b);
    // Axes pointing the same way span no plane to split the vector in.
    if (c >= 1.0 - MK_RESABS)
        return 0;
    const double p = dot(*this, cross<MKVector>(a, b));
    if (p > MK_RESABS || p < -MK_RESABS)
        return 0;  // outside the plane of the axes
    const double det = 1.0 - c * c;
    if (near_zero(det, MK_RESABS))
        return 0;  // axes too close to parallel
    const double va = dot(*this, a);
    const double vb = dot(*this, b);
    alpha = (va - c * vb) / det;
    beta = (vb - c * va) / det;
    return 1;
}
