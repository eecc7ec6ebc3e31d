// Normalisation and the direction predicates: which tolerance decides what, the strict
// bands, and outputs left alone on failure.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <tavrel/constants.h>
#include <tavrel/vector.h>

#include "support/expect_xyz.h"
#include "support/scoped_global.h"

namespace {

// Ordered comparisons with a NaN are false, so the way a tolerance test is phrased decides what a
// NaN input gives. The tests below pin that outcome for each operation.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

using tavrel_test::expect_xyz;

// Each row goes through three routes that must agree: the constructor from three doubles, the
// constructor from a coordinate array, and normalise(). A length below MK_RESNOR gives the zero
// vector; a length on the bound is still divided out, so 1e-9 becomes 1.
TEST(Normalisation, ResnorDecidesWhetherThereIsADirection)
{
    struct Case {
        const char* what;
        MKVector in;
        MKVector out;
    };
    const Case cases[] = {
        {"zero", {0, 0, 0}, {0, 0, 0}},
        {"shorter than MK_RESNOR", {1e-10, 0, 0}, {0, 0, 0}},
        {"exactly MK_RESNOR still has a direction", {1e-9, 0, 0}, {1, 0, 0}},
        {"just above MK_RESNOR", {2e-9, 0, 0}, {1, 0, 0}},
        {"3-0-4", {3, 0, 4}, {0.6, 0, 0.8}},
        {"below MK_RESABS but long enough", {0.0005, 0, 0}, {1, 0, 0}},
        {"negative", {0, -2, 0}, {0, -1, 0}},
        // The length is exactly 1e8 only with the squares summed x, y, z in that order.
        {"squares summed left to right", {1e8, 1, 1}, {1, 1e-8, 1e-8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expect_xyz(MKUnitVector(c.in.x(), c.in.y(), c.in.z()), c.out.x(), c.out.y(), c.out.z());
        expect_xyz(MKUnitVector(c.in.get_coords()), c.out.x(), c.out.y(), c.out.z());
        expect_xyz(normalise(c.in), c.out.x(), c.out.y(), c.out.z());
    }
    // A NaN length is not below MK_RESNOR, so the division goes ahead and even the zero components
    // become 0 / NaN, which is NaN.
    const MKUnitVector nan(kNaN, 0, 0);
    EXPECT_TRUE(std::isnan(nan.x()) && std::isnan(nan.y()) && std::isnan(nan.z()));
}

// normalize() has its own rule: the length must be strictly greater than MK_RESABS. A vector of
// length 0.0005 is therefore a zero vector here, while the constructor and normalise() turn it
// into (1, 0, 0).
TEST(Normalisation, NormalizeDemandsMoreThanResabs)
{
    struct Case {
        const char* what;
        MKVector in;
        MKVector out;
    };
    const Case cases[] = {
        {"half of MK_RESABS", {0.0005, 0, 0}, {0, 0, 0}},
        {"exactly MK_RESABS", {0.001, 0, 0}, {0, 0, 0}},
        {"just above", {0.0011, 0, 0}, {1, 0, 0}},
        {"3-0-4", {0, 3, 4}, {0, 0.6, 0.8}},
        {"squares summed left to right", {1e8, 1, 1}, {1, 1e-8, 1e-8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expect_xyz(c.in.normalize(), c.out.x(), c.out.y(), c.out.z());
    }
    // Here a NaN length fails the "greater than" test, so the result is the zero vector and not
    // the NaNs that the constructor gives.
    expect_xyz(MKVector(kNaN, 1, 1).normalize(), 0, 0, 0);
    const MKVector v(0.0011, 0, 0);
    v.normalize();
    expect_xyz(v, 0.0011, 0, 0);  // the vector itself is not changed
}

// MK_RESNOR is read at each call, not fixed at build time. With the bound raised to 0.1, a length
// of 0.05 loses its direction and a length of exactly 0.1 keeps it.
TEST(Normalisation, ReadsTheCurrentTolerance)
{
    ScopedGlobal<double> coarse(MK_RESNOR, 0.1);
    expect_xyz(MKUnitVector(0.05, 0, 0), 0, 0, 0);
    expect_xyz(normalise(MKVector(0.1, 0, 0)), 1, 0, 0);
}

// Two vectors and the answer a relation between them must give.
struct VectorPair {
    const char* what;
    MKVector a, b;
    // An int and not a bool, because parallel() also answers -1 for opposite directions.
    int expected;
};

// Two vectors are equal when each component differs by strictly less than MK_RESABS. A difference
// of exactly 0.001 fails from either side, and one component outside the band is enough to fail. A
// vector holding a NaN does not equal even itself.
TEST(VectorEquality, StrictResabsBandOnEveryComponent)
{
    const VectorPair cases[] = {
        {"inside", {0.000999, 0, 0}, {0, 0, 0}, 1},
        {"on the band", {0.001, 0, 0}, {0, 0, 0}, 0},
        {"on the band, other side", {0, 0, 0}, {0.001, 0, 0}, 0},
        {"last component fails", {1, 2, 3.0011}, {1, 2, 3}, 0},
        {"all inside", {1.0005, 1.9995, 3}, {1, 2, 3}, 1},
        {"NaN", {kNaN, 0, 0}, {kNaN, 0, 0}, 0},
        {"unit vectors", MKXAxis, MKUnitVector(1, 1e-4, 0), 1},
    };
    for (const VectorPair& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.a == c.b, c.expected);
    }
    // The override comes after the loop because the rows above are written for a band of 0.001. A
    // difference of 0.005 fails that band but passes the wider 0.01.
    ScopedGlobal<double> looser(MK_RESABS, 0.01);
    EXPECT_EQ(MKVector(0.005, 0, 0) == MKNullVector, 1);
}

TEST(UnitVectorOperators, ClampedDotAndNegation)
{
    // Rounding makes this sum of squares exceed 1; the clamped product does not.
    const MKUnitVector u(1, 1, 1);
    // Guards the premise: if the raw sum did not exceed 1, the next check would pass without any
    // clamping.
    ASSERT_GT(u.x() * u.x() + u.y() * u.y() + u.z() * u.z(), 1.0);
    EXPECT_EQ(u % u, 1.0);
    EXPECT_EQ(u % -u, -1.0);
    EXPECT_EQ(MKXAxis % MKYAxis, 0.0);

    // The clamp must let a NaN through: it is neither above 1 nor below -1, so it comes back as it
    // is. set_x() writes the component without normalising again.
    MKUnitVector nan;
    nan.set_x(kNaN);
    EXPECT_TRUE(std::isnan(nan % MKXAxis));

    const MKUnitVector n = -MKXAxis;
    expect_xyz(n, -1, 0, 0);
    EXPECT_TRUE(std::signbit(n.y()) && std::signbit(n.z()));
    MKUnitVector longer = MKXAxis;
    longer *= 3.0;
    EXPECT_EQ((-longer).len(), 3.0);  // negation does not renormalise
}

// The vectors are not normalised, so their lengths scale the dot product: 1 * 0.0005 is inside the
// 0.001 tolerance, while 10 * 0.0005 = 0.005 is not. A vector that equals the null vector within
// MK_RESABS gives 0, although its dot product would pass.
TEST(Perpendicular, RawDotProductAgainstTheTolerance)
{
    const VectorPair cases[] = {
        {"axes", {1, 0, 0}, {0, 1, 0}, 1},
        {"short vectors pass more easily", {1, 0, 0}, {0.0005, 1, 0}, 1},
        {"long vectors must be closer", {10, 0, 0}, {0.0005, 1, 0}, 0},
        {"first null", {0.0005, 0, 0}, {0, 1, 0}, 0},
        {"second null", {0, 1, 0}, {0, 0, 0.0009}, 0},
        {"dot on the band", {1, 0, 0}, {0.001, 1, 0}, 0},
        {"parallel", {1, 0, 0}, {2, 0, 0}, 0},
    };
    for (const VectorPair& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(perpendicular(c.a, c.b), c.expected);
    }
    EXPECT_EQ(perpendicular(MKXAxis, MKYAxis, 0.0), 0);  // t = 0 admits no pair
    // The same pair that failed above at 0.005 passes once the caller's tolerance of 0.01 replaces
    // MK_RESABS.
    EXPECT_EQ(perpendicular(MKVector(10, 0, 0), MKVector(0.0005, 1, 0), 0.01), 1);
}

// Both inputs are normalised first, so length matters only against MK_RESNOR: 0.0005 has a
// direction here but counts as null in perpendicular(). The length of the cross product is then
// held to the tolerance, and the dot product chooses between 1 and -1.
TEST(Parallel, DirectionsOnlyWithThreeAnswers)
{
    const VectorPair cases[] = {
        {"same sense", {1, 0, 0}, {3, 0, 0}, 1},
        {"opposite", {1, 0, 0}, {-2, 0, 0}, -1},
        {"perpendicular", {1, 0, 0}, {0, 1, 0}, 0},
        {"too short for a direction", {1, 0, 0}, {1e-10, 0, 0}, 0},
        {"short but with a direction", {0.0005, 0, 0}, {1, 0, 0}, 1},
        {"first has no direction", {0, 0, 0}, {1, 0, 0}, 0},
        {"slightly off, inside MK_RESABS", {1, 0.0009, 0}, {1, 0, 0}, 1},
        {"slightly off, outside", {1, 0.0011, 0}, {1, 0, 0}, 0},
    };
    for (const VectorPair& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(parallel(c.a, c.b), c.expected);
    }
    EXPECT_EQ(parallel(MKVector(1, 0.01, 0), MKXAxis, 0.1), 1);
    EXPECT_EQ(parallel(MKVector(-1, 0.01, 0), MKXAxis, 0.1), -1);
    EXPECT_EQ(parallel(MKXAxis, MKXAxis, 0.0), 0);  // |cross| < 0 never holds
}

// The angle is atan2(|cross|, dot). The first argument is a length and cannot be negative, so the
// result lies in [0, pi] and does not tell a left turn from a right one.
TEST(Angle, UnsignedAngleWithNullAndZeroRules)
{
    double r = 0;
    EXPECT_EQ(MKVector(1, 0, 0).angle(MKVector(0, 1, 0), r), 1);
    EXPECT_EQ(r, std::atan2(1.0, 0.0));
    EXPECT_EQ(MKVector(1, 0, 0).angle(MKVector(-1, 0, 0), r), 1);
    EXPECT_EQ(r, 3.141592653589793);  // atan2's pi, not MK_PI
    EXPECT_EQ(MKVector(1, 0, 0).angle(MKVector(0, -1, 0), r), 1);
    EXPECT_GT(r, 0.0);  // never negative

    // The preset 42 shows that the 0 below was really stored.
    r = 42;
    EXPECT_EQ(MKVector(1, 0, 0).angle(MKVector(2, 0, 0), r), 1);
    EXPECT_EQ(r, 0.0);
    EXPECT_FALSE(std::signbit(r));
    EXPECT_EQ(MKVector(1, 0, 0).angle(MKVector(1, 1e-10, 0), r), 1);
    EXPECT_EQ(r, 0.0);  // below MK_RESNOR snaps to exactly 0

    // A null operand, judged by MK_RESABS on every component, returns 0 and must leave the
    // caller's value as it was.
    r = 42;
    EXPECT_EQ(MKVector(0.0005, 0, 0).angle(MKVector(1, 0, 0), r), 0);
    EXPECT_EQ(MKVector(1, 0, 0).angle(MKVector(0, 0, 0.0009), r), 0);
    EXPECT_EQ(r, 42.0);
}

// Solves v = alpha * a + beta * b for unit axes that need not be perpendicular. With c = a % b,
// alpha is (v % a - c * (v % b)) / (1 - c * c), and beta is the same with the axes swapped.
TEST(InclinedAxes, SplitsAndFailuresLeaveOutputsAlone)
{
    double alpha = 0, beta = 0;
    EXPECT_EQ(MKVector(2, 3, 0).GetComponentsAlongInclinedAxes(MKXAxis, MKYAxis, alpha, beta), 1);
    EXPECT_EQ(alpha, 2.0);
    EXPECT_EQ(beta, 3.0);

    const double kRounding = 1e-15;  // a few ulps of the coefficients
    // Here c and v % b are both about 0.7071 and v % a is 0, so the divisor is 0.5: alpha = -0.5 /
    // 0.5 = -1 and beta = 0.7071 / 0.5 = 1.4142.
    EXPECT_EQ(MKVector(0, 1, 0).GetComponentsAlongInclinedAxes(MKXAxis,
                                                               normalise(MKVector(1, 1, 0)), alpha,
                                                               beta),
              1);
    EXPECT_NEAR(alpha, -1.0, kRounding);
    EXPECT_NEAR(beta, std::sqrt(2.0), kRounding);

    struct Case {
        const char* what;
        MKVector v;
        MKUnitVector a, b;
    };
    // The first two rows fail the plane test with triple products of 1 and -1. Opposite axes give
    // c = -1 and a zero divisor. The last two fail because c reaches 1 - MK_RESABS: for the slope
    // of 0.04, c is about 0.9992, above 0.999.
    const Case failures[] = {
        {"outside the plane", {1, 0, 1}, MKXAxis, MKYAxis},
        {"outside the plane, other side", {1, 0, -1}, MKXAxis, MKYAxis},
        {"opposite axes", {1, 1, 0}, MKXAxis, -MKXAxis},
        {"same axes", {1, 0, 0}, MKXAxis, MKXAxis},
        {"axes within 2.5 degrees", {1, 0, 0}, MKXAxis, normalise(MKVector(1, 0.04, 0))},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.what);
        // Set again for every row, so that a write in one case cannot hide behind another.
        alpha = 7;
        beta = 8;
        EXPECT_EQ(c.v.GetComponentsAlongInclinedAxes(c.a, c.b, alpha, beta), 0);
        EXPECT_EQ(alpha, 7.0);
        EXPECT_EQ(beta, 8.0);
    }
    // The plane test's bounds themselves pass: the triple product here is exactly +/-0.001.
    EXPECT_EQ(MKVector(1, 0, 0.001).GetComponentsAlongInclinedAxes(MKXAxis, MKYAxis, alpha, beta),
              1);
    EXPECT_EQ(MKVector(1, 0, -0.001).GetComponentsAlongInclinedAxes(MKXAxis, MKYAxis, alpha, beta),
              1);
}

}  // namespace
