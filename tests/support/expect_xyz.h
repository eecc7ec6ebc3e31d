#ifndef TAVREL_TESTS_SUPPORT_EXPECT_XYZ_H
#define TAVREL_TESTS_SUPPORT_EXPECT_XYZ_H

// Coordinate checks shared by every test folder. With no tolerance the coordinates are
// compared exactly; a NaN expected value asks for a NaN. A tolerance is for results that are
// exact only up to rounding (trigonometry, say), and the caller names it.

#include <cmath>

#include <gtest/gtest.h>

namespace tavrel_test {

inline void expect_near_or_eq(double actual, double expected, double tol = 0.0)
{
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(actual)) << actual;
    else if (tol == 0.0)
        EXPECT_EQ(actual, expected);
    else
        EXPECT_NEAR(actual, expected, tol);
}

// Any 3-D value with x(), y(), z(): vectors, unit vectors, points.
template <class V>
void expect_xyz(const V& v, double x, double y, double z, double tol = 0.0)
{
    expect_near_or_eq(v.x(), x, tol);
    expect_near_or_eq(v.y(), y, tol);
    expect_near_or_eq(v.z(), z, tol);
}

template <class V, class W>
void expect_same_xyz(const V& v, const W& w, double tol = 0.0)
{
    expect_xyz(v, w.x(), w.y(), w.z(), tol);
}

// Any (u, v) value with u(), v(): parameter-space vectors, points and directions.
template <class P>
void expect_uv(const P& p, double u, double v, double tol = 0.0)
{
    expect_near_or_eq(p.u(), u, tol);
    expect_near_or_eq(p.v(), v, tol);
}

}  // namespace tavrel_test

#endif  // TAVREL_TESTS_SUPPORT_EXPECT_XYZ_H
