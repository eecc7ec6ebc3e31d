// Intersections of lines, planes and a circle, and the identical-axis test.
//
// Implementation notes. Each function runs its checks in a fixed order, and the first one
// that decides ends the call; out-parameters are assigned only at the end of a successful
// path, except where the header says otherwise (the circle's points are cleared first, the
// plane-plane direction is written before its last two checks). The given unit vectors are
// used as they are; the products are those of <tavrel/vector.h>: `%` between two unit
// vectors is the clamped dot product, `%` with a plain vector the raw one.

#include <cassert>
#include <cmath>

#include <tavrel/intersect.h>
#include <tavrel/tolerances.h>
#include <tavrel/vector.h>

#include "base/tolerant_compare.h"
#include "base/trig.h"

using tavrel::detail::near_zero;
using tavrel::detail::within_band;

namespace {

bool is_null(const MKVector& v) { return v == MKNullVector; }

}  // namespace

int MKIntersectLinePlane(const MKPosition& line_point, const MKUnitVector& direction,
                         const MKPosition& plane_point, const MKUnitVector& normal,
                         MKPosition& result)
{
    // Without this check a null direction or normal would pass as "perpendicular" below
    // and report a point: the foot of line_point, or line_point itself.
    if (is_null(direction) || is_null(normal))
        return 0;

    const MKVector w = line_point - plane_point;
    if ((normal * direction).len() < MK_RESABS) {
        result = line_point.project_on_plane(plane_point, normal);
        return 1;
    }
    if (near_zero(direction % normal, MK_RESABS))
        return 0;
    const double t = -((normal % w) / (normal % direction));
    result = line_point + t * direction;
    return 1;
}

int MKIntersectPlanePlane(const MKPosition& point1, const MKPosition& point2,
                          const MKUnitVector& normal1, const MKUnitVector& normal2,
                          MKPosition& line_point, MKUnitVector& line_direction)
{
    if (is_null(normal1) || is_null(normal2))
        return 0;
    const MKVector c = normal1 * normal2;
    if (c.len() < MK_RESABS)
        return 0;
    line_direction = normalise(c);
    if (is_null(line_direction))
        return 0;

    // `across` lies in the first plane, at right angles to the line; walking from point1
    // along it reaches the line where the walk meets the second plane.
    const MKVector across = normal1 * line_direction;
    const double s1 = (point2 - point1) % normal2;
    const double s2 = across % normal2;
    if (near_zero(s2, MK_RESABS))
        return 0;
    line_point = point1 + (s1 / s2) * across;
    return 1;
}

int MKIntersectCirclePlane(const MKPosition& centre, const double& radius,
                           const MKUnitVector& circle_normal, const MKPosition& plane_point,
                           const MKUnitVector& plane_normal, MKPosition* const points)
{
    assert(points != nullptr);
    points[0] = MKPosition(0.0, 0.0, 0.0);
    points[1] = MKPosition(0.0, 0.0, 0.0);

    if (is_null(circle_normal) || is_null(plane_normal))
        return 0;
    if ((circle_normal * plane_normal).len() < MK_RESABS)
        return 0;

    MKPosition line_point(0.0, 0.0, 0.0);
    MKUnitVector line_direction = MKNullUnitVector;
    if (!MKIntersectPlanePlane(centre, plane_point, circle_normal, plane_normal, line_point,
                               line_direction))
        return 0;

    const MKPosition foot = centre.project(line_point, line_direction);
    const double e = (foot - centre).len();
    if (within_band(e, radius, MK_RESABS)) {
        points[0] = foot;
        points[1] = foot;
        return 1;
    }
    if (e > radius)
        return 0;
    const double half_chord = radius * tavrel::detail::cos(tavrel::detail::asin(e / radius));
    points[0] = foot + line_direction * half_chord;
    points[1] = foot - line_direction * half_chord;
    return 2;
}

int MKIntersectLineLine(const MKPosition& point1, const MKPosition& point2,
                        const MKUnitVector& direction1, const MKUnitVector& direction2,
                        MKPosition& result)
{
    const MKVector c = direction1 * direction2;
    const MKUnitVector n = normalise(c);
    if (c.len() < MK_RESNOR)
        return 0;
    if (!point2.is_on_plane(point1, n))
        return 0;
    const double s = ((direction1 * (point1 - point2)) % c) / (c % c);
    result = point2 + s * direction2;
    return 1;
}

int IdenticalAxis(MKPosition point1, MKUnitVector direction1, MKPosition point2,
                  MKUnitVector direction2, double tol)
{
    const double k = std::fabs(direction2 % direction1);
    if (!within_band(k, 1.0, MK_RESABS))
        return 0;
    if (point1.distance(point1.project(point2, direction2)) < tol)
        return 1;
    return point2.distance(point2.project(point1, direction1)) < tol;
}
