// Points: in-place arithmetic, tolerant equality, interpolation, projections onto lines
// and planes, and the on-line and on-plane tests. Directions are normalised with
// normalise() (MK_RESNOR); equality and null tests read MK_RESABS at each call.

#include <cmath>

#include <tavrel/tolerances.h>
#include <tavrel/vector.h>

#include "frame/tolerant_compare.h"

using tavrel::detail::within_difference;

double MKPosition::len() const { return std::sqrt(x() * x() + y() * y() + z() * z()); }

double MKPosition::distance(const MKPosition& other) const { return (*this - other).len(); }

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

// Each axis is compared on its own, so points offset on several axes can match although their
// straight-line distance exceeds MK_RESABS.
int MKPosition::operator==(const MKPosition& other) const
{
    return within_difference(x(), other.x(), MK_RESABS) &&
           within_difference(y(), other.y(), MK_RESABS) &&
           within_difference(z(), other.z(), MK_RESABS);
}

// Tolerant equality, not a logical and: being overloaded, it evaluates both operands.
int MKPosition::operator&&(const MKPosition& other) const { return *this == other; }

int MKPosition::operator!=(const MKPosition& other) const { return !(*this == other); }

// The axis checks reject early; the strict sum of squares decides. With tol 1, offsets (0.8, 0.8,
// 0) pass each axis but fail as 1 > 1.28 is false. A tol of 0 rejects even identical points.
int POSEQ(const MKPosition& p, const MKPosition& q, double tol)
{
    const double dx = std::fabs(p.x() - q.x());
    if (dx > tol)
        return 0;
    const double dy = std::fabs(p.y() - q.y());
    if (dy > tol)
        return 0;
    const double dz = std::fabs(p.z() - q.z());
    if (dz > tol)
        return 0;
    return tol * tol > dx * dx + dy * dy + dz * dz;
}

int MKPosition::is_pos_within_tol(const MKPosition& other, double tol) const
{
    return POSEQ(*this, other, tol);
}

MKPosition interpolate(double t, const MKPosition& a, const MKPosition& b)
{
    // Weighting both ends returns b's finite coordinates exactly at t = 1; t outside 0 to 1
    // extrapolates.
    return MKPosition((1.0 - t) * a.x() + t * b.x(), (1.0 - t) * a.y() + t * b.y(),
                      (1.0 - t) * a.z() + t * b.z());
}

MKPosition MKPosition::project(MKPosition on_line, MKVector direction) const
{
    // Unit length makes s a signed distance along the line: (3, 4, 0) onto the x axis gives s = 3.
    // A direction shorter than MK_RESNOR becomes zero, and the result is on_line.
    const MKUnitVector n = normalise(direction);
    const MKVector w = *this - on_line;
    const double s = n % w;
    return MKPosition(on_line.x() + s * n.x(), on_line.y() + s * n.y(), on_line.z() + s * n.z());
}

MKPosition MKPosition::project_on_plane(MKPosition on_plane, MKUnitVector normal) const
{
    const MKUnitVector n = normalise(normal);
    // Signed height above the plane: z = 5 over the plane z = 2 gives h = 3, which is then
    // subtracted along n.
    const double h = (n % *this) - (n % on_plane);
    return MKPosition(x() - n.x() * h, y() - n.y() * h, z() - n.z() * h);
}

int MKPosition::is_on_plane(MKPosition on_plane, MKUnitVector normal) const
{
    // A zero normal would project every point onto itself and so accept it.
    if (normal == MKNullVector)
        return 0;
    return project_on_plane(on_plane, normal) == *this;
}

int MKPosition::is_on_line(MKUnitVector direction, MKPosition on_line) const
{
    // A zero direction would collapse the line to the single point on_line.
    if (direction == MKNullVector)
        return 0;
    return project(on_line, direction) == *this;
}
