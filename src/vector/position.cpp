// Points: in-place arithmetic, tolerant equality, interpolation, projections onto lines
// and planes, and the on-line and on-plane tests. Directions are normalised with
// normalise() (MK_RESNOR); equality and null tests read MK_RESABS at each call.

#include <cmath>

#include <tavrel/constants.h>
#include <tavrel/vector.h>

#include "vector/vector_ops.h"

using tavrel::detail::dot;
using tavrel::detail::length;
using tavrel::detail::normalised;
using tavrel::detail::vectors_equal;
using tavrel::detail::within_difference;

namespace {

// Point equality p == other.
TAVREL_ALWAYS_INLINE int points_equal(const MKPosition& p, const MKPosition& other)
{
    // Each axis is tested separately against MK_RESABS; the straight-line distance is not checked,
    // unlike in within_tol().
    return within_difference(p.x(), other.x(), MK_RESABS) &&
           within_difference(p.y(), other.y(), MK_RESABS) &&
           within_difference(p.z(), other.z(), MK_RESABS);
}

// POSEQ(p, q, tol).
TAVREL_ALWAYS_INLINE int within_tol(const MKPosition& p, const MKPosition& q, double tol)
{
    // One axis differing by more than tol already rules the pair out, so the squares are formed
    // only for differences no larger than tol. A negative tol is rejected here, as dx is never
    // below zero.
    const double dx = std::fabs(p.x() - q.x());
    if (dx > tol)
        return 0;
    const double dy = std::fabs(p.y() - q.y());
    if (dy > tol)
        return 0;
    const double dz = std::fabs(p.z() - q.z());
    if (dz > tol)
        return 0;
    // Strict: with tol 5, an offset of (3, 4, 0) gives 25 > 25 and fails, while (3, 3, 0) gives 25
    // > 18 and passes. A tol of 0 therefore rejects even identical points, and a NaN coordinate
    // ends here as 0.
    return tol * tol > dx * dx + dy * dy + dz * dz;
}

// p.project(on_line, direction): on_line + s * n for n the normalised direction and
// s = n . (p - on_line).
TAVREL_ALWAYS_INLINE MKPosition projected_on_line(const MKPosition& p, const MKPosition& on_line,
                                                  const MKVector& direction)
{
    const MKUnitVector n = normalised(direction);
    const MKVector w(p.x() - on_line.x(), p.y() - on_line.y(), p.z() - on_line.z());
    // The signed distance from on_line to the foot. For p = (3, 4, 0) and a line through the
    // origin along (2, 0, 0), n is (1, 0, 0), s is 3 and the foot is (3, 0, 0).
    const double s = dot(n, w);
    return MKPosition(on_line.x() + s * n.x(), on_line.y() + s * n.y(), on_line.z() + s * n.z());
}

// p.project_on_plane(on_plane, normal): p - n * h for n the normalised normal and
// h = (n . p) - (n . on_plane).
TAVREL_ALWAYS_INLINE MKPosition projected_on_plane(const MKPosition& p, const MKPosition& on_plane,
                                                   const MKVector& normal)
{
    const MKUnitVector n = normalised(normal);
    // The signed height of p above the plane: p = (1, 2, 7) over (0, 0, 2) with normal (0, 0, 1)
    // gives 7 - 2 = 5 and the foot (1, 2, 2). Taking the dot product of the difference instead
    // would round differently.
    const double h = dot(n, p) - dot(n, on_plane);
    return MKPosition(p.x() - n.x() * h, p.y() - n.y() * h, p.z() - n.z() * h);
}

}  // namespace

double MKPosition::len() const { return length(x(), y(), z()); }

double MKPosition::distance(const MKPosition& other) const
{
    return length(x() - other.x(), y() - other.y(), z() - other.z());
}

MKPosition MKPosition::operator-() const { return MKPosition(-x(), -y(), -z()); }

const MKPosition& MKPosition::operator+=(const MKVector& v)
{
    x() += v.x();
    y() += v.y();
    z() += v.z();
    return *this;
}

const MKPosition& MKPosition::operator+=(const MKPosition& p)
{
    x() += p.x();
    y() += p.y();
    z() += p.z();
    return *this;
}

const MKPosition& MKPosition::operator-=(const MKVector& v)
{
    x() -= v.x();
    y() -= v.y();
    z() -= v.z();
    return *this;
}

const MKPosition& MKPosition::operator*=(double s)
{
    x() *= s;
    y() *= s;
    z() *= s;
    return *this;
}

int MKPosition::operator==(const MKPosition& other) const { return points_equal(*this, other); }

// Another spelling of tolerant equality, not a logical and. Being overloaded, it evaluates both
// operands and does not short-circuit.
int MKPosition::operator&&(const MKPosition& other) const { return points_equal(*this, other); }

int MKPosition::operator!=(const MKPosition& other) const { return !points_equal(*this, other); }

int POSEQ(const MKPosition& p, const MKPosition& q, double tol) { return within_tol(p, q, tol); }

int MKPosition::is_pos_within_tol(const MKPosition& other, double tol) const
{
    return within_tol(*this, other, tol);
}

MKPosition interpolate(double t, const MKPosition& a, const MKPosition& b)
{
    // This form returns a at t = 0 and b at t = 1 for finite points, where a + t * (b - a) could
    // miss b by rounding. t is not clamped, so values outside 0 to 1 extrapolate.
    return MKPosition((1.0 - t) * a.x() + t * b.x(), (1.0 - t) * a.y() + t * b.y(),
                      (1.0 - t) * a.z() + t * b.z());
}

MKPosition MKPosition::project(MKPosition on_line, MKVector direction) const
{
    return projected_on_line(*this, on_line, direction);
}

MKPosition MKPosition::project_on_plane(MKPosition on_plane, MKUnitVector normal) const
{
    return projected_on_plane(*this, on_plane, normal);
}

int MKPosition::is_on_plane(MKPosition on_plane, MKUnitVector normal) const
{
    // A null normal would give a height of 0 and project the point onto itself, so every point
    // would pass the test below.
    if (vectors_equal(normal, MKNullVector))
        return 0;
    return points_equal(projected_on_plane(*this, on_plane, normal), *this);
}

// The direction comes first and the point second, the reverse of project() and is_on_plane().
int MKPosition::is_on_line(MKUnitVector direction, MKPosition on_line) const
{
    if (vectors_equal(direction, MKNullVector))
        return 0;
    return points_equal(projected_on_line(*this, on_line, direction), *this);
}
