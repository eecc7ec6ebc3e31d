// roots: the result, the count and the roots, through the degenerate cases and the
// discriminant.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <tavrel/roots.h>
#include <tavrel/tolerances.h>

#include "support/scoped_global.h"

namespace {

// Values a call never writes, to show which out-parameters it left alone.
constexpr double kX = 99.0;
constexpr int kCount = -7;

struct RootsCase {
    const char* what;
    double a, b, c;
    int result;
    int count;      // kCount when the caller's count is kept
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
    const double e = MK_RESABS * 0.01;  // the near-zero band of the coefficients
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
        // -(c / a) = -0.002 is below -MK_RESABS (-(c * a) would not be): no root.
        {"no linear term, -(c / a) below the bound", 0.01, 0, 2e-5, 0, 0, kX, kX},
        {"no linear term, a = 4", 4, 0, -16, 1, 2, 2, -2},
        // Each coefficient and the discriminant exactly at e: not near zero (the band is
        // strict). D = e: two roots 2 sqrt(e) / 2048 apart, closer than e, yet not merged.
        {"a exactly e", e, 1, -1, 1, kCount, (std::sqrt(1 + 4 * e) - 1) / (2 * e),
         (-1 - std::sqrt(1 + 4 * e)) / (2 * e)},
        {"b exactly e", 1, e, -1, 1, kCount, (std::sqrt(e * e + 4) - e) / 2,
         (-e - std::sqrt(e * e + 4)) / 2},
        {"c exactly e", 1, -3, e, 1, kCount, (std::sqrt(9 - 4 * e) + 3) / 2,
         (3 - std::sqrt(9 - 4 * e)) / 2},
        {"discriminant exactly e", 1024, 0, -e / 4096, 1, 2, std::sqrt(e) / 2048,
         -std::sqrt(e) / 2048},
    };
    for (const RootsCase& c : cases) run(c);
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
        EXPECT_NEAR(x[0], 0.999999, 1e-6);  // up to the rounding of sqrt(D) - b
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
