// Parameter boxes: the spatial box's rules on the u and v ranges, the extent along a
// parameter direction and translation. Absent operands and empty ranges, which both box
// types share, are tested once for both in box_shared_test.cpp.

#include <gtest/gtest.h>
#include <tavrel/box.h>

#include "box/expect.h"
#include "support/expect_xyz.h"

namespace {

using namespace box_test;
using tavrel_test::expect_uv;

// Checks parameter boxes by comparing their u and v ranges separately with exact stored values and
// kinds. Expected results follow from applying the interval rules to each range on its own, so one
// range may be empty while the other is not. The tables share one loop per operation, and compound
// operators work on a local copy, which leaves the operands intact for the next check.
const Stored canonical_empty = {1, 0, FIN};

// Opposite corners are sorted on each axis, so passing lo above hi still gives an ordinary square.
// Tests that need an empty or unordered range build it from intervals instead.
MKParBox square(double lo, double hi)
{
    return MKParBox(MKParPosition(lo, lo), MKParPosition(hi, hi));
}

TEST(ParBox, ConstructionAndCorners)
{
    const MKParBox d;
    expect_par_box(d, canonical_empty, canonical_empty);
    expect_uv(d.low(), 1, 1);
    expect_uv(d.high(), 0, 0);
    // Midpoints come from the stored values even when the box is empty: (1 + 0) / 2 = 0.5 on each
    // axis.
    expect_uv(d.mid(), 0.5, 0.5);

    // Neither point is the lower corner on both axes, so the constructor has to sort u and v
    // independently.
    const MKParPosition a(1, 0), b(0, 2);
    expect_par_box(MKParBox(a, b), {0, 1, FIN}, {0, 2, FIN});
    expect_par_box(MKParBox(b, a), {0, 1, FIN}, {0, 2, FIN});
    expect_par_box(MKParBox(MKParPosition(3, 4)), {3, 3, FIN}, {4, 4, FIN});

    // Ranges are taken over as given: 5 and 2 stay unordered, unlike the coordinates of two corner
    // points.
    MKParBox r(raw(5, 2, BEL), MKInterval());
    expect_par_box(r, {5, 2, BEL}, canonical_empty);
    expect_uv(r.low(), 5, 1);
    expect_uv(r.high(), 2, 0);
    r.SetURange(MKInterval(-1.0, 1.0));
    r.SetVRange(MKInterval(MK_INTERVAL_FINITE_ABOVE, nullptr, 7.0));
    expect_par_box(r, {-1, 1, FIN}, {7, 7, ABV});
}

TEST(ParBox, HullAndIntersectionRangeByRange)
{
    // Empty ranges: box_shared_test.cpp.
    const MKParBox unit = square(0, 1);
    struct Case {
        const char* what;
        MKParBox a, b;
        Stored hull_u, hull_v, inter_u, inter_v;
    };
    // In the first row u still overlaps in [0.5, 1] while v is disjoint. The intersection keeps
    // that u range beside the empty v, so a box can be empty with only one empty range. In the
    // second row u crosses by 5e-7 and collapses to the midpoint.
    const Case cases[] = {
        {"disjoint in v only",
         unit,
         MKParBox(MKInterval(0.5, 2), MKInterval(2, 3)),
         {0, 2, FIN},
         {0, 3, FIN},
         {0.5, 1, FIN},
         canonical_empty},
        {"crossing within the tolerance",
         unit,
         MKParBox(MKInterval(1.0000005, 2), MKInterval(0, 1)),
         {0, 2, FIN},
         {0, 1, FIN},
         {1.00000025, 1.00000025, FIN},
         {0, 1, FIN}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expect_par_box(c.a | c.b, c.hull_u, c.hull_v);
        expect_par_box(c.a & c.b, c.inter_u, c.inter_v);
        MKParBox m = c.a;
        EXPECT_EQ(&(m |= c.b), &m);
        expect_par_box(m, c.hull_u, c.hull_v);
        // Starts again from a, because the hull has just been stored in m.
        m = c.a;
        EXPECT_EQ(&(m &= c.b), &m);
        expect_par_box(m, c.inter_u, c.inter_v);
    }
}

TEST(ParBox, OverlapAndContainmentWithTheIntervalTolerance)
{
    const MKParBox unit = square(0, 1);
    EXPECT_EQ(unit && square(1, 2), 1);
    EXPECT_EQ(unit && MKParBox(MKInterval(0, 1), MKInterval(1.0000005, 2)), 1);
    // The u ranges coincide, but a gap of 2e-6 in v alone is enough to separate the boxes.
    EXPECT_EQ(unit && MKParBox(MKInterval(0, 1), MKInterval(1.000002, 2)), 0);

    struct Case {
        const char* what;
        MKParPosition p;
        int expected;
    };
    const Case cases[] = {
        {"inside the widening", {1.0000005, 0}, 1},
        {"beyond in u", {1.00001, 0}, 0},
        {"beyond in v", {0.5, -0.00001}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(unit >> c.p, c.expected);
        EXPECT_EQ(c.p << unit, c.expected);
    }

    EXPECT_EQ(unit >> square(-0.0000005, 1.0000005), 1);
    EXPECT_EQ(unit >> MKParBox(MKInterval(0, 1), MKInterval(0, 1.00001)), 0);
    EXPECT_EQ(square(0.25, 0.5) << unit, 1);
    EXPECT_EQ(unit << square(0.25, 0.5), 0);
}

TEST(ParBox, TranslationMovesStoredValuesWhateverTheKinds)
{
    const MKParBox unit = square(0, 1);
    const MKParVector d(1, 2);
    expect_par_box(unit + d, {1, 2, FIN}, {2, 3, FIN});
    expect_par_box(d + unit, {1, 2, FIN}, {2, 3, FIN});
    expect_par_box(unit - d, {-1, 0, FIN}, {-2, -1, FIN});

    // One empty and one half-open range: both stored values move by the component for their axis,
    // so {3, 1} becomes {4, 2} and {0, -5} becomes {2, -3}.
    MKParBox m(raw(3, 1, FIN), raw(0, -5, ABV));
    EXPECT_EQ(&(m += d), &m);
    expect_par_box(m, {4, 2, FIN}, {2, -3, ABV});
    // Continues from the moved box, so subtracting the same vector must bring back the starting
    // values.
    expect_par_box(m -= d, {3, 1, FIN}, {0, -5, ABV});
}

// The extent is the sum of each range times its direction component. Against v, u gives {0, 0} and
// v gives {-1, 0}. A zero component does not drop its axis: a half-open v times 0 is {0, 0}, still
// finite below, and makes the whole sum finite below.
TEST(ParBox, ExtentAlongADirection)
{
    const MKParBox unit = square(0, 1);
    struct Case {
        const char* what;
        MKParBox b;
        MKParDirection d;
        Stored expected;
    };
    const Case cases[] = {
        {"along u", unit, {1, 0}, {0, 1, FIN}},
        {"against v", unit, {0, -1}, {-1, 0, FIN}},
        {"unbounded through a zero component",
         MKParBox(unit.u_range(), raw(2, 2, BEL)),
         {1, 0},
         {0, 1, BEL}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expect_stored(c.b % c.d, c.expected);
        expect_stored(c.d % c.b, c.expected);
    }
}

}  // namespace
