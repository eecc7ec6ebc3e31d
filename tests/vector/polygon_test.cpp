// GetSignedAreaOfPolygon and roots.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <tavrel/constants.h>
#include <tavrel/intersect.h>
#include <tavrel/vector.h>

#include "support/scoped_global.h"

namespace {

TEST(SignedAreaOfPolygon, SignFollowsOrientationAndNormal)
{
    const MKPosition triangle[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const MKPosition reversed[] = {{0, 1, 0}, {1, 0, 0}, {0, 0, 0}};
    const MKPosition square_at_z5[] = {{0, 0, 5}, {1, 0, 5}, {1, 1, 5}, {0, 1, 5}};
    // Away from the origin, so that the terms of the sum do not vanish one by one.
    const MKPosition far_square[] = {{10, 20, 0}, {12, 20, 0}, {12, 23, 0}, {10, 23, 0}};
    MKUnitVector long_z = MKZAxis;
    long_z *= 2.0;  // not renormalised: scales the area

    struct Case {
        const char* what;
        int count;
        const MKPosition* vertices;
        MKUnitVector normal;
        double expected;
    };
    const Case cases[] = {
        {"counter-clockwise", 3, triangle, MKZAxis, 0.5},
        {"seen from the other side", 3, triangle, -MKZAxis, -0.5},
        {"clockwise", 3, reversed, MKZAxis, -0.5},
        {"square in z = 5", 4, square_at_z5, MKZAxis, 1.0},
        {"square away from the origin", 4, far_square, MKZAxis, 6.0},
        {"normal in the polygon's plane", 3, triangle, MKXAxis, 0.0},
        {"normal of length 2", 3, triangle, long_z, 1.0},
        {"two vertices", 2, triangle, MKZAxis, 0.0},
        {"no vertices", 0, triangle, MKZAxis, 0.0},
        {"negative count", -3, triangle, MKZAxis, 0.0},
        {"null array", 3, nullptr, MKZAxis, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GetSignedAreaOfPolygon(c.count, c.vertices, c.normal), c.expected);
    }
}

// Values a call never writes, to show which out-parameters it left alone.
constexpr double kX = 99.0;
constexpr int kCount = -7;

struct RootsCase {
    const char* what;
    double a, b, c;
    int result;
    int count;     // kCount when the caller's count is kept
    double x0, x1;  // kX when the caller's value is kept
};

void run(const RootsCase& c)
{
    SCOPED_TRACE(c.what);
    double x[2] = {kX, kX};
    int count = kCount;
    EXPECT_EQ(roots(c.a, c.b, c.c, x, &count), c.result);
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(x[0], c.x0);
    EXPECT_EQ(x[1], c.x1);
}

TEST(Roots, ResultCountAndRoots)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const RootsCase cases[] = {
        {"two roots, count kept", 1, -3, 2, 1, kCount, 2, 1},
        {"no linear term, overwritten by the formula", -1, 0, 4, 1, 2, -2, 2},
        {"double root", 1, -2, 1, 2, kCount, 1, 1},
        // D = 2^-38 is near zero and positive; its roots lie 2^-19 apart, closer than e.
        {"roots closer than e merge", 1, -2, 1 - std::ldexp(1.0, -40), 2, kCount, 1, 1},
        {"no linear term, no real root", 1, 0, 4, 0, 0, kX, kX},
        // -(c / a) is exactly -MK_RESABS: not rejected, and nothing written for it; D is
        // exactly -MK_RESABS too, answered as the double root -0.
        {"no linear term, -(c / a) on the bound", 0.5, 0, 0.0005, 2, kCount, -0.0, -0.0},
        {"negative discriminant", 1, 1, 1, 0, 0, kX, kX},
        {"linear", 0, 2, -4, 0, 1, 2, kX},
        {"linear, small slope", 0, 0.001, -1, 0, 1, 1000, kX},
        {"constant", 0, 0, 5, 0, 0, kX, kX},
        {"no constant term", 1, 2, 0, 1, 2, 0, -2},
        {"linear without constant term", 0, 2, 0, 0, 2, 0, kX},
        // D = 1e-4 - 4e-4 lies in [-MK_RESABS, -e]: answered as a double root.
        {"discriminant just below zero", 1, 0.01, 0.0001, 2, kCount, -0.005, -0.005},
        {"NaN coefficient", 1, 2, nan, 0, 0, kX, kX},
        {"NaN leading coefficient", nan, 2, 1, 0, 0, kX, kX},
    };
    for (const RootsCase& c : cases)
        run(c);
}

TEST(Roots, DoubleRootOfZeroIsNegativeZero)
{
    double x[2] = {kX, kX};
    int count = kCount;
    EXPECT_EQ(roots(2, 0, 0, x, &count), 2);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(x[0], 0.0);
    EXPECT_EQ(x[1], 0.0);
    EXPECT_TRUE(std::signbit(x[0]));
    EXPECT_TRUE(std::signbit(x[1]));
}

TEST(Roots, FormulaOverwritesTheDegenerateRoots)
{
    // Discriminant 4e-7: near zero but positive, roots 2 * sqrt(1e-7) apart.
    {
        double x[2] = {kX, kX};
        int count = kCount;
        EXPECT_EQ(roots(1, -2, 0.9999999, x, &count), 1);
        EXPECT_EQ(count, kCount);
        // Up to rounding: the discriminant itself carries a relative error near 1e-9.
        EXPECT_NEAR(x[0] - x[1], 2 * std::sqrt(1e-7), 1e-12);
        EXPECT_GT(x[0], x[1]);
    }
    // a = 1e-6 is near zero, so the linear root 1 and count 1 are written first; the
    // full quadratic then replaces the roots but not the count.
    {
        double x[2] = {kX, kX};
        int count = kCount;
        EXPECT_EQ(roots(1e-6, 1, -1, x, &count), 1);
        EXPECT_EQ(count, 1);
        EXPECT_NEAR(x[0], 0.999999, 1e-6);      // up to the rounding of sqrt(D) - b
        EXPECT_NEAR(x[1], -1000000.999999, 1e-6);
    }
}

TEST(Roots, ToleranceReadAtTheCall)
{
    // With MK_RESABS 0.1, e is 0.001: a = 0.0005 counts as near zero, so the linear root
    // and count 1 are written before the formula takes over.
    {
        ScopedGlobal<double> looser(MK_RESABS, 0.1);
        double x[2] = {kX, kX};
        int count = kCount;
        EXPECT_EQ(roots(0.0005, 2, -4, x, &count), 1);
        EXPECT_EQ(count, 1);
    }
    {
        double x[2] = {kX, kX};
        int count = kCount;
        EXPECT_EQ(roots(0.0005, 2, -4, x, &count), 1);
        EXPECT_EQ(count, kCount);
    }
    // MK_RESABS 0.25: D = 1 - 4 * 0.3125 is exactly -MK_RESABS, still a double root; a
    // slightly larger c gives none.
    ScopedGlobal<double> quarter(MK_RESABS, 0.25);
    run({"discriminant exactly -MK_RESABS", 1, 1, 0.3125, 2, kCount, -0.5, -0.5});
    run({"discriminant below -MK_RESABS", 1, 1, 0.3126, 0, 0, kX, kX});
}

}  // namespace
