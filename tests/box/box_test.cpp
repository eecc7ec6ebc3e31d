// Spatial boxes axis by axis: construction, hull and intersection with ranges disjoint on
// some axes only, overlap and containment with the interval tolerance, corner equality with
// MK_RESABS, moving, scaling, offsets and the range of an absent box. Absent operands and
// empty ranges, which both box types share, are tested once for both in box_shared_test.cpp.

#include <limits>
#include <type_traits>

#include <gtest/gtest.h>
#include <tavrel/box.h>
#include <tavrel/constants.h>

#include "box/expect.h"
#include "support/expect_xyz.h"
#include "support/scoped_global.h"

namespace {

using namespace box_test;
using tavrel_test::expect_xyz;

// Small boxes with hand-worked numbers go through each operation, and the stored low, high and
// kind of every range are compared with written-out values. Most tests build operands with cube
// and box, then either check results directly or walk a table of named cases whose name is put
// into the trace. Operators with mirrored or compound forms are run in those forms too, so the
// variants must agree. The tests share only constants, except that the equality test changes the
// global MK_RESABS.
const double nan = std::numeric_limits<double>::quiet_NaN();

const Stored canonical_empty = {1, 0, FIN};
// Same stored pair as the canonical empty range; only the kind tells the two apart, so code that
// tests low > high without looking at the kind would take the whole line for empty.
const Stored whole_line = {1, 0, INF};

// The two-corner constructor sorts each axis, so cube(1, 0) is the unit cube and not an empty one.
MKBox cube(double lo, double hi) { return MKBox(MKPosition(lo, lo, lo), MKPosition(hi, hi, hi)); }

// Taking intervals by value lets the tables write {0, 1} for a range. That form orders its bounds,
// so a range with low above high has to come from raw().
MKBox box(MKInterval x, MKInterval y, MKInterval z) { return MKBox(x, y, z); }

TEST(Box, DefaultIsEmptyWithCornersOfTheCanonicalRanges)
{
    const MKBox b;
    EXPECT_EQ(b.empty(), 1);
    expect_box(b, canonical_empty);
    expect_xyz(b.low(), 1, 1, 1);
    expect_xyz(b.high(), 0, 0, 0);
    // The mid point is taken from the stored values even for an empty box: (1 + 0) * 0.5 = 0.5.
    expect_xyz(b.mid(), 0.5, 0.5, 0.5);
    static_assert(std::is_trivially_copyable<MKBox>::value, "plain value");
    static_assert(std::is_trivially_copyable<MKParBox>::value, "plain value");
}

TEST(Box, Construction)
{
    const MKPosition p(1, 2, 3);
    const MKBox pb(p);
    // A range with low equal to high is a single value, not an empty range.
    EXPECT_EQ(pb.empty(), 0);
    expect_box(pb, {1, 1, FIN}, {2, 2, FIN}, {3, 3, FIN});
    EXPECT_EQ(pb >> p, 1);
    EXPECT_EQ(p << pb, 1);

    // Neither corner is the lower one on all axes (a is larger in x and y, c in z), so each axis
    // must be sorted by itself.
    const MKPosition a(1, 5, 0), c(0, 2, 3);
    expect_box(MKBox(a, c), {0, 1, FIN}, {2, 5, FIN}, {0, 3, FIN});
    expect_box(MKBox(c, a), {0, 1, FIN}, {2, 5, FIN}, {0, 3, FIN});

    // The three ranges are kept as given, kinds and unordered values included.
    const MKBox r(raw(3, 1, FIN), raw(2, 9, BEL), MKInterval(INF, nullptr, nullptr));
    expect_box(r, {3, 1, FIN}, {2, 9, BEL}, whole_line);
    // The corners are the stored values read straight out, whatever the kind: z gives 1 and 0
    // although it has no bounds, and x gives a low corner above the high one.
    expect_xyz(r.low(), 3, 2, 1);
    expect_xyz(r.high(), 1, 9, 0);
    expect_xyz(r.mid(), 2, 5.5, 0.5);
    EXPECT_EQ(r.empty(), 1);  // empty on x only
}

TEST(Box, SetRangeCopiesTheArgument)
{
    MKBox b = cube(0, 1);
    // BEL has a lower bound only, here [4, inf). The one given value is stored in both places,
    // hence {4, 4, BEL} below.
    MKInterval r(BEL, 4.0, nullptr);
    b.x_setrange(r);
    b.z_setrange(r);
    r.set_low(-1.0);  // the box holds a copy
    expect_box(b, {4, 4, BEL}, {0, 1, FIN}, {4, 4, BEL});
    MKInterval e;
    b.y_setrange(e);
    EXPECT_EQ(b.empty(), 1);
    expect_stored(r, {-1, 4, BEL});
}

// The const forms take a const or temporary interval, as the interval-returning
// functions give them.
TEST(Box, SetRangeTakesConstAndTemporaryIntervals)
{
    MKBox b = cube(0, 1);
    const MKInterval r(BEL, 4.0, nullptr);
    b.x_setrange(r);
    b.y_setrange(MKInterval(2.0, 3.0));
    b.z_setrange(cube(5, 6).x_range());
    expect_box(b, {4, 4, BEL}, {2, 3, FIN}, {5, 6, FIN});
}

// The compound assignment returns its left operand, which then holds x, y and z.
template <class Assign>
void expect_assigned(MKBox m, Assign assign, const Stored& x, const Stored& y, const Stored& z)
{
    // The parameter m is a private copy, so the caller's table entry stays unchanged while the
    // returned address can be compared with it.
    EXPECT_EQ(&assign(m), &m);
    expect_box(m, x, y, z);
}

TEST(Box, HullAxisByAxis)
{
    // Empty ranges: box_shared_test.cpp.
    const MKBox b = cube(2, 3);
    struct Case {
        const char* what;
        MKBox a, b;
        Stored x, y, z;
    };
    // ABV has an upper bound only, so y joins [2, 3] with everything up to 1. The result reaches
    // up to 3 and is open below; its stored low of 1 is not a bound.
    const Case cases[] = {
        {"an unbounded range opens the hull",
         b,
         box({0, 1}, MKInterval(ABV, nullptr, 1.0), {0, 1}),
         {0, 3, FIN},
         {1, 3, ABV},
         {0, 3, FIN}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expect_box(c.a | c.b, c.x, c.y, c.z);
        expect_assigned(
            c.a, [&](MKBox& m) -> MKBox& { return m |= c.b; }, c.x, c.y, c.z);
    }
}

TEST(Box, IntersectionAxisByAxis)
{
    const MKBox unit = cube(0, 1);
    struct Case {
        const char* what;
        MKBox a, b;
        Stored x, y, z;
        int empty;
    };
    // In the second case the larger low 1.0000005 passes the smaller high 1 by 5e-7. That is
    // within the tolerance, so the range becomes the midpoint 1.00000025 instead of empty. In the
    // first case one empty axis makes the whole box empty, while x and z keep their own
    // intersections.
    const Case cases[] = {
        {"disjoint in y only",
         unit,
         box({0.5, 2}, {2, 3}, {0, 1}),
         {0.5, 1, FIN},
         canonical_empty,
         {0, 1, FIN},
         1},
        {"crossing within the tolerance in x",
         unit,
         box({1.0000005, 2}, {0, 1}, {0, 1}),
         {1.00000025, 1.00000025, FIN},
         {0, 1, FIN},
         {0, 1, FIN},
         0},
        {"an unbounded range bounded by the other",
         unit,
         box(MKInterval(BEL, 0.25, nullptr), {0, 1}, MKInterval(INF, nullptr, nullptr)),
         {0.25, 1, FIN},
         {0, 1, FIN},
         {0, 1, FIN},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MKBox r = c.a & c.b;
        expect_box(r, c.x, c.y, c.z);
        EXPECT_EQ(r.empty(), c.empty);
        expect_assigned(
            c.a, [&](MKBox& m) -> MKBox& { return m &= c.b; }, c.x, c.y, c.z);
    }
}

// Two boxes and the answer a relation between them must give.
struct BoxPair {
    // For containment, a is the container and b the contained box; overlap and equality must give
    // the same answer with the two exchanged.
    const char* what;
    MKBox a, b;
    int expected;
};

TEST(Box, OverlapWithTheIntervalTolerance)
{
    const MKBox unit = cube(0, 1);
    const BoxPair cases[] = {
        {"touching", unit, cube(1, 2), 1},
        {"gap below the tolerance in z", unit, box({0, 1}, {0, 1}, {1.0000005, 2}), 1},
        {"gap in x", unit, box({1.000002, 2}, {0, 1}, {0, 1}), 0},
        {"gap in z only", unit, box({0, 1}, {0, 1}, {1.000002, 2}), 0},
    };
    for (const BoxPair& c : cases) {
        SCOPED_TRACE(c.what);
        // This && is the box operator that tests overlap, not a logical and.
        EXPECT_EQ(c.a && c.b, c.expected);
        EXPECT_EQ(c.b && c.a, c.expected);
    }
}

TEST(Box, ContainmentWithTheIntervalTolerance)
{
    const MKBox unit = cube(0, 1);
    struct PointCase {
        const char* what;
        MKPosition p;
        int expected;
    };
    // The NaN case fixes how the test must be phrased: NaN fails every ordered comparison, so a
    // check that only rejects coordinates beyond a bound would let it in.
    const PointCase points[] = {
        {"inside the widening", {1.0000005, 0, 0}, 1},
        {"beyond in x", {1.00001, 0, 0}, 0},
        {"beyond in y", {0, -0.00001, 0}, 0},
        {"beyond in z", {0.5, 0.5, 1.00001}, 0},
        {"NaN", {0.5, nan, 0.5}, 0},
    };
    for (const PointCase& c : points) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(unit >> c.p, c.expected);
        EXPECT_EQ(c.p << unit, c.expected);
    }

    // In the third case y is [0, inf), stored as 0 and 0. Both values lie inside the unit range,
    // so only the kind can show that it is not contained.
    const BoxPair boxes[] = {
        {"sticking out by 5e-7", unit, cube(-0.0000005, 1.0000005), 1},
        {"sticking out in z", unit, box({0, 1}, {0, 1}, {0, 1.00001}), 0},
        {"an unbounded range is not contained by a bounded one", unit,
         box({0, 1}, MKInterval(BEL, 0.0, nullptr), {0, 1}), 0},
        {"the whole space contains it",
         box(MKInterval(INF, nullptr, nullptr), MKInterval(INF, nullptr, nullptr),
             MKInterval(INF, nullptr, nullptr)),
         box({0, 1}, MKInterval(BEL, 0.0, nullptr), {0, 1}), 1},
    };
    for (const BoxPair& c : boxes) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.a >> c.b, c.expected);
        EXPECT_EQ(c.b << c.a, c.expected);
    }
}

TEST(Box, EqualityComparesCornersWithResabs)
{
    const MKBox unit = cube(0, 1);
    // Two default boxes are equal because their stored corners coincide, although both are empty
    // and do not overlap each other.
    const BoxPair cases[] = {
        {"high corner off by 0.0005", unit, box({0, 1}, {0, 1.0005}, {0, 1}), 1},
        {"low corner off by 0.0005", unit, box({0, 1}, {0, 1}, {-0.0005, 1}), 1},
        {"off by 0.002", unit, box({0, 1}, {0, 1}, {0, 1.002}), 0},
        {"low corner off by 0.002", unit, box({0.002, 1}, {0, 1}, {0, 1}), 0},
        {"kinds are not looked at", unit, box(raw(0, 1, INF), {0, 1}, raw(0, 1, BEL)), 1},
        {"two default boxes", MKBox(), MKBox(), 1},
        {"NaN", unit, box({0, 1}, {0, nan}, {0, 1}), 0},
    };
    for (const BoxPair& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.a == c.b, c.expected);
        EXPECT_EQ(c.b == c.a, c.expected);
    }
    const MKBox off = box({0, 1}, {0, 1}, {0, 1.002});
    // The 0.002 difference that was unequal above now falls within 0.01, so the comparison has to
    // read the global at each call and not a fixed value.
    ScopedGlobal<double> looser(MK_RESABS, 0.01);
    EXPECT_EQ(unit == off, 1);
}

TEST(Box, TranslationMovesStoredValuesWhateverTheKinds)
{
    const MKBox b = box({0, 1}, raw(2, 9, BEL), raw(3, 1, FIN));  // empty in z
    const MKVector v(1, 2, 3);
    // z goes from {3, 1} to {6, 4}: both values move by 3, so it stays crossed and the box stays
    // empty.
    const Stored x = {1, 2, FIN}, y = {4, 11, BEL}, z = {6, 4, FIN};
    expect_box(b + v, x, y, z);
    expect_box(v + b, x, y, z);
    expect_box(b + v - v, {0, 1, FIN}, {2, 9, BEL}, {3, 1, FIN});
    MKBox m = b;
    EXPECT_EQ(&(m += v), &m);
    expect_box(m, x, y, z);
    EXPECT_EQ(m.empty(), 1);
    expect_box(m -= v, {0, 1, FIN}, {2, 9, BEL}, {3, 1, FIN});
}

TEST(Box, ScalingAndDivisionByTheIntervalRule)
{
    const MKBox unit = cube(0, 1);
    expect_box(unit * -1.0, {-1, -0.0, FIN});  // 0 * -1 is -0
    expect_box(-1.0 * unit, {-1, -0.0, FIN});
    expect_box(unit * 2.0, {0, 2, FIN});
    // Division by zero opens a finite range to the whole line but leaves its stored values alone.
    expect_box(unit / 0.0, {0, 1, INF});
    expect_box(unit / 4.0, {0, 0.25, FIN});
    // Emptiness has to be tested before the arithmetic: multiplying 1 and 0 by 0 would give the
    // non-empty range [0, 0], and dividing by zero would give the whole line.
    expect_box(MKBox() * 0.0, canonical_empty);
    expect_box(MKBox() / 0.0, canonical_empty);
    // A negative factor swaps the bounds and with them the open side: [2, inf) becomes everything
    // up to -2, so BEL turns into ABV.
    expect_box(box({0, 1}, MKInterval(BEL, 2.0, nullptr), {0, 1}) * -1.0, {-1, -0.0, FIN},
               {-2, -2, ABV}, {-1, -0.0, FIN});
    MKBox m = unit;
    EXPECT_EQ(&(m *= 3.0), &m);
    expect_box(m, {0, 3, FIN});
    expect_box(m /= -3.0, {-1, -0.0, FIN});

    // Integer factors beside the absent-matrix form: the double meaning.
    static_assert(std::is_same<decltype(unit * 0), MKBox>::value, "box * 0");
    static_assert(std::is_same<decltype(m *= 0), MKBox&>::value, "box *= 0");
    // A literal 0 converts equally well to double and to a null matrix pointer. It must scale the
    // box to [0, 0], not return it unchanged as an absent matrix does.
    expect_box(unit * 0, {0, 0, FIN});
    expect_box(unit * 2, {0, 2, FIN});
    expect_box(2 * unit, {0, 2, FIN});
    MKBox n = unit;
    expect_box(n *= 0, {0, 0, FIN});
}

TEST(Box, OffsetMovesStoredValuesWithoutAnEmptinessTest)
{
    MKBox shrunk = cube(0, 1);
    // A negative offset moves the bounds inwards: 0 + 1 and 1 - 1 give {1, 0}, which is empty.
    shrunk.offset(-1.0);
    expect_box(shrunk, canonical_empty);
    EXPECT_EQ(shrunk.empty(), 1);

    MKBox grown;
    // The opposite also holds: an empty box can stop being empty, since 1 - 0.5 and 0 + 0.5 meet
    // at 0.5.
    grown.offset(0.5);
    expect_box(grown, {0.5, 0.5, FIN});
    EXPECT_EQ(grown.empty(), 0);

    MKBox e = box({0, 1}, MKInterval(BEL, 2.0, nullptr), {0, 1});
    e.expand(0.25);
    // Both stored values of the half-open y range move, 2 to 1.75 and 2.25, though only the low
    // one is a bound.
    expect_box(e, {-0.25, 1.25, FIN}, {1.75, 2.25, BEL}, {-0.25, 1.25, FIN});

    struct Case {
        const char* what;
        // A member pointer lets one loop run all three axis functions and check that the other two
        // ranges stay as they were.
        void (MKBox::*along)(double);
        Stored x, y, z;
    };
    const Case cases[] = {
        {"x", &MKBox::offset_along_x, {-1, 2, FIN}, {0, 1, FIN}, {0, 1, FIN}},
        {"y", &MKBox::offset_along_y, {0, 1, FIN}, {-1, 2, FIN}, {0, 1, FIN}},
        {"z", &MKBox::offset_along_z, {0, 1, FIN}, {0, 1, FIN}, {-1, 2, FIN}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MKBox b = cube(0, 1);
        (b.*c.along)(1.0);
        expect_box(b, c.x, c.y, c.z);
    }
}

// The absent-box forms that parameter boxes share are in box_shared_test.cpp.
TEST(Box, AbsentBoxAnswersTheWholeLine)
{
    const MKBox* absent = nullptr;
    const MKBox unit = cube(0, 1);
    expect_stored(MKBox::x_range(absent), whole_line);
    expect_stored(MKBox::y_range(absent), whole_line);
    expect_stored(MKBox::z_range(absent), whole_line);
    expect_stored(MKBox::y_range(&unit), {0, 1, FIN});
    // An absent box is never empty, although the ranges it answers store 1 and 0; the default box
    // below stores the same pair with kind FIN and is empty.
    EXPECT_EQ(MKBox::empty(absent), 0);
    EXPECT_EQ(MKBox::empty(&unit), 0);
    const MKBox def;
    EXPECT_EQ(MKBox::empty(&def), 1);
}

}  // namespace
