// Directions: the normalising rules, vector equality and the direction predicates.
//
// Two length bounds exist on purpose. The normalising rule (the MKUnitVector constructors
// and normalise()) gives a direction to anything at least MK_RESNOR long; normalize()
// demands more than MK_RESABS. Null tests compare with MKNullVector or MKNullUnitVector by
// the MK_RESABS band. All globals are read at the moment of the call.

#include <cmath>

#include <tavrel/tolerances.h>
#include <tavrel/vector.h>

#include "frame/tolerant_compare.h"
#include "frame/trig.h"

using tavrel::detail::near_zero;
using tavrel::detail::within_band;

namespace {

double length(double x, double y, double z) { return std::sqrt(x * x + y * y + z * z); }

}  // namespace

MKUnitVector::MKUnitVector(double x, double y, double z)
{
    const double len = length(x, y, z);
    if (MK_RESNOR > len)
        return;  // too short for a direction: stays (0, 0, 0)
    this->x() = x / len;
    this->y() = y / len;
    this->z() = z / len;
}

MKUnitVector::MKUnitVector(double* const xyz) : MKUnitVector(xyz[0], xyz[1], xyz[2]) {}

MKUnitVector normalise(const MKVector& v) { return MKUnitVector(v.x(), v.y(), v.z()); }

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

int operator==(const MKVector& a, const MKVector& b)
{
    return within_band(a.x(), b.x(), MK_RESABS) && within_band(a.y(), b.y(), MK_RESABS) &&
           within_band(a.z(), b.z(), MK_RESABS);
}

double operator%(const MKUnitVector& a, const MKUnitVector& b)
{
    const double d = a.x() * b.x() + a.y() * b.y() + a.z() * b.z();
    if (d > 1.0)
        return 1.0;
    if (d < -1.0)
        return -1.0;
    return d;
}

MKUnitVector operator-(const MKUnitVector& u)
{
    MKUnitVector r;
    r.x() = -u.x();
    r.y() = -u.y();
    r.z() = -u.z();
    return r;
}

namespace {

int perpendicular_within(const MKVector& a, const MKVector& b, double tol)
{
    if (a == MKNullVector || b == MKNullVector)
        return 0;
    return near_zero(a % b, tol);
}

int parallel_within(const MKVector& a, const MKVector& b, double tol)
{
    const MKUnitVector ua = normalise(a);
    const MKUnitVector ub = normalise(b);
    if (ua == MKNullUnitVector || ub == MKNullUnitVector)
        return 0;
    if (!((ua * ub).len() < tol))
        return 0;
    return within_band(ua % ub, 1.0, MK_RESABS) ? 1 : -1;
}

}  // namespace

int perpendicular(const MKVector& a, const MKVector& b) { return perpendicular_within(a, b, MK_RESABS); }
int perpendicular(const MKVector& a, const MKVector& b, double tol) { return perpendicular_within(a, b, tol); }
int parallel(const MKVector& a, const MKVector& b) { return parallel_within(a, b, MK_RESABS); }
int parallel(const MKVector& a, const MKVector& b, double tol) { return parallel_within(a, b, tol); }

int MKVector::angle(const MKVector& other, double& result) const
{
    if (*this == MKNullVector || other == MKNullVector)
        return 0;
    const double n = (*this * other).len();
    const double d = *this % other;
    double a = tavrel::detail::atan2(n, d);
    if (near_zero(a, MK_RESNOR))
        a = 0.0;
    result = a;
    return 1;
}

int MKVector::GetComponentsAlongInclinedAxes(const MKUnitVector& a, const MKUnitVector& b,
                                             double& alpha, double& beta) const
{
    const double c = a % b;  // clamped
    // Axes pointing the same way span no plane to split the vector in.
    if (c >= 1.0 - MK_RESABS)
        return 0;
    const double p = *this % (a * b);
    if (p > MK_RESABS || p < -MK_RESABS)
        return 0;  // outside the plane of the axes
    const double det = 1.0 - c * c;
    if (near_zero(det, MK_RESABS))
        return 0;  // axes too close to parallel
    const double va = *this % a;
    const double vb = *this % b;
    alpha = (va - c * vb) / det;
    beta = (vb - c * va) / det;
    return 1;
}
