#ifndef TAVREL_TESTS_BOX_BOX_TYPES_H
#define TAVREL_TESTS_BOX_BOX_TYPES_H

// The two box types side by side, for the typed tests of what they share: a spatial box is
// three ranges (x, y, z) over MKPosition and MKVector, a parameter box two (u, v) over
// MKParPosition and MKParVector.

#include <gtest/gtest.h>
#include <tavrel/box.h>

namespace box_test {

template <class Box>
struct box_type;

template <>
struct box_type<MKBox> {
    static constexpr int axes = 3;
    using point = MKPosition;
    using vector = MKVector;
    using direction = MKUnitVector;

    static MKBox make(const MKInterval (&r)[3]) { return MKBox(r[0], r[1], r[2]); }
    static MKInterval range(const MKBox& b, int axis)
    {
        return axis == 0 ? b.x_range() : axis == 1 ? b.y_range() : b.z_range();
    }
    static MKPosition make_point(const double (&c)[3]) { return MKPosition(c[0], c[1], c[2]); }
    static double coordinate(const MKPosition& p, int axis) { return p[axis]; }
    static MKVector make_vector(const double (&c)[3]) { return MKVector(c[0], c[1], c[2]); }
    // A direction used as given (the extent does not renormalise it).
    static MKUnitVector make_direction(const double (&c)[3])
    {
        MKUnitVector u;
        u.set_x(c[0]);
        u.set_y(c[1]);
        u.set_z(c[2]);
        return u;
    }
    static MKBox hull_of(const MKBox* boxes, int count) { return GetHullOfBoxes(boxes, count); }
};

template <>
struct box_type<MKParBox> {
    static constexpr int axes = 2;
    using point = MKParPosition;
    using vector = MKParVector;
    using direction = MKParDirection;

    static MKParBox make(const MKInterval (&r)[2]) { return MKParBox(r[0], r[1]); }
    static MKInterval range(const MKParBox& b, int axis)
    {
        return axis == 0 ? b.u_range() : b.v_range();
    }
    static MKParPosition make_point(const double (&c)[2]) { return MKParPosition(c[0], c[1]); }
    static double coordinate(const MKParPosition& p, int axis) { return axis == 0 ? p.u() : p.v(); }
    static MKParVector make_vector(const double (&c)[2]) { return MKParVector(c[0], c[1]); }
    static MKParDirection make_direction(const double (&c)[2])
    {
        MKParDirection d;
        d.u() = c[0];
        d.v() = c[1];
        return d;
    }
    static MKParBox hull_of(const MKParBox* boxes, int count)
    {
        return GetHullOfParBoxes(boxes, count);
    }
};

// The same interval on every axis.
template <class Box>
Box uniform(const MKInterval& r)
{
    MKInterval ranges[box_type<Box>::axes];
    for (MKInterval& each : ranges) each = r;
    return box_type<Box>::make(ranges);
}

// `r` on the first axis and `others` on the rest.
template <class Box>
Box first_axis(const MKInterval& r, const MKInterval& others)
{
    MKInterval ranges[box_type<Box>::axes];
    for (MKInterval& each : ranges) each = others;
    ranges[0] = r;
    return box_type<Box>::make(ranges);
}

// For TYPED_TEST_SUITE(Suite, BoxTypes, ): the empty name-generator argument spares clang's
// -Wpedantic warning about a variadic macro called without one.
using BoxTypes = ::testing::Types<MKBox, MKParBox>;

}  // namespace box_test

#endif  // TAVREL_TESTS_BOX_BOX_TYPES_H
