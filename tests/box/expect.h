#ifndef TAVREL_TESTS_BOX_EXPECT_H
#define TAVREL_TESTS_BOX_EXPECT_H

// Checks shared by the interval and box tests: stored values and kinds, compared to the bit
// (-0 is not +0; any NaN matches a NaN). Coordinates of points are checked by
// tests/support/expect_xyz.h.

#include <gtest/gtest.h>
#include <tavrel/box.h>
#include <tavrel/interval.h>

#include "support/expect_bits.h"

namespace box_test {

constexpr eMKIntervalType FIN = MK_INTERVAL_FINITE;
constexpr eMKIntervalType BEL = MK_INTERVAL_FINITE_BELOW;
constexpr eMKIntervalType ABV = MK_INTERVAL_FINITE_ABOVE;
constexpr eMKIntervalType INF = MK_INTERVAL_INFINITE;

// Stored values and kind of an expected interval.
struct Stored {
    double low, high;
    eMKIntervalType kind;
};

inline void expect_stored(const MKInterval& a, const Stored& e)
{
    EXPECT_EQ(a.type(), e.kind);
    EXPECT_TRUE(tavrel_test::bits_match("low", a.low(), e.low));
    EXPECT_TRUE(tavrel_test::bits_match("high", a.high(), e.high));
}

inline void expect_box(const MKBox& b, const Stored& x, const Stored& y, const Stored& z)
{
    {
        SCOPED_TRACE("x range");
        expect_stored(b.x_range(), x);
    }
    {
        SCOPED_TRACE("y range");
        expect_stored(b.y_range(), y);
    }
    {
        SCOPED_TRACE("z range");
        expect_stored(b.z_range(), z);
    }
}

inline void expect_box(const MKBox& b, const Stored& every_axis)
{
    expect_box(b, every_axis, every_axis, every_axis);
}

inline void expect_par_box(const MKParBox& b, const Stored& u, const Stored& v)
{
    {
        SCOPED_TRACE("u range");
        expect_stored(b.u_range(), u);
    }
    {
        SCOPED_TRACE("v range");
        expect_stored(b.v_range(), v);
    }
}

// An interval holding exactly these values, unordered, whatever the kind.
inline MKInterval raw(double low, double high, eMKIntervalType kind)
{
    MKInterval a(kind, nullptr, nullptr);
    a.set_low(low);
    a.set_high(high);
    return a;
}

}  // namespace box_test

#endif  // TAVREL_TESTS_BOX_EXPECT_H
