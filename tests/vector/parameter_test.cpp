// Parameter values and the (u, v) vectors, points and directions: exact arithmetic,
// the normalising rule, -0, NaN comparisons and mixed expressions with integer literals.

#include <cmath>
#include <limits>
#include <type_traits>

#include <gtest/gtest.h>
#include <tavrel/constants.h>
#include <tavrel/parameter.h>

#include "support/expect_xyz.h"
#include "support/scoped_global.h"

namespace {

// Checks the two-dimensional parameter types against results that plain double arithmetic gives,
// so expected values are mostly compared exactly, without a tolerance. The compile-time block
// fixes which overload a mixed expression picks and what type it yields; the run-time tests then
// check the values. MKParameter comes first, then the normalising of MKParDirection, then the
// arithmetic linking MKParVector, MKParPosition and MKParDirection. Two rules recur: zeros can
// carry a sign that == does not show, and the length bound MK_RESNOR is a global that a test may
// change.
const double nan = std::numeric_limits<double>::quiet_NaN();

using tavrel_test::expect_uv;

// Mixed expressions with integer literals must compile (the double overloads alone would
// make them ambiguous with the built-in operators) and give the double answer.
static_assert(std::is_same<decltype(MKParameter(1) < 2), int>::value, "int literal, right");
static_assert(std::is_same<decltype(2 <= MKParameter(2)), int>::value, "int literal, left");
// Arithmetic on a parameter yields a plain double, while the comparisons yield int rather than
// bool. Code that deduces its types from these expressions depends on both.
static_assert(std::is_same<decltype(MKParameter(1) + 2), double>::value, "sum with int");
static_assert(std::is_same<decltype(3L * MKParameter(1)), double>::value, "long literal");
static_assert(std::is_same<decltype(MKParameter(1) / 2u), double>::value, "unsigned literal");
static_assert(std::is_same<decltype(MKParameter(1) >= 2.0f), int>::value, "float literal");
static_assert(std::is_same<decltype(MKParameter(1) > MKParameter(2)), int>::value, "two params");
// decltype of a call that returns a reference would be MKParameter&, so this line fails to compile
// if += starts returning its left operand by reference.
static_assert(std::is_same<decltype(MKParameter(1) += 1), MKParameter>::value, "a copy");
static_assert(std::is_same<decltype(-MKParameter(1)), MKParameter>::value, "negation");

TEST(Parameter, CompoundAssignmentReturnsASeparateCopy)
{
    MKParameter p(2.5);
    MKParameter r = (p += 1);
    EXPECT_EQ(double(p), 3.5);
    EXPECT_EQ(double(r), 3.5);
    // Changing r must leave p at 3.5. If += handed back something tied to p, the next line would
    // see 13.5.
    r += 10.0;
    EXPECT_EQ(double(p), 3.5);
    // Each step works on the value the previous one stored in p: 3.5 - 0.5 = 3, 3 * 4 = 12, 12 / 3
    // = 4.
    EXPECT_EQ(double(p -= 0.5), 3.0);
    EXPECT_EQ(double(p *= 4), 12.0);
    EXPECT_EQ(double(p /= 3), 4.0);
    EXPECT_EQ(double(MKParameter()), 0.0);
    // Negating zero must give -0, as it does for a double; 0 - x would give +0. Since -0.0 == 0.0
    // is true, only signbit can tell them apart.
    EXPECT_TRUE(std::signbit(double(-MKParameter())));
}

TEST(Parameter, ArithmeticInEveryFormAndOperandType)
{
    const MKParameter a(7), b(2);
    EXPECT_EQ(a + b, 9.0);
    EXPECT_EQ(a - 2.0, 5.0);
    EXPECT_EQ(7.0 - b, 5.0);
    EXPECT_EQ(a * b, 14.0);
    EXPECT_EQ(a / b, 3.5);
    // Both sides round the same division once, so exact equality holds even though 1/3 has no
    // exact double.
    EXPECT_EQ(1.0 / MKParameter(3), 1.0 / 3.0);
    // Integer operands answer as the same double would.
    EXPECT_EQ(a + 2, a + 2.0);
    EXPECT_EQ(2 + a, 2.0 + a);
    EXPECT_EQ(a - 2, 5.0);
    EXPECT_EQ(7 - b, 5.0);
    EXPECT_EQ(a * 2, 14.0);
    EXPECT_EQ(3 * b, 6.0);
    EXPECT_EQ(a / 2, 3.5);
    EXPECT_EQ(1 / MKParameter(4), 0.25);
    // The int 0 has to become a double before the division: 1.0 / 0.0 is infinity, whereas an
    // integer division by zero would be undefined.
    EXPECT_EQ(MKParameter(1) / 0, std::numeric_limits<double>::infinity());
}

// Every comparison in every operand form (two parameters, a double or an int on either
// side) below, at and above equality, and at two zeros of opposite signs: the answer of the
// same comparison of doubles.
#define TAVREL_EXPECT_ORDINARY(op)                                                                 \
    do {                                                                                           \
        const int want = k.a op k.b;                                                               \
        EXPECT_EQ(MKParameter(k.a) op MKParameter(k.b), want) << #op;                              \
        EXPECT_EQ(MKParameter(k.a) op k.b, want) << #op;                                           \
        EXPECT_EQ(k.a op MKParameter(k.b), want) << #op;                                           \
        EXPECT_EQ(MKParameter(k.a) op k.ib, want) << #op << " int";                                \
        EXPECT_EQ(k.ia op MKParameter(k.b), want) << #op << " int";                                \
    } while (0)

TEST(Parameter, ComparisonsAreOrdinaryAndFalseWithNaN)
{
    struct Case {
        const char* what;
        double a, b;
        int ia, ib;  // the same values as ints
    };
    const Case cases[] = {
        {"below", 1.0, 2.0, 1, 2},
        {"equal", 2.0, 2.0, 2, 2},
        {"above", 3.0, 2.0, 3, 2},
        {"-0 and +0", -0.0, 0.0, 0, 0},
    };
    // The macro reads its operands from a variable named k, so the loop variable must keep that
    // name.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TAVREL_EXPECT_ORDINARY(<);
        TAVREL_EXPECT_ORDINARY(>);
        TAVREL_EXPECT_ORDINARY(<=);
        TAVREL_EXPECT_ORDINARY(>=);
    }
    EXPECT_EQ(MKParameter(1) == 1, true);  // equality through the conversion to double

    const MKParameter n(nan), one(1);
    // A comparison built by negating its opposite, such as >= written as !(a < b), passes the
    // ordinary cases above but gives 1 here, because a < b is already false when either side is
    // NaN.
    const int all_forms[] = {
        n<one, n<1.0, 1.0 < n, n> one, n> 1.0,
        1.0 > n,
        n <= one,
        n <= 1.0,
        1.0 <= n,
        n >= one,
        n >= 1.0,
        1.0 >= n,
        n<1, 1>
            n,
        n >= 1,
        1 <= n,
    };
    for (int r : all_forms) EXPECT_EQ(r, 0);
}

TEST(ParDirection, NormalisingRule)
{
    struct Case {
        const char* what;
        double u, v, eu, ev;
    };
    const Case cases[] = {
        {"3-4-5", 3, 4, 0.6, 0.8},
        {"too short", 1e-10, 0, 0, 0},
        {"just long enough", 2e-9, 0, 1, 0},
        {"exactly MK_RESNOR still normalises", 1e-9, 0, 1, 0},
        {"null", 0, 0, 0, 0},
    };
    // The three ways to build a direction, from two numbers, a vector or an array, must follow the
    // same rule. For (3, 4) the length is 5, giving (0.6, 0.8).
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expect_uv(MKParDirection(c.u, c.v), c.eu, c.ev);
        expect_uv(MKParDirection(MKParVector(c.u, c.v)), c.eu, c.ev);
        double uv[2] = {c.u, c.v};
        expect_uv(MKParDirection(uv), c.eu, c.ev);
    }
    // The length of (NaN, 1) is NaN, which does not compare as below the bound, so the NaN spreads
    // to both components instead of being turned into the null direction.
    const MKParDirection n(nan, 1);
    EXPECT_TRUE(std::isnan(n.u()));
    EXPECT_TRUE(std::isnan(n.v()));
}

TEST(ParDirection, ReadsResnorAtEachCall)
{
    ScopedGlobal<double> coarse(MK_RESNOR, 0.5);
    expect_uv(MKParDirection(0.3, 0.4), 0.6, 0.8);  // length 0.5: on the bound, normalises
    // The length is about 0.424, below the raised bound of 0.5, so the result is null; the 2e-9
    // case of the previous test shows that far shorter input normalises under the usual bound.
    expect_uv(MKParDirection(0.3, 0.3), 0, 0);
}

TEST(ParDirection, NegationAndConversionDoNotRenormalise)
{
    const MKParDirection d = -MKParDirection(1, 0);
    // The equality on v passes for either zero, so the signbit check after it is what shows that
    // negation flips the sign of each component.
    EXPECT_EQ(d.u(), -1.0);
    EXPECT_EQ(d.v(), 0.0);
    EXPECT_TRUE(std::signbit(d.v()));

    MKParDirection e(1, 0);
    // The accessor gives write access to the stored component, so a direction can stop having unit
    // length; negating or converting it then carries the 2 along unchanged.
    e.u() = 2.0;  // written directly: no renormalising
    expect_uv(-e, -2.0, -0.0);
    expect_uv(MKParVector(e), 2.0, 0.0);
    // A direction takes part in vector arithmetic through the conversion.
    expect_uv(MKParVector(1, 1) + MKParDirection(0, 5), 1, 2);
}

TEST(ParVector, ArithmeticAndResultTypes)
{
    const MKParPosition p(1, 2), q(4, 6);
    const MKParVector d(1, 3);
    // The result types keep points and vectors apart: a difference of points is a vector, and
    // moving a point by a vector gives a point.
    static_assert(std::is_same<decltype(p - q), MKParVector>::value, "point - point");
    static_assert(std::is_same<decltype(p + d), MKParPosition>::value, "point + vector");
    static_assert(std::is_same<decltype(d + p), MKParPosition>::value, "vector + point");
    static_assert(std::is_same<decltype(p - d), MKParPosition>::value, "point - vector");
    static_assert(std::is_same<decltype(d * d), double>::value, "scalar cross product");
    static_assert(std::is_trivially_copyable<MKParVector>::value, "plain value");
    static_assert(std::is_trivially_copyable<MKParPosition>::value, "plain value");
    static_assert(std::is_trivially_copyable<MKParDirection>::value, "plain value");
    static_assert(std::is_trivially_copyable<MKParameter>::value, "plain value");

    expect_uv(p - q, -3, -4);
    EXPECT_EQ((p - q).len(), 5.0);
    expect_uv(p + d, 2, 5);
    expect_uv(d + p, 2, 5);
    expect_uv(p - d, 0, -1);
    expect_uv(d + d, 2, 6);
    expect_uv(d - MKParVector(2, 2), -1, 1);
    expect_uv(-d, -1, -3);
    expect_uv(d * 2.0, 2, 6);
    expect_uv(2.0 * d, 2, 6);
    expect_uv(d / 3.0, 1.0 / 3.0, 1.0);
    // Division by zero is not guarded; both components of d are positive, so each becomes
    // +infinity.
    expect_uv(d / 0.0, std::numeric_limits<double>::infinity(),
              std::numeric_limits<double>::infinity());
    double uv[2] = {5, 6};
    expect_uv(MKParVector(uv), 5, 6);
    expect_uv(MKParPosition(uv), 5, 6);
    expect_uv(MKParVector(), 0, 0);
    expect_uv(MKParPosition(), 0, 0);
    expect_uv(MKParDirection(), 0, 0);
}

TEST(ParVector, CompoundAssignmentsStoreIntoTheLeftOperand)
{
    MKParVector d(1, 2);
    // Comparing addresses shows that the left operand itself is returned, unlike MKParameter,
    // whose compound assignments return a copy. The lines below continue from the stored value:
    // (2, 3), (0, 3), (0, 6), (0, 1.5).
    EXPECT_EQ(&(d += MKParVector(1, 1)), &d);
    expect_uv(d, 2, 3);
    expect_uv(d -= MKParVector(2, 0), 0, 3);
    expect_uv(d *= 2.0, 0, 6);
    expect_uv(d /= 4.0, 0, 1.5);
    MKParPosition p(1, 1);
    expect_uv(p += MKParVector(2, 3), 3, 4);
    expect_uv(p -= MKParVector(3, 3), 0, 1);
}

TEST(ParVector, CrossAndDotProducts)
{
    struct Case {
        const char* what;
        MKParVector a, b;
        double cross, dot;
    };
    const Case cases[] = {
        {"b counter-clockwise of a", {1, 0}, {0, 1}, 1, 0},
        {"b clockwise of a", {0, 1}, {1, 0}, -1, 0},
        {"parallel", {2, 4}, {1, 2}, 0, 10},
        {"general", {3, -1}, {2, 5}, 17, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cross product is a.u * b.v - a.v * b.u, so swapping the operands flips its sign. In
        // the general case it is 3 * 5 - (-1) * 2 = 17, and the dot product is 3 * 2 + (-1) * 5 =
        // 1.
        EXPECT_EQ(c.a * c.b, c.cross);
        EXPECT_EQ(c.a % c.b, c.dot);
        // A position may stand on either side of %, and must give the same dot product as the
        // vector with its coordinates.
        const MKParPosition pa(c.a.u(), c.a.v());
        EXPECT_EQ(pa % c.b, c.dot);
        EXPECT_EQ(c.b % pa, c.dot);
    }
    const MKParPosition p(2, 3);
    const MKParDirection d(0, 1);
    EXPECT_EQ(p % d, 3.0);
    EXPECT_EQ(d % p, 3.0);
    EXPECT_EQ(MKParVector(1e200, 0) % MKParVector(1e200, 0),
              std::numeric_limits<double>::infinity());  // not clamped
}

}  // namespace
