#ifndef TAVREL_INTERSECT_H
#define TAVREL_INTERSECT_H

/// @file
/// Intersections of lines, planes and a circle, the identical-axis test and the signed area
/// of a polygon. The real roots of a quadratic, roots(), are declared in <tavrel/roots.h>,
/// which this header includes.
///
/// A line is a point and an MKUnitVector direction, a plane a point and an MKUnitVector
/// normal, a circle its centre, radius and the normal of its plane. The unit vectors are
/// used as given (not normalised again unless a comment says so): pass vectors of length 1.
/// Decisions read MK_RESABS (and, for line-line, MK_RESNOR) at every call; "null" is the
/// null test of <tavrel/vector.h>, every component strictly inside +/-MK_RESABS.
///
/// Out-parameters. The functions return an int code and write their results through
/// references or pointers only on success, so a failed call leaves the caller's values
/// as they were. Two exceptions, both stated at the function: MKIntersectCirclePlane clears
/// both of its points first, and MKIntersectPlanePlane writes the direction before its last
/// two checks, which may still fail.

#include <tavrel/export.h>  // first: the export macro and the check for C++17

#include <tavrel/roots.h>
#include <tavrel/vector.h>

/// Intersection of the line through `line_point` along `direction` with the plane through
/// `plane_point` with normal `normal`; note the order: point and direction of the line,
/// then point and normal of the plane.
/// Returns 1 and writes `result` on success. In order:
/// - returns 0 when the direction or the normal is null: no line, or no plane;
/// - a line within MK_RESABS of perpendicular (|normal x direction| < MK_RESABS) meets the
///   plane at the foot of `line_point`, its projection onto the plane;
/// - a line parallel to the plane (|direction . normal| < MK_RESABS, clamped dot product)
///   returns 0, whatever its distance from the plane;
/// - otherwise result = line_point + t * direction, t = -((normal . w) / (normal . direction))
///   with w = line_point - plane_point.
TAVREL_EXPORT int MKIntersectLinePlane(const MKPosition& line_point, const MKUnitVector& direction,
                                       const MKPosition& plane_point, const MKUnitVector& normal,
                                       MKPosition& result);

/// Intersection line of the plane through `point1` with normal `normal1` and the plane
/// through `point2` with normal `normal2`; note the order: both points, then both normals.
/// Returns 1 with `line_point` on both planes and `line_direction` = normalise(normal1 x
/// normal2), so the sense of the line follows the order of the normals. `line_point` is
/// the point of the first plane reached from `point1` straight across the line.
/// Returns 0 when a normal is null or |normal1 x normal2| < MK_RESABS (parallel planes);
/// both outputs are then untouched.
/// Watch out: `line_direction` is written as soon as the planes are known not to be
/// parallel. The two checks after it can still fail (a cross product too short to have a
/// direction, possible only with MK_RESABS below MK_RESNOR, and a crossing too shallow to
/// place the point); the call then returns 0 with the direction written and the point
/// untouched.
TAVREL_EXPORT int MKIntersectPlanePlane(const MKPosition& point1, const MKPosition& point2,
                                        const MKUnitVector& normal1, const MKUnitVector& normal2,
                                        MKPosition& line_point, MKUnitVector& line_direction);

/// Intersection of the circle around `centre` with radius `radius` in the plane with normal
/// `circle_normal`, and the plane through `plane_point` with normal `plane_normal`.
/// `points` must address two writable points. Both are set to (0, 0, 0) before anything
/// else, so they are defined whatever the result. Returns the number of points found:
/// - 0 for a null normal, for planes within MK_RESABS of parallel (the circle lies in a
///   parallel plane, or in the plane itself), or when the circle misses the plane;
/// - 1 when the circle touches the line in which the planes meet: the foot F of the centre
///   on that line lies at a distance e from the centre with |e - radius| < MK_RESABS;
///   both points are then F;
/// - 2 with points[0] = F + h * D and points[1] = F - h * D, h = radius * cos(asin(e /
///   radius)) the half chord and D the direction that MKIntersectPlanePlane gives for
///   (circle_normal, plane_normal): points[0] lies along circle_normal x plane_normal.
TAVREL_EXPORT int MKIntersectCirclePlane(const MKPosition& centre, const double& radius,
                                         const MKUnitVector& circle_normal,
                                         const MKPosition& plane_point,
                                         const MKUnitVector& plane_normal,
                                         MKPosition* const points);

/// Intersection point of the line through `point1` along `direction1` and the line through
/// `point2` along `direction2`; note the order: both points, then both directions.
/// Returns 1 and writes `result`, the point of the second line that meets the first.
/// Returns 0, `result` untouched, for parallel lines and for skew ones. Parallel here means
/// |direction1 x direction2| < MK_RESNOR, not MK_RESABS: lines only slightly apart in
/// direction are still intersected, however far away they meet. Skew means that `point2`
/// fails MKPosition::is_on_plane for the plane through `point1` spanned by the two
/// directions (the MK_RESABS rule on each coordinate of the offset).
TAVREL_EXPORT int MKIntersectLineLine(const MKPosition& point1, const MKPosition& point2,
                                      const MKUnitVector& direction1,
                                      const MKUnitVector& direction2, MKPosition& result);

/// 1 when the two axes are the same line: their directions are parallel, in either sense
/// (| |direction1 . direction2| - 1 | < MK_RESABS, clamped dot product), and one of the
/// points lies closer than `tol` to the other axis (strictly). Only one of the two
/// distances needs to pass; they differ when the directions are not exactly parallel.
TAVREL_EXPORT int IdenticalAxis(MKPosition point1, MKUnitVector direction1, MKPosition point2,
                                MKUnitVector direction2, double tol);

/// Signed area of the polygon of `count` vertices `vertices[0]` ... `vertices[count - 1]`
/// (closed back to the first), seen along `normal`: (normal . S) / 2 with S the sum of the
/// cross products vertices[i] x vertices[i + 1] of the vertices taken as vectors from the
/// origin. Positive when the vertices run counter-clockwise seen from the side `normal`
/// points to (right-hand rule), negative when clockwise. The normal is not normalised: a
/// longer one scales the area by its length. Fewer than three vertices, or a null
/// `vertices`, give 0.0.
TAVREL_EXPORT double GetSignedAreaOfPolygon(int count, const MKPosition* vertices,
                                            const MKUnitVector& normal);

#endif  // TAVREL_INTERSECT_H
