// Line-plane, plane-plane, circle-plane and line-line intersections and IdenticalAxis.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <tavrel/constants.h>
#include <tavrel/intersect.h>
#include <tavrel/vector.h>

#include "support/expect_xyz.h"
#include "support/scoped_global.h"

namespace {

// The half chords below go through asin and cos, which may differ in the last bit between
// C runtimes; a few ulps of a value near 2 is far below this.
constexpr double kTrigTolerance = 1e-12;

// An out-parameter value no call computes, to show that a failed call left it alone.
const MKPosition kUntouched(-7.0, -7.0, -7.0);

using tavrel_test::expect_xyz;

TEST(IntersectLinePlane, CasesInTheirOrder)
{
    struct Case {
        const char* what;
        MKPosition point;
        MKUnitVector direction;
        MKPosition plane_point;
        MKUnitVector normal;
        int expected;
        MKPosition at;  // kUntouched when the call fails
    };
    const MKPosition origin(0, 0, 0);
    const Case cases[] = {
        {"perpendicular", {1, 2, 5}, MKZAxis, origin, MKZAxis, 1, {1, 2, 0}},
        // Slanted by 0.0005: the slanted line would meet the plane at x = 0.9975, but the
        // perpendicular branch answers the foot of the line's point.
        {"within MK_RESABS of perpendicular",
         {1, 2, 5},
         MKUnitVector(0.0005, 0, 1),
         origin,
         MKZAxis,
         1,
         {1, 2, 0}},
        {"slanted", {1, 2, 5}, MKUnitVector(3, 0, 4), origin, MKZAxis, 1, {-2.75, 2, 0}},
        {"slanted, plane point off the origin",
         {0, 0, 0},
         MKUnitVector(3, 0, 4),
         {9, 9, 4},
         MKZAxis,
         1,
         {3, 0, 4}},
        {"parallel, off the plane", {1, 2, 5}, MKXAxis, origin, MKZAxis, 0, kUntouched},
        {"parallel, in the plane", {1, 2, 0}, MKXAxis, origin, MKZAxis, 0, kUntouched},
        {"null direction", {1, 2, 5}, MKNullUnitVector, origin, MKZAxis, 0, kUntouched},
        {"null normal", {1, 2, 5}, MKZAxis, origin, MKNullUnitVector, 0, kUntouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MKPosition at = kUntouched;
        EXPECT_EQ(MKIntersectLinePlane(c.point, c.direction, c.plane_point, c.normal, at),
                  c.expected);
        expect_xyz(at, c.at.x(), c.at.y(), c.at.z());
    }
}

TEST(IntersectLinePlane, ParallelBandReadsResabsAtTheCall)
{
    const MKUnitVector shallow(1, 0, 0.005);  // meets z = 0 at x = -200 from (0, 0, 1)
    MKPosition at = kUntouched;
    EXPECT_EQ(MKIntersectLinePlane(MKPosition(0, 0, 1), shallow, MKPosition(), MKZAxis, at), 1);
    EXPECT_NEAR(at.x(), -200.0, 1e-9);  // up to the rounding of t and its product
    EXPECT_EQ(at.z(), 0.0);

    ScopedGlobal<double> looser(MK_RESABS, 0.01);
    at = kUntouched;
    EXPECT_EQ(MKIntersectLinePlane(MKPosition(0, 0, 1), shallow, MKPosition(), MKZAxis, at), 0);
    expect_xyz(at, kUntouched.x(), kUntouched.y(), kUntouched.z());
}

TEST(IntersectPlanePlane, LineOnBothPlanes)
{
    struct Case {
        const char* what;
        MKPosition p1, p2;
        MKUnitVector n1, n2;
        MKPosition at;
        MKVector along;
    };
    const Case cases[] = {
        {"through the origin", {0, 0, 0}, {0, 0, 0}, MKZAxis, MKXAxis, {0, 0, 0}, {0, 1, 0}},
        {"sense follows the order of the normals",
         {0, 0, 0},
         {0, 0, 0},
         MKXAxis,
         MKZAxis,
         {0, 0, 0},
         {0, -1, 0}},
        // z = 2 and x = 3: the point is reached from (0, 0, 2) straight across the line.
        {"offset planes", {0, 0, 2}, {3, 5, 0}, MKZAxis, MKXAxis, {3, 0, 2}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MKPosition at = kUntouched;
        MKUnitVector along = MKXAxis;
        EXPECT_EQ(MKIntersectPlanePlane(c.p1, c.p2, c.n1, c.n2, at, along), 1);
        expect_xyz(at, c.at.x(), c.at.y(), c.at.z());
        expect_xyz(along, c.along.x(), c.along.y(), c.along.z());
    }
}

TEST(IntersectPlanePlane, EarlyFailuresLeaveBothOutputs)
{
    struct Case {
        const char* what;
        MKUnitVector n1, n2;
    };
    const Case cases[] = {
        {"parallel", MKZAxis, MKZAxis},
        {"opposite", MKZAxis, -MKZAxis},
        {"within MK_RESABS of parallel", MKZAxis, MKUnitVector(0.0009, 0, 1)},
        {"first normal null", MKNullUnitVector, MKZAxis},
        {"second normal null", MKZAxis, MKNullUnitVector},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MKPosition at = kUntouched;
        MKUnitVector along = MKXAxis;
        EXPECT_EQ(MKIntersectPlanePlane(MKPosition(), MKPosition(0, 0, 1), c.n1, c.n2, at, along),
                  0);
        expect_xyz(at, kUntouched.x(), kUntouched.y(), kUntouched.z());
        expect_xyz(along, 1, 0, 0);
    }
}

TEST(IntersectPlanePlane, DirectionWrittenBeforeALateFailure)
{
    // With MK_RESABS below MK_RESNOR, a cross product of length 1e-10 is long enough to
    // pass the parallel test but too short to have a direction: the null direction is
    // written, then the call fails and leaves the point alone.
    ScopedGlobal<double> tiny(MK_RESABS, 1e-12);
    const MKUnitVector tilted(1e-10, 0, 1);
    MKPosition at = kUntouched;
    MKUnitVector along = MKXAxis;
    EXPECT_EQ(MKIntersectPlanePlane(MKPosition(), MKPosition(), MKZAxis, tilted, at, along), 0);
    expect_xyz(along, 0, 0, 0);
    expect_xyz(at, kUntouched.x(), kUntouched.y(), kUntouched.z());
}

TEST(IntersectCirclePlane, RadiusTwoAgainstPlanesXEqualsK)
{
    // The circle of radius 2 about the origin in z = 0, cut by the plane x = k.
    struct Case {
        const char* what;
        double k;
        int expected;
        MKPosition p0, p1;
    };
    const Case cases[] = {
        {"touches", 2.0, 1, {2, 0, 0}, {2, 0, 0}},
        {"touches within MK_RESABS", 2.0005, 1, {2.0005, 0, 0}, {2.0005, 0, 0}},
        {"misses by MK_RESABS", 2.001, 0, {0, 0, 0}, {0, 0, 0}},
        {"misses", 3.0, 0, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MKPosition points[2] = {kUntouched, kUntouched};
        EXPECT_EQ(MKIntersectCirclePlane(MKPosition(), 2.0, MKZAxis, MKPosition(c.k, 0, 0), MKXAxis,
                                         points),
                  c.expected);
        expect_xyz(points[0], c.p0.x(), c.p0.y(), c.p0.z());
        expect_xyz(points[1], c.p1.x(), c.p1.y(), c.p1.z());
    }

    // Cut at x = 1: the first point lies along Z x X = +Y, the line's direction.
    MKPosition points[2];
    ASSERT_EQ(MKIntersectCirclePlane(MKPosition(), 2.0, MKZAxis, MKPosition(1, 0, 0), MKXAxis,
                                     points),
              2);
    const double root3 = std::sqrt(3.0);
    EXPECT_EQ(points[0].x(), 1.0);
    EXPECT_NEAR(points[0].y(), root3, kTrigTolerance);
    EXPECT_EQ(points[0].z(), 0.0);
    EXPECT_EQ(points[1].x(), 1.0);
    EXPECT_NEAR(points[1].y(), -root3, kTrigTolerance);
    EXPECT_EQ(points[1].z(), 0.0);
}

TEST(IntersectCirclePlane, PointsClearedOnEveryFailure)
{
    struct Case {
        const char* what;
        MKUnitVector circle_normal, plane_normal;
    };
    const Case cases[] = {
        {"circle normal null", MKNullUnitVector, MKXAxis},
        {"plane normal null", MKZAxis, MKNullUnitVector},
        {"circle in a parallel plane", MKZAxis, MKZAxis},
        {"circle in the plane itself, opposite normal", MKZAxis, -MKZAxis},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MKPosition points[2] = {kUntouched, kUntouched};
        EXPECT_EQ(MKIntersectCirclePlane(MKPosition(), 2.0, c.circle_normal, MKPosition(),
                                         c.plane_normal, points),
                  0);
        expect_xyz(points[0], 0, 0, 0);
        expect_xyz(points[1], 0, 0, 0);
    }
}

TEST(IntersectCirclePlane, TiltedPointsLieOnCircleAndPlane)
{
    // A fixture in general position: both points must be at the radius from the centre,
    // in the circle's plane and in the cutting plane (the predicates' MK_RESABS rules).
    const MKPosition centre(1, 2, 3);
    const double radius = 5.0;
    const MKUnitVector circle_normal(1, 1, 1);
    const MKPosition plane_point(2, 0, 0);
    const MKUnitVector plane_normal(1, -2, 0.5);
    MKPosition points[2];
    ASSERT_EQ(MKIntersectCirclePlane(centre, radius, circle_normal, plane_point, plane_normal,
                                     points),
              2);
    for (const MKPosition& p : points) {
        EXPECT_NEAR(p.distance(centre), radius, kTrigTolerance);
        EXPECT_EQ(p.is_on_plane(centre, circle_normal), 1);
        EXPECT_EQ(p.is_on_plane(plane_point, plane_normal), 1);
    }
    EXPECT_GT(points[0].distance(points[1]), 1.0);
}

TEST(IntersectLineLine, MeetsOnTheSecondLine)
{
    struct Case {
        const char* what;
        MKPosition p2;
        MKUnitVector d2;
        int expected;
        MKPosition at;
    };
    // The first line runs through the origin along x.
    const Case cases[] = {
        {"crossing", {5, -3, 0}, MKYAxis, 1, {5, 0, 0}},
        // Within the on-plane tolerance: the answer is the point of the second line.
        {"raised by less than MK_RESABS", {5, -3, 0.0005}, MKYAxis, 1, {5, 0, 0.0005}},
        {"skew", {5, -3, 0.002}, MKYAxis, 0, kUntouched},
        {"parallel", {0, 1, 0}, MKXAxis, 0, kUntouched},
        {"antiparallel on the same line", {4, 0, 0}, -MKXAxis, 0, kUntouched},
        // The cross product 1e-10 is below MK_RESNOR.
        {"parallel to within MK_RESNOR", {0, 1, 0}, MKUnitVector(1, 1e-10, 0), 0, kUntouched},
        // The cross product is exactly MK_RESNOR long: not below it, so the lines meet.
        {"cross product exactly MK_RESNOR", {5, 0, 0}, MKUnitVector(1, 1e-9, 0), 1, {5, 0, 0}},
        {"null second direction", {5, -3, 0}, MKNullUnitVector, 0, kUntouched},
    };
    ASSERT_EQ((MKXAxis * MKUnitVector(1, 1e-9, 0)).len(), MK_RESNOR);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MKPosition at = kUntouched;
        EXPECT_EQ(MKIntersectLineLine(MKPosition(), c.p2, MKXAxis, c.d2, at), c.expected);
        expect_xyz(at, c.at.x(), c.at.y(), c.at.z());
    }
}

TEST(IntersectLineLine, NearlyParallelLinesStillMeetFarAway)
{
    // A slope of 1e-6 is far inside MK_RESABS, yet only MK_RESNOR decides parallelism here:
    // the line through (0, 1, 0) with that slope reaches y = 0 near x = -1e6.
    MKPosition at = kUntouched;
    ASSERT_EQ(MKIntersectLineLine(MKPosition(), MKPosition(0, 1, 0), MKXAxis,
                                  MKUnitVector(1, 1e-6, 0), at),
              1);
    EXPECT_NEAR(at.x(), -1e6, 1e-3);  // up to rounding, relative 1e-9
    EXPECT_NEAR(at.y(), 0.0, 1e-9);
    EXPECT_EQ(at.z(), 0.0);
}

TEST(IdenticalAxis, ParallelAndCloseEnough)
{
    // Tilted by about 2.3 degrees: within the MK_RESABS band of the clamped dot product.
    const MKUnitVector tilted(0.04, 0, 1);
    struct Case {
        const char* what;
        MKPosition p1;
        MKUnitVector d1;
        MKPosition p2;
        MKUnitVector d2;
        double tol;
        int expected;
    };
    const Case cases[] = {
        {"offset 0.0005, tol 0.001", {0, 0, 0}, MKZAxis, {0, 0.0005, 7}, MKZAxis, 0.001, 1},
        {"offset 0.0005, tol 0.0004", {0, 0, 0}, MKZAxis, {0, 0.0005, 7}, MKZAxis, 0.0004, 0},
        {"opposite senses", {0, 0, 0}, MKZAxis, {0, 0.0005, 7}, -MKZAxis, 0.001, 1},
        {"opposite senses, tol 0.0004", {0, 0, 0}, MKZAxis, {0, 0.0005, 7}, -MKZAxis, 0.0004, 0},
        {"offset equal to tol", {0, 0, 0}, MKZAxis, {0, 0.5, 7}, MKZAxis, 0.5, 0},
        {"not parallel", {0, 0, 0}, MKZAxis, {0, 0, 0}, MKXAxis, 1.0, 0},
        {"null direction", {0, 0, 0}, MKZAxis, {0, 0, 0}, MKNullUnitVector, 1.0, 0},
        // The tilt makes the two distances differ: 4 for one point, 0 for the other.
        {"only the second point is close", {0, 0, 100}, MKZAxis, {0, 0, 0}, tilted, 0.001, 1},
        {"only the first point is close", {0, 0, 0}, tilted, {0, 0, 100}, MKZAxis, 0.001, 1},
        {"neither is close", {0, 0, 100}, MKZAxis, {0.01, 0, 0}, tilted, 0.001, 0},
        {"tilted beyond the band", {0, 0, 0}, MKZAxis, {0, 0, 0}, MKUnitVector(0.05, 0, 1), 1.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IdenticalAxis(c.p1, c.d1, c.p2, c.d2, c.tol), c.expected);
    }
}

}  // namespace
