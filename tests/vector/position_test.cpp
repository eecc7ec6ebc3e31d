// Point equality, POSEQ, interpolation, projections and the on-plane and on-line tests.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <tavrel/constants.h>
#include <tavrel/vector.h>

#include "support/expect_xyz.h"
#include "support/scoped_global.h"

namespace {

using tavrel_test::expect_xyz;

TEST(PointEquality, StrictBandOnEachCoordinate)
{
    struct Case {
        const char* what;
        MKPosition a, b;
        int expected;
    };
    // The band is open: a difference of 0.000999 is equal, one of exactly 0.001 is not. One
    // coordinate outside it is enough to make the points differ, and so is a NaN.
    const Case cases[] = {
        {"inside", {0, 0, 0}, {0.000999, 0, 0}, 1},
        {"on the band", {0, 0, 0}, {0.001, 0, 0}, 0},
        {"z fails", {1, 1, 1}, {1, 1, 1.002}, 0},
        {"NaN", {std::numeric_limits<double>::quiet_NaN(), 0, 0}, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.a == c.b, c.expected);
        // Between two points && is a tolerance comparison with the same answer as ==, not a
        // logical and.
        EXPECT_EQ(c.a && c.b, c.expected);
        // Inequality is the exact complement of equality, so it answers 1 for the NaN case.
        EXPECT_EQ(c.a != c.b, 1 - c.expected);
    }
}

TEST(PointEquality, ACallerRaisingResabsTakesEffectOnTheNextCall)
{
    // The points are 0.005 apart, outside the default band but inside the 0.01 set below.
    const MKPosition p(0, 0, 0), q(0.005, 0, 0);
    EXPECT_EQ(p == q, 0);
    {
        ScopedGlobal<double> looser(MK_RESABS, 0.01);
        EXPECT_EQ(p == q, 1);
        EXPECT_EQ(p.is_on_plane(MKPosition(0.005, 0, 0), MKXAxis), 1);
    }
    // The guard ended with the inner block, so the original tolerance applies again.
    EXPECT_EQ(p == q, 0);
}

TEST(Poseq, DecidesOnTheSquaredDistance)
{
    struct Case {
        const char* what;
        MKPosition p, q;
        double tol;
        int expected;
    };
    // In the first two cases the squared distance is 0.36 + 0.36 = 0.72: not below 0.8 * 0.8 =
    // 0.64, but below 1. The comparison is strict, so a zero tolerance rejects even identical
    // points.
    const Case cases[] = {
        {"each coordinate within, distance not", {0, 0, 0}, {0.6, 0.6, 0}, 0.8, 0},
        {"within", {0, 0, 0}, {0.6, 0.6, 0}, 1.0, 1},
        {"identical points, zero tolerance", {1, 2, 3}, {1, 2, 3}, 0.0, 0},
        {"a coordinate differs by more than tol", {0, 0, 0}, {0, 0, 2}, 1.5, 0},
        {"a difference equal to tol passes the early step only", {0, 0, 0}, {1, 0, 0}, 1.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(POSEQ(c.p, c.q, c.tol), c.expected);
        EXPECT_EQ(c.p.is_pos_within_tol(c.q, c.tol), c.expected);
    }
}

TEST(Interpolate, UnclampedParameter)
{
    expect_xyz(interpolate(0.5, MKPosition(0, 0, 0), MKPosition(2, 4, 6)), 1, 2, 3);
    // Parameters outside 0 to 1 extrapolate along the line: 0 + 2 * (1 - 0) = 2 here, and 1 - 1 *
    // (2 - 1) = 0 for the parameter -1 below.
    expect_xyz(interpolate(2, MKPosition(0, 0, 0), MKPosition(1, 0, 0)), 2, 0, 0);
    expect_xyz(interpolate(0, MKPosition(1, 2, 3), MKPosition(7, 8, 9)), 1, 2, 3);
    expect_xyz(interpolate(1, MKPosition(1, 2, 3), MKPosition(7, 8, 9)), 7, 8, 9);
    expect_xyz(interpolate(-1, MKPosition(1, 0, 0), MKPosition(2, 0, 0)), 0, 0, 0);
}

TEST(Projection, OntoLinesAndPlanes)
{
    const MKPosition p(3, 4, 5);
    // The direction need not have unit length: the parameter is 3 * 2 / (2 * 2) = 1.5, and 1.5 * 2
    // gives x = 3.
    expect_xyz(p.project(MKPosition(0, 0, 0), MKVector(2, 0, 0)), 3, 0, 0);
    // A vector this short has no direction, so the answer is the line's own point.
    expect_xyz(p.project(MKPosition(0, 0, 0), MKVector(1e-10, 0, 0)), 0, 0, 0);
    expect_xyz(p.project(MKPosition(1, 1, 1), MKVector(0, 0, -3)), 1, 1, 5);

    MKUnitVector twice_z = MKZAxis;
    twice_z *= 2.0;  // a unit vector of length 2 is normalised again
    // The point is 4 above the plane. Using the doubled normal as it stands would move it by 4 * 2
    // * 2 = 16, to z = -11, instead of to z = 1.
    expect_xyz(p.project_on_plane(MKPosition(0, 0, 1), twice_z), 3, 4, 1);
    // A null normal leaves the point where it was.
    expect_xyz(p.project_on_plane(MKPosition(0, 0, 1), MKUnitVector()), 3, 4, 5);
}

TEST(OnPlaneAndLine, ToleranceBoundsTheOffsetCoordinates)
{
    struct Case {
        const char* what;
        MKPosition p, q;
        MKUnitVector n;
        int expected;
    };
    const MKUnitVector diagonal(1, 1, 1);
    const Case planes[] = {
        {"just off", {3, 4, 1.0005}, {0, 0, 1}, MKZAxis, 1},
        {"too far", {3, 4, 1.002}, {0, 0, 1}, MKZAxis, 0},
        // 0.0015 from the plane, but each coordinate of the offset is about 0.000866.
        {"diagonal normal", MKPosition(0, 0, 0) + diagonal * 0.0015, {0, 0, 0}, diagonal, 1},
        {"null normal", {0, 0, 0}, {0, 0, 0}, MKUnitVector(), 0},
    };
    for (const Case& c : planes) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.p.is_on_plane(c.q, c.n), c.expected);
    }

    // A normal shorter than MK_RESABS in every component still projects, but never
    // reports a point as on its plane.
    MKUnitVector tiny;
    // Setting one component does not normalise, so tiny keeps the length 0.0005, which is below
    // MK_RESABS but well above MK_RESNOR.
    tiny.set_x(0.0005);
    // The point has x = 1 and so lies exactly in the plane; the 0 comes from the short normal
    // alone.
    EXPECT_EQ(MKPosition(1, 5, 5).is_on_plane(MKPosition(1, 0, 0), tiny), 0);
    expect_xyz(MKPosition(3, 5, 5).project_on_plane(MKPosition(1, 0, 0), tiny), 1, 5, 5);

    EXPECT_EQ(MKPosition(5, 0.0009, 0).is_on_line(MKXAxis, MKPosition(0, 0, 0)), 1);
    EXPECT_EQ(MKPosition(5, 0.0011, 0).is_on_line(MKXAxis, MKPosition(0, 0, 0)), 0);
    EXPECT_EQ(MKPosition(5, 0, 0).is_on_line(MKUnitVector(), MKPosition(0, 0, 0)), 0);
    // The same for a line: the point lies on the line along the projected direction.
    EXPECT_EQ(MKPosition(5, 0, 0).is_on_line(tiny, MKPosition(0, 0, 0)), 0);
    // Unlike the 1e-10 vector in the projection test, this direction is long enough to be used, so
    // the foot is at x = 5 and not at the line's point.
    expect_xyz(MKPosition(5, 3, 0).project(MKPosition(0, 0, 0), tiny), 5, 0, 0);
}

}  // namespace
