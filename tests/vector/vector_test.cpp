// Component arithmetic of vectors and points: result types, exact values, -0, IEEE
// results of division by zero, and access to the coordinates.

#include <cmath>
#include <limits>
#include <type_traits>

#include <gtest/gtest.h>
#include <tavrel/constants.h>
#include <tavrel/vector.h>

#include "support/expect_xyz.h"

namespace {

using tavrel_test::expect_xyz;

// The default direction is the zero vector, so holding an MKUnitVector is no proof of length 1.
TEST(VectorArithmetic, DefaultsAreZero)
{
    expect_xyz(MKVector(), 0, 0, 0);
    expect_xyz(MKPosition(), 0, 0, 0);
    expect_xyz(MKUnitVector(), 0, 0, 0);
}

TEST(VectorArithmetic, ResultTypesFollowPointsAndVectors)
{
    // The differences q - p are 3, 4 and 5, all distinct, so a swapped or repeated coordinate
    // shows in the result.
    const MKPosition p(1, 2, 3), q(4, 6, 8);
    const MKVector v(1, 1, 1);
    // decltype does not evaluate its operand: these checks run at compile time, and an operator
    // with the wrong result type stops the build instead of failing the test.
    static_assert(std::is_same<decltype(p - q), MKVector>::value, "point - point");
    static_assert(std::is_same<decltype(p + q), MKPosition>::value, "point + point");
    static_assert(std::is_same<decltype(p + v), MKPosition>::value, "point + vector");
    static_assert(std::is_same<decltype(v + p), MKPosition>::value, "vector + point");
    static_assert(std::is_same<decltype(p - v), MKPosition>::value, "point - vector");
    // The sum (1, 1, 0) has length sqrt(2), so its type must not be the one for directions.
    static_assert(std::is_same<decltype(MKXAxis + MKYAxis), MKVector>::value, "not renormalised");
    static_assert(std::is_same<decltype(MKXAxis * MKYAxis), MKVector>::value,
                  "cross of directions");
    static_assert(std::is_trivially_copyable<MKVector>::value, "plain value");
    static_assert(std::is_trivially_copyable<MKPosition>::value, "plain value");
    static_assert(std::is_trivially_copyable<MKUnitVector>::value, "plain value");
    // Arrays of directions must be gapless runs of doubles: the SSE2 batch in transform.cpp reads
    // two elements as six doubles and asserts the same size.
    static_assert(sizeof(MKUnitVector) == 3 * sizeof(double), "adds no field");

    expect_xyz(q - p, 3, 4, 5);
    expect_xyz(p + q, 5, 8, 11);
    expect_xyz(p + v, 2, 3, 4);
    expect_xyz(v + p, 2, 3, 4);
    expect_xyz(p - v, 0, 1, 2);
    expect_xyz(v - MKVector(1, 2, 3), 0, -1, -2);
    expect_xyz(v + MKVector(1, 2, 3), 2, 3, 4);
}

TEST(VectorArithmetic, ScalingAndTrueDivision)
{
    expect_xyz(MKVector(1, 2, 3) * 2.0, 2, 4, 6);
    expect_xyz(2.0 * MKVector(1, 2, 3), 2, 4, 6);
    expect_xyz(MKPosition(1, 2, 3) * -1.0, -1, -2, -3);
    // A true division is exact to one rounding; multiplying by the reciprocal is not.
    expect_xyz(MKVector(1, 2, 3) / 3.0, 1.0 / 3.0, 2.0 / 3.0, 1.0);
    // The expected values are written as the same divisions, not as decimals, because 0.3 / 0.1
    // rounds to just below 3 and must match in that last bit.
    expect_xyz(MKVector(0.3, 0.7, 0.9) / 0.1, 0.3 / 0.1, 0.7 / 0.1, 0.9 / 0.1);
    expect_xyz(MKPosition(0.3, 0.7, 0.9) / 0.1, 0.3 / 0.1, 0.7 / 0.1, 0.9 / 0.1);
    MKVector in_place(0.3, 0.7, 0.9);
    in_place /= 0.1;
    expect_xyz(in_place, 0.3 / 0.1, 0.7 / 0.1, 0.9 / 0.1);
    // 0.7 / 0.1 rounds to 6.999999999999999, while 1.0 / 0.1 is exactly 10 and 0.7 * 10 gives 7.
    // If the two sides agreed, the checks above could not detect a reciprocal.
    EXPECT_NE(0.7 / 0.1, 0.7 * (1.0 / 0.1));  // the case that tells them apart

    // Under IEEE rules 1 / 0 is +infinity, -1 / 0 is -infinity and 0 / 0 is NaN. The NaN needs
    // isnan because it compares unequal even to itself.
    const MKVector inf = MKVector(1, -1, 0) / 0.0;
    EXPECT_EQ(inf.x(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(inf.y(), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(inf.z()));
}

// `op` changes `target` in place and returns it.
template <class T, class Op>
void expect_in_place(const char* what, T target, Op op, double x, double y, double z)
{
    SCOPED_TRACE(what);
    // Equal addresses prove that the operator returned its own operand and not another object.
    // `target` is a by-value parameter, so the caller's constant stays unchanged for the next
    // check.
    EXPECT_EQ(static_cast<const void*>(&op(target)), static_cast<const void*>(&target));
    expect_xyz(target, x, y, z);
}

TEST(VectorArithmetic, CompoundAssignmentsWorkInPlace)
{
    // Distinct non-zero components, so that a component taken from the wrong place shows.
    const MKVector v(1, 2, 4), w(8, 16, 32);
    const MKPosition p(1, 2, 4), q(8, 16, 32);
    // decltype(auto) keeps the reference that += returns; with plain auto the lambda would return
    // a copy, whose address the helper could not take.
    expect_in_place(
        "vector += vector", v, [&](auto& t) -> decltype(auto) { return t += w; }, 9, 18, 36);
    expect_in_place(
        "vector -= vector", v, [&](auto& t) -> decltype(auto) { return t -= w; }, -7, -14, -28);
    expect_in_place(
        "vector *= 0.5", v, [](auto& t) -> decltype(auto) { return t *= 0.5; }, 0.5, 1, 2);
    expect_in_place(
        "vector /= 4", v, [](auto& t) -> decltype(auto) { return t /= 4.0; }, 0.25, 0.5, 1);
    expect_in_place(
        "position += vector", p, [&](auto& t) -> decltype(auto) { return t += w; }, 9, 18, 36);
    expect_in_place(
        "position += position", p, [&](auto& t) -> decltype(auto) { return t += q; }, 9, 18, 36);
    expect_in_place(
        "position -= vector", p, [&](auto& t) -> decltype(auto) { return t -= w; }, -7, -14, -28);
    expect_in_place(
        "position *= 0.5", p, [](auto& t) -> decltype(auto) { return t *= 0.5; }, 0.5, 1, 2);

    MKUnitVector u = MKXAxis;
    u *= 2.0;  // inherited scaling: not renormalised
    EXPECT_EQ(u.len(), 2.0);
    EXPECT_EQ((MKYAxis * 2.0).len(), 2.0);
}

TEST(VectorArithmetic, NegationFlipsZerosToo)
{
    // Computing the negation as 0 - x would give +0 here, so the sign bits tell the two apart.
    // Comparing values cannot, since -0 == 0.
    const MKVector n = -MKVector(0, 0, 0);
    EXPECT_TRUE(std::signbit(n.x()) && std::signbit(n.y()) && std::signbit(n.z()));
    EXPECT_EQ(n == MKVector(0, 0, 0), 1);
    const MKPosition m = -MKPosition(0, 1, -2);
    EXPECT_TRUE(std::signbit(m.x()));
    expect_xyz(m, 0, -1, 2);
}

TEST(VectorArithmetic, CrossAndDotProducts)
{
    // x cross y is z, and swapping the operands flips the sign, which fixes both handedness and
    // operand order.
    expect_xyz(MKXAxis * MKYAxis, 0, 0, 1);
    expect_xyz(MKYAxis * MKXAxis, 0, 0, -1);
    expect_xyz(MKVector(1, 2, 3) * MKVector(2, 4, 6), 0, 0, 0);
    // By components: 2 * 6 - 3 * 5 = -3, 3 * 4 - 1 * 6 = 6, 1 * 5 - 2 * 4 = -3.
    expect_xyz(MKVector(1, 2, 3) * MKVector(4, 5, 6), -3, 6, -3);
    expect_xyz(MKPosition(1, 0, 0) * MKYAxis, 0, 0, 1);
    expect_xyz(MKYAxis * MKPosition(1, 0, 0), 0, 0, -1);

    // 4 + 10 + 18 = 32, the same for each mix of point and vector and in either order.
    EXPECT_EQ(MKVector(1, 2, 3) % MKVector(4, 5, 6), 32.0);
    EXPECT_EQ(MKPosition(1, 2, 3) % MKVector(4, 5, 6), 32.0);
    EXPECT_EQ(MKVector(4, 5, 6) % MKPosition(1, 2, 3), 32.0);
    EXPECT_EQ(MKPosition(1, 2, 3) % MKZAxis, 3.0);
    EXPECT_EQ(MKZAxis % MKPosition(1, 2, 3), 3.0);
    // Summed left to right: (1e16 + 1) - 1e16 is 0 in doubles, 1e16 + (1 - 1e16) is not.
    EXPECT_EQ(MKVector(1e16, 1, -1e16) % MKVector(1, 1, 1), 0.0);
}

TEST(VectorArithmetic, LengthIsExactWhereItCanBe)
{
    // The sums of squares, 25 here and 49 below, are perfect squares, so the square root is exact
    // and strict equality is fair.
    EXPECT_EQ(MKVector(3, 4, 0).len(), 5.0);
    EXPECT_EQ(MKPosition(2, 3, 6).len(), 7.0);
    // Squares summed left to right: (1e16 + 1) + 1 stays 1e16, 1e16 + (1 + 1) does not.
    EXPECT_EQ(MKVector(1e8, 1, 1).len(), 1e8);
    EXPECT_EQ(MKPosition(1e8, 1, 1).len(), 1e8);
    EXPECT_EQ(MKPosition(1, 1, 1).distance(MKPosition(4, 5, 1)), 5.0);
}

TEST(VectorArithmetic, ElementAccess)
{
    MKVector v(1, 2, 3);
    v.get_coords()[1] = 7;
    EXPECT_EQ(v.y(), 7);
    const MKVector& cv = v;
    cv.get_coords()[2] = 9;  // writes through the pointer change even a const object
    EXPECT_EQ(v.z(), 9);
    // The vector is (1, 7, 9) at this point. Each component is now replaced through a different
    // accessor, with a value it did not hold before.
    v.set_x(4);
    v[1] = 5;
    v.component(2) = 6;
    expect_xyz(v, 4, 5, 6);
    v.set_component(0, -1);
    // `cv` refers to `v` itself, so the const accessors must see what was just written.
    EXPECT_EQ(cv[0], -1);
    EXPECT_EQ(cv.component(1), 5);

    MKPosition p(1, 2, 3);
    p.coordinate(0) = 8;
    p.set_coordinate(1, 9);
    p.z() = 10;
    EXPECT_EQ(p[0], 8);
    EXPECT_EQ(p.coordinate(1), 9);
    EXPECT_EQ(p.get_coords()[2], 10);

    double xyz[3] = {1.5, 2.5, 3.5};
    expect_xyz(MKVector(xyz), 1.5, 2.5, 3.5);
    expect_xyz(MKPosition(xyz), 1.5, 2.5, 3.5);
}

#ifndef NDEBUG
// EXPECT_DEATH runs its statement in a child process and passes if that process dies; the empty
// pattern accepts any message. With NDEBUG defined the test is not compiled at all.
TEST(VectorArithmeticDeathTest, IndexOutsideRangeIsCaughtInDebugBuilds)
{
    MKVector v;
    MKPosition p;
    // 3 is the first index past the end and -1 the last one before the start, so both bounds are
    // tried.
    EXPECT_DEATH(v[3] = 1.0, "");
    EXPECT_DEATH(p.coordinate(-1) = 1.0, "");
}
#endif

}  // namespace
