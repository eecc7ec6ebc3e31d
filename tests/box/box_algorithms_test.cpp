// Boxes against matrices, directions, point sets and planes: box times matrix with empty
// and unbounded ranges, the extent along a direction, the box of points, the corner order
// with its tie-breaks, and projected boxes of unbounded, empty and absent boxes.

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>
#include <tavrel/box.h>
#include <tavrel/constants.h>
#include <tavrel/matrix.h>

#include "box/expect.h"
#include "support/expect_xyz.h"

namespace {

using namespace box_test;
using tavrel_test::expect_xyz;

const double nan = std::numeric_limits<double>::quiet_NaN();

// Normalising a direction and projecting onto a tilted plane round; these results are
// compared to within a few units in the last place.
constexpr double k_rounding = 1e-15;
// A quarter turn by PI_by_2, the fifteen-digit literal 1.5707963267949, which lies about
// 3.5e-15 below pi / 2: its cosine is that far from 0 (and sin/cos may differ in the last
// bit between C runtimes).
constexpr double k_quarter_turn = 1e-14;

Stored canonical() { return {1, 0, FIN}; }

MKBox cube(double lo, double hi) { return MKBox(MKPosition(lo, lo, lo), MKPosition(hi, hi, hi)); }

TEST(BoxTimesMatrix, TightestBoxOfTheImage)
{
    const MKBox unit = cube(0, 1);
    expect_box(unit * GetScalingMatrix(2.0), {0, 2, FIN});

    const MKBox turned = unit * GetRotationMatrix(PI_by_2, MKZAxis);
    const Stored expected[] = {{-1, 0, FIN}, {0, 1, FIN}, {0, 1, FIN}};
    const MKInterval ranges[] = {turned.x_range(), turned.y_range(), turned.z_range()};
    for (int j = 0; j < 3; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(ranges[j].type(), FIN);
        EXPECT_NEAR(ranges[j].low(), expected[j].low, k_quarter_turn);
        EXPECT_NEAR(ranges[j].high(), expected[j].high, k_quarter_turn);
    }

    // Rows (1, 2, 0), (0, -1, 0), (3, 0, 1): range j sums the ranges scaled by column j,
    // each term's ends ordered by the sign of its element.
    const MKMatrix m(MKVector(1, 2, 0), MKVector(0, -1, 0), MKVector(3, 0, 1));
    const MKBox b(MKInterval(0, 1), MKInterval(1, 2), MKInterval(-1, 1));
    expect_box(b * m, {-3, 4, FIN}, {-2, 1, FIN}, {-1, 1, FIN});
    MKBox c = b;
    EXPECT_EQ(&(c *= m), &c);
    expect_box(c, {-3, 4, FIN}, {-2, 1, FIN}, {-1, 1, FIN});
}

TEST(BoxTimesMatrix, UnboundedAndEmptyRanges)
{
    const MKMatrix identity = GetScalingMatrix(1.0);
    const MKInterval below(MK_INTERVAL_FINITE_BELOW, 2.0, nullptr);  // stored (2, 2)
    const MKBox open(below, MKInterval(0, 1), MKInterval(0, 1));
    struct Case {
        const char* what;
        MKBox b;
        MKMatrix m;
        Stored x, y, z;
    };
    const Case cases[] = {
        {"an x range open above opens every range, even through zeros",
         open,
         identity,
         {2, 2, BEL},
         {0, 1, BEL},
         {0, 1, BEL}},
        {"a negative element exchanges the one-sided kinds of its term",
         open,
         GetScalingMatrix(-1, 1, 1),
         {-2, -2, ABV},
         {0, 1, BEL},
         {0, 1, BEL}},
        {"the default box", MKBox(), GetScalingMatrix(3.0), canonical(), canonical(), canonical()},
        {"the first empty range is copied to every axis",
         MKBox(MKInterval(0, 1), raw(5, 4, FIN), raw(3, 1, FIN)),
         identity,
         {5, 4, FIN},
         {5, 4, FIN},
         {5, 4, FIN}},
        {"also under the zero matrix",
         MKBox(MKInterval(0, 1), MKInterval(0, 1), raw(3, 1, FIN)),
         MKMatrix(),
         {3, 1, FIN},
         {3, 1, FIN},
         {3, 1, FIN}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expect_box(c.b * c.m, c.x, c.y, c.z);
    }
}

TEST(BoxTimesMatrix, AbsentMatrixIsTheIdentity)
{
    const MKMatrix* absent = nullptr;
    const MKBox b(MKInterval(MK_INTERVAL_FINITE_ABOVE, nullptr, 4.0), MKInterval(0, 1),
                  raw(3, 1, FIN));
    expect_box(b * absent, {4, 4, ABV}, {0, 1, FIN}, {3, 1, FIN});
    MKBox c = b;
    EXPECT_EQ(&(c *= absent), &c);
    expect_box(c, {4, 4, ABV}, {0, 1, FIN}, {3, 1, FIN});
    // Under the identity itself the empty z range would spread to every axis.
    expect_box(b * GetScalingMatrix(1.0), {3, 1, FIN});
}

TEST(BoxExtent, AlongADirection)
{
    const MKBox unit = cube(0, 1);
    const MKInterval diagonal = unit % normalise(MKVector(1, 1, 0));
    EXPECT_EQ(diagonal.type(), FIN);
    EXPECT_EQ(diagonal.low(), 0.0);
    EXPECT_NEAR(diagonal.high(), std::sqrt(2.0), k_rounding);
    expect_stored(unit % MKUnitVector(-1, 0, 0), {-1, 0, FIN});
    expect_stored(MKUnitVector(-1, 0, 0) % unit, {-1, 0, FIN});

    // Used as given, not renormalised.
    MKUnitVector twice = MKXAxis;
    twice *= 2.0;
    expect_stored(unit % twice, {0, 2, FIN});
}

TEST(BoxExtent, UnboundedAndEmptyRangesFollowTheIntervalRules)
{
    const MKInterval below(MK_INTERVAL_FINITE_BELOW, 0.0, nullptr);  // stored (0, 0)
    struct Case {
        const char* what;
        MKBox b;
        MKUnitVector u;
        Stored expected;
    };
    const Case cases[] = {
        {"unbounded above through a zero component",
         MKBox(below, {0, 1}, {0, 1}),
         MKZAxis,
         {0, 1, BEL}},
        {"a negative component mirrors the kind",
         MKBox(below, {0, 1}, {0, 1}),
         MKUnitVector(-1, 0, 0),
         {0, 0, ABV}},
        {"the first empty range wins (y)",
         MKBox({0, 1}, raw(5, 4, FIN), raw(3, 1, FIN)),
         MKXAxis,
         {5, 4, FIN}},
        {"an empty z range", MKBox({0, 1}, {0, 1}, raw(3, 1, FIN)), MKXAxis, {3, 1, FIN}},
        {"the default box", MKBox(), MKYAxis, {1, 0, FIN}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expect_stored(c.b % c.u, c.expected);
        expect_stored(c.u % c.b, c.expected);
    }
}

TEST(CreateBoxFromPoints, BoundsThePoints)
{
    // No points: the point box at the origin, not the empty box; the array is not read.
    const MKBox none = CreateBoxFromPoints(nullptr, 0);
    expect_box(none, {0, 0, FIN});
    EXPECT_EQ(none.empty(), 0);
    expect_box(CreateBoxFromPoints(nullptr, -3), {0, 0, FIN});

    MKPosition one[] = {{1, 2, 3}};
    expect_box(CreateBoxFromPoints(one, 1), {1, 1, FIN}, {2, 2, FIN}, {3, 3, FIN});

    MKPosition several[] = {{1, 5, -2}, {-3, 0, 4}, {2, 7, 0}, {0, -1, 1}};
    expect_box(CreateBoxFromPoints(several, 4), {-3, 2, FIN}, {-1, 7, FIN}, {-2, 4, FIN});
    // Only count points are read.
    expect_box(CreateBoxFromPoints(several, 2), {-3, 1, FIN}, {0, 5, FIN}, {-2, 4, FIN});
}

TEST(CreateBoxFromPoints, TakesConstPoints)
{
    const std::vector<MKPosition> points = {{1, 5, -2}, {-3, 0, 4}, {2, 7, 0}, {0, -1, 1}};
    expect_box(CreateBoxFromPoints(points.data(), static_cast<int>(points.size())), {-3, 2, FIN},
               {-1, 7, FIN}, {-2, 4, FIN});
    const std::vector<MKPosition> none;
    expect_box(CreateBoxFromPoints(none.data(), 0), {0, 0, FIN});
}

TEST(FarthestCorner, CornerOrderAndTieBreaks)
{
    // Distinct coordinates on every axis, so each corner is recognisable:
    // x in {1, 2}, y in {3, 4}, z in {5, 6}.
    const MKBox b(MKPosition(1, 3, 5), MKPosition(2, 4, 6));
    struct Case {
        const char* what;
        MKUnitVector u;
        MKPosition expected;
    };
    const Case cases[] = {
        {"+x: ties among 1, 2, 6, 7 go to 1", MKXAxis, {2, 3, 5}},
        {"+y: ties among 2, 3, 4, 7 go to 2", MKYAxis, {2, 4, 5}},
        {"+z: ties among 4, 5, 6, 7 go to 4", MKZAxis, {1, 4, 6}},
        {"-x: corner 0", MKUnitVector(-1, 0, 0), {1, 3, 5}},
        {"-y: corner 0", MKUnitVector(0, -1, 0), {1, 3, 5}},
        {"-z: corner 0", MKUnitVector(0, 0, -1), {1, 3, 5}},
        {"+x+y: 2 before 7", MKUnitVector(1, 1, 0), {2, 4, 5}},
        {"+x+z: 6 before 7", MKUnitVector(1, 0, 1), {2, 3, 6}},
        {"+y+z: 4 before 7", MKUnitVector(0, 1, 1), {1, 4, 6}},
        {"+x-z: corner 1", MKUnitVector(1, 0, -1), {2, 3, 5}},
        {"-x+y+z: corner 4", MKUnitVector(-1, 1, 1), {1, 4, 6}},
        {"+x-y+z: corner 6", MKUnitVector(1, -1, 1), {2, 3, 6}},
        {"+x+y+z: corner 7", MKUnitVector(1, 1, 1), {2, 4, 6}},
        {"-x+y-z: corner 3", MKUnitVector(-1, 1, -1), {1, 4, 5}},
        {"-x-y+z: corner 5", MKUnitVector(-1, -1, 1), {1, 3, 6}},
        {"null direction: corner 0", MKNullUnitVector, {1, 3, 5}},
        {"NaN component: corner 0", MKUnitVector(nan, 1, 0), {1, 3, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MKPosition p = GetFarthestPointOnBoxAlongDirection(b, c.u);
        expect_xyz(p, c.expected.x(), c.expected.y(), c.expected.z());
        const MKPosition q = GetFarthestPointOnBoxAlongDirection(&b, c.u);
        expect_xyz(q, c.expected.x(), c.expected.y(), c.expected.z());
    }
}

TEST(FarthestCorner, UnitCubeAndStoredValuesOfMissingBounds)
{
    const MKBox unit = cube(0, 1);
    expect_xyz(GetFarthestPointOnBoxAlongDirection(unit, MKZAxis), 0, 1, 1);
    expect_xyz(GetFarthestPointOnBoxAlongDirection(unit, MKUnitVector(1, 1, 1)), 1, 1, 1);
    expect_xyz(GetFarthestPointOnBoxAlongDirection(unit, MKUnitVector(-1, 0, 0)), 0, 0, 0);

    // Corners are made of the stored values, whatever the kinds.
    const MKBox open(MKInterval(MK_INTERVAL_FINITE_BELOW, 2.0, nullptr), {0, 1}, raw(7, -7, INF));
    expect_xyz(GetFarthestPointOnBoxAlongDirection(open, MKZAxis), 2, 0, 7);  // low 7 > high -7

    // An absent box: lows of 1.0 and highs of 0.0.
    const MKBox* absent = nullptr;
    expect_xyz(GetFarthestPointOnBoxAlongDirection(absent, MKXAxis), 1, 1, 1);
    expect_xyz(GetFarthestPointOnBoxAlongDirection(absent, MKUnitVector(-1, -1, -1)), 0, 0, 0);
}

TEST(ProjectedBox, OntoPlanes)
{
    const MKBox unit = cube(0, 1);
    expect_box(GetProjectedBox(unit, MKPosition(0, 0, 5), MKZAxis), {0, 1, FIN}, {0, 1, FIN},
               {5, 5, FIN});
    expect_box(GetProjectedBox(&unit, MKPosition(0, 0, 5), MKZAxis), {0, 1, FIN}, {0, 1, FIN},
               {5, 5, FIN});
    // A null normal leaves the corners where they are.
    expect_box(GetProjectedBox(unit, MKPosition(0, 0, 5), MKNullUnitVector), {0, 1, FIN});

    // Onto the plane x + y = 0 the corners meet on the line x = -y.
    const MKBox tilted = GetProjectedBox(unit, MKPosition(0, 0, 0), MKUnitVector(1, 1, 0));
    EXPECT_NEAR(tilted.x_range().low(), -0.5, k_rounding);
    EXPECT_NEAR(tilted.x_range().high(), 0.5, k_rounding);
    EXPECT_NEAR(tilted.y_range().low(), -0.5, k_rounding);
    EXPECT_NEAR(tilted.y_range().high(), 0.5, k_rounding);
    expect_stored(tilted.z_range(), {0, 1, FIN});
}

TEST(ProjectedBox, UnboundedEmptyAndAbsentBoxesGiveFiniteRanges)
{
    // Stored values of missing bounds are projected like any corner coordinate.
    const MKBox open(MKInterval(MK_INTERVAL_FINITE_BELOW, 2.0, nullptr),
                     MKInterval(MK_INTERVAL_FINITE_ABOVE, nullptr, 3.0), raw(-4, 4, INF));
    expect_box(GetProjectedBox(open, MKPosition(0, 0, 1), MKZAxis), {2, 2, FIN}, {3, 3, FIN},
               {1, 1, FIN});
    expect_box(GetProjectedBox(open, MKPosition(9, 9, 9), MKNullUnitVector), {2, 2, FIN},
               {3, 3, FIN}, {-4, 4, FIN});

    // An empty box is not detected: its corners of 1.0 and 0.0 are bounded as they are.
    expect_box(GetProjectedBox(MKBox(), MKPosition(0, 0, 5), MKZAxis), {0, 1, FIN}, {0, 1, FIN},
               {5, 5, FIN});
    const MKBox* absent = nullptr;
    expect_box(GetProjectedBox(absent, MKPosition(0, 0, 5), MKZAxis), {0, 1, FIN}, {0, 1, FIN},
               {5, 5, FIN});
}

}  // namespace
