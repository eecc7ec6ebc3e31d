// What spatial boxes and parameter boxes share, run once over both types: an absent box (a
// null pointer) is the whole space or plane in intersection, overlap and containment, and
// empty ranges act axis by axis in the hull, intersection, overlap, containment and extent.

#include <gtest/gtest.h>
#include <tavrel/box.h>

#include "box/box_types.h"
#include "box/expect.h"

namespace {

using namespace box_test;

const Stored canonical_empty = {1, 0, FIN};
const Stored whole_line = {1, 0, INF};

template <class Box>
void expect_ranges(const Box& b, const Stored& first, const Stored& others)
{
    for (int axis = 0; axis < box_type<Box>::axes; ++axis) {
        SCOPED_TRACE(axis);
        expect_stored(box_type<Box>::range(b, axis), axis == 0 ? first : others);
    }
}

template <class Box>
void expect_ranges(const Box& b, const Stored& every_axis)
{
    expect_ranges(b, every_axis, every_axis);
}

template <class Box>
class BoxShared : public ::testing::Test {
protected:
    using T = box_type<Box>;
    const Box unit = uniform<Box>(MKInterval(0, 1));

    typename T::point point(double c) const
    {
        double at[T::axes];
        for (double& each : at) each = c;
        return T::make_point(at);
    }
};
TYPED_TEST_SUITE(BoxShared, BoxTypes, );

TYPED_TEST(BoxShared, AbsentBoxIsTheWholeSpace)
{
    using Box = TypeParam;
    const Box* absent = nullptr;
    const Box& unit = this->unit;

    // Intersection: a copy of the present operand; the whole space for two absent ones.
    expect_ranges(unit & absent, {0, 1, FIN});
    expect_ranges(absent & unit, {0, 1, FIN});
    expect_ranges(Box() & absent, canonical_empty);
    expect_ranges(Box::intersection(&unit, absent), {0, 1, FIN});
    expect_ranges(Box::intersection(absent, &unit), {0, 1, FIN});
    expect_ranges(Box::intersection(absent, absent), whole_line);
    const Box other = uniform<Box>(MKInterval(0.5, 2));
    expect_ranges(Box::intersection(&unit, &other), {0.5, 1, FIN});
    Box m = unit;
    EXPECT_EQ(&(m &= absent), &m);
    expect_ranges(m, {0, 1, FIN});

    // Overlap: always.
    EXPECT_EQ(unit && absent, 1);
    EXPECT_EQ(absent && unit, 1);
    EXPECT_EQ(Box() && absent, 1);
    EXPECT_EQ(Box::overlap(absent, absent), 1);
    EXPECT_EQ(Box::overlap(&unit, absent), 1);
    const Box apart = uniform<Box>(MKInterval(5, 6));
    EXPECT_EQ(Box::overlap(&unit, &apart), 0);

    // Containment: an absent box contains everything and lies within nothing present.
    const auto far = this->point(1e300);
    EXPECT_EQ(absent >> far, 1);
    EXPECT_EQ(far << absent, 1);
    EXPECT_EQ(absent >> unit, 1);
    EXPECT_EQ(unit >> absent, 0);
    EXPECT_EQ(unit << absent, 1);
    EXPECT_EQ(absent << unit, 0);
    EXPECT_EQ(Box::contains(absent, absent), 1);
    EXPECT_EQ(Box::contains(absent, &unit), 1);
    EXPECT_EQ(Box::contains(&unit, absent), 0);
    EXPECT_EQ(Box::contains(&unit, &unit), 1);
}

TYPED_TEST(BoxShared, EmptyRangesActAxisByAxis)
{
    using Box = TypeParam;
    const Box& unit = this->unit;
    const Box b = uniform<Box>(MKInterval(2, 3));
    const Box empty_first = first_axis<Box>(MKInterval(), MKInterval(0, 1));

    // Hull: only a box empty on every axis is neutral.
    expect_ranges(Box() | b, {2, 3, FIN});
    expect_ranges(b | Box(), {2, 3, FIN});
    expect_ranges(empty_first | b, {2, 3, FIN}, {0, 3, FIN});
    expect_ranges(b | empty_first, {2, 3, FIN}, {0, 3, FIN});

    // Intersection: the canonical empty range on each disjoint axis.
    expect_ranges(unit & b, canonical_empty);
    expect_ranges(unit & first_axis<Box>(MKInterval(2, 3), MKInterval(0.5, 2)), canonical_empty,
                  {0.5, 1, FIN});
    expect_ranges(empty_first & unit, {1, 0, FIN}, {0, 1, FIN});

    // Overlap: no range overlaps an empty one, not even itself.
    EXPECT_EQ(unit && empty_first, 0);
    EXPECT_EQ(empty_first && unit, 0);
    EXPECT_EQ(Box() && Box(), 0);

    // Containment: an empty range is contained on its axis, the others must still be.
    EXPECT_EQ(unit >> first_axis<Box>(MKInterval(), MKInterval(0.25, 0.5)), 1);
    EXPECT_EQ(unit >> first_axis<Box>(MKInterval(), MKInterval(0.25, 2)), 0);
    EXPECT_EQ(b >> Box(), 1);
    EXPECT_EQ(Box() >> unit, 0);
    EXPECT_EQ(Box() << unit, 1);
    EXPECT_EQ(Box() >> this->point(0.5), 0);

    // Extent along a direction: the first empty range, whatever the direction.
    double along[box_type<Box>::axes] = {};
    along[0] = 1.0;
    const auto d = box_type<Box>::make_direction(along);
    expect_stored(Box() % d, canonical_empty);
    expect_stored(first_axis<Box>(raw(0, 1, FIN), raw(5, 4, FIN)) % d, {5, 4, FIN});
    expect_stored(d % first_axis<Box>(raw(3, 1, FIN), raw(5, 4, FIN)), {3, 1, FIN});
}

}  // namespace
