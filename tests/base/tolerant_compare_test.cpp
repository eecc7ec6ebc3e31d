// The two tolerance rules, the band b - t < a < b + t and the difference |a - b| < t, at
// the edge where they part, and the public predicates that keep each rule.

#include <limits>

#include <gtest/gtest.h>
#include <tavrel/constants.h>

#include "base/tolerant_compare.h"

namespace {

using tavrel::detail::near_zero;
using tavrel::detail::within_band;
using tavrel::detail::within_difference;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

TEST(TolerantCompare, BandAndDifferenceAreTwoRules)
{
    struct Case {
        const char* what;
        double a, b, t;
        bool band, difference;
    };
    const Case cases[] = {
        // 1.0 + 0.001 rounds to the double 1.001 itself, while 1.001 - 1.0 rounds below 0.001.
        {"1.001 against 1.0: the rules part", 1.001, 1.0, 0.001, false, true},
        {"-1.001 against -1.0: the same on the other side", -1.001, -1.0, 0.001, false, true},
        // 1.001 - 0.001 rounds below 1.0: the band is not symmetric in a and b.
        {"1.0 against 1.001", 1.0, 1.001, 0.001, true, true},
        {"0.999 against 1.0", 0.999, 1.0, 0.001, false, false},
        {"inside", 1.0005, 1.0, 0.001, true, true},
        {"exactly on the bound at zero", 0.001, 0.0, 0.001, false, false},
        {"equal values, zero tolerance", 1.0, 1.0, 0.0, false, false},
        {"NaN value", kNaN, 1.0, 0.001, false, false},
        {"NaN reference", 1.0, kNaN, 0.001, false, false},
        {"NaN tolerance", 1.0, 1.0, kNaN, false, false},
        {"equal infinities", kInf, kInf, 0.001, false, false},
        {"infinite tolerance", 1.0, 2.0, kInf, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(within_band(c.a, c.b, c.t), c.band);
        EXPECT_EQ(within_difference(c.a, c.b, c.t), c.difference);
    }
}

TEST(TolerantCompare, AroundZeroTheRulesAgree)
{
    const double values[] = {0.0, -0.0, 0.000999, -0.000999, 0.001, -0.001, kNaN, kInf, -kInf};
    const double tolerances[] = {0.001, 0.0, -0.001, kNaN, kInf};
    for (double t : tolerances)
        for (double a : values) {
            SCOPED_TRACE(testing::Message() << "a " << a << ", t " << t);
            EXPECT_EQ(near_zero(a, t), within_difference(a, 0.0, t));
        }
}

TEST(TolerantCompare, VectorEqualityKeepsTheBandPointEqualityTheDifference)
{
    EXPECT_EQ(MKVector(1.001, 0, 0) == MKVector(1.0, 0, 0), 0);
    EXPECT_EQ(MKPosition(1.001, 0, 0) == MKPosition(1.0, 0, 0), 1);
    EXPECT_EQ(MKVector(0, 0, -1.001) == MKVector(0, 0, -1.0), 0);
    EXPECT_EQ(MKPosition(0, 0, -1.001) == MKPosition(0, 0, -1.0), 1);
}

}  // namespace
