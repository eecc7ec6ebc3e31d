// Component arithmetic of free vectors and the operators that mix vectors and points.
// Every formula is evaluated exactly as written: sums of three terms left to right in the
// order x, y, z, and divisions as true divisions.

#include <tavrel/vector.h>

#include "vector/vector_ops.h"

using tavrel::detail::cross;
using tavrel::detail::dot;

// The components are squared without scaling: (3, 4, 0) gives 5, but components around 1e200 give
// infinity and around 1e-200 give 0.
double MKVector::len() const { return tavrel::detail::length(x(), y(), z()); }

// Each component reads only its own counterpart, so v += v doubles v correctly. The const
// reference returned can be read but not assigned through.
const MKVector& MKVector::operator+=(const MKVector& v)
{
    x() += v.x();
    y() += v.y();
    z() += v.z();
    return *this;
}

const MKVector& MKVector::operator-=(const MKVector& v)
{
    x() -= v.x();
    y() -= v.y();
    z() -= v.z();
    return *this;
}

// The factor is a copy, so v *= v.x() scales all three by the old x: (2, 3, 4) becomes (4, 6, 8).
const MKVector& MKVector::operator*=(double s)
{
    x() *= s;
    y() *= s;
    z() *= s;
    return *this;
}

// A zero divisor is not caught: nonzero components become infinities, zero ones NaN.
const MKVector& MKVector::operator/=(double s)
{
    x() /= s;
    y() /= s;
    z() /= s;
    return *this;
}

MKVector operator+(const MKVector& a, const MKVector& b)
{
    return MKVector(a.x() + b.x(), a.y() + b.y(), a.z() + b.z());
}

MKPosition operator+(const MKPosition& a, const MKVector& b)
{
    return MKPosition(a.x() + b.x(), a.y() + b.y(), a.z() + b.z());
}

MKPosition operator+(const MKVector& a, const MKPosition& b)
{
    return MKPosition(a.x() + b.x(), a.y() + b.y(), a.z() + b.z());
}

// The sum of two points is itself a point, so (a + b) / 2.0 is their midpoint.
MKPosition operator+(const MKPosition& a, const MKPosition& b)
{
    return MKPosition(a.x() + b.x(), a.y() + b.y(), a.z() + b.z());
}

MKVector operator-(const MKVector& a, const MKVector& b)
{
    return MKVector(a.x() - b.x(), a.y() - b.y(), a.z() - b.z());
}

// The free vector leading from b to a.
MKVector operator-(const MKPosition& a, const MKPosition& b)
{
    return MKVector(a.x() - b.x(), a.y() - b.y(), a.z() - b.z());
}

MKPosition operator-(const MKPosition& a, const MKVector& b)
{
    return MKPosition(a.x() - b.x(), a.y() - b.y(), a.z() - b.z());
}

// Negates instead of subtracting from zero, so a component 0.0 becomes -0.0.
MKVector operator-(const MKVector& v) { return MKVector(-v.x(), -v.y(), -v.z()); }

MKVector operator*(const MKVector& v, double s)
{
    return MKVector(s * v.x(), s * v.y(), s * v.z());
}

MKVector operator*(double s, const MKVector& v)
{
    return MKVector(s * v.x(), s * v.y(), s * v.z());
}

MKPosition operator*(const MKPosition& p, double s)
{
    return MKPosition(s * p.x(), s * p.y(), s * p.z());
}

MKVector operator/(const MKVector& v, double s)
{
    return MKVector(v.x() / s, v.y() / s, v.z() / s);
}

MKPosition operator/(const MKPosition& p, double s)
{
    return MKPosition(p.x() / s, p.y() / s, p.z() / s);
}

// Between vectors * is the cross product and % the dot product; swapping the operands of * flips
// the sign: x * y is z, y * x is -z.
MKVector operator*(const MKVector& a, const MKVector& b) { return cross<MKVector>(a, b); }
MKPosition operator*(const MKPosition& p, const MKUnitVector& u) { return cross<MKPosition>(p, u); }
MKPosition operator*(const MKUnitVector& u, const MKPosition& p) { return cross<MKPosition>(u, p); }

// Not clamped, unlike the overload for two MKUnitVector operands, so the static types decide: (2,
// 0, 0) % (3, 0, 0) is 6.
double operator%(const MKVector& a, const MKVector& b) { return dot(a, b); }
double operator%(const MKPosition& p, const MKVector& v) { return dot(p, v); }
double operator%(const MKVector& v, const MKPosition& p) { return dot(v, p); }
// The point's signed distance from the origin along u, when u has length 1.
double operator%(const MKPosition& p, const MKUnitVector& u) { return dot(p, u); }
double operator%(const MKUnitVector& u, const MKPosition& p) { return dot(u, p); }
