// Intervals: construction, kinds, measures, every arithmetic and set operation through
// every bound kind, the tolerance edges of intersection, overlap and containment, order.

#include <cmath>
#include <limits>
#include <type_traits>

#include <gtest/gtest.h>
#include <tavrel/interval.h>

#include "box/expect.h"

namespace {

using namespace box_test;

const double inf = std::numeric_limits<double>::infinity();
// A comparison with NaN is false, which is how the rows below steer an operation into its fallback
// branch. Results are checked with expect_stored or std::isnan, since NaN does not equal itself.
const double nan = std::numeric_limits<double>::quiet_NaN();

// One operand of each kind, each with distinct stored values, so that a result shows
// which stored value went where. E is empty but not the canonical empty interval.
const MKInterval F = raw(1, 3, FIN);   // [1, 3]
// The stored 5 is no bound, yet arithmetic still carries it: B + 2 must store {4, 7}. The tables
// below pin such leftover values to the bit as well.
const MKInterval B = raw(2, 5, BEL);   // [2, +inf), stored high 5
// The unused low -4 is carried along in the same way: A + F stores the low -4 + 1 = -3 under the
// kind ABV.
const MKInterval A = raw(-4, 0, ABV);  // (-inf, 0], stored low -4
const MKInterval I = raw(-1, 1, INF);  // the whole line, stored -1 and 1
// Built by raw because the two-value constructor would sort 3 and 1 into [1, 3]. Its values differ
// from the canonical {1, 0}, so a result shows whether an empty operand was passed through ({3,
// 1}) or a new empty interval was made ({1, 0}).
const MKInterval E = raw(3, 1, FIN);   // empty

TEST(Interval, DefaultIsTheCanonicalEmptyInterval)
{
    const MKInterval e;
    expect_stored(e, {1.0, 0.0, FIN});
    EXPECT_EQ(e.empty(), 1);
    EXPECT_EQ(e.scalar(), 0);
    // Here high - low would give -1 too. E in MeasuresAndAccessors, where 1 - 3 is -2 but the
    // length is still -1, tells the marker for emptiness from a plain subtraction.
    EXPECT_EQ(e.length(), -1.0);
    static_assert(std::is_trivially_copyable<MKInterval>::value, "plain value");
    // The size of the kind matters to ChangingInPlaceLeavesTheTailPaddingAlone, where a derived
    // class may place a member in the padding after it.
    static_assert(sizeof(eMKIntervalType) == 4, "a 32-bit enumeration");
}

TEST(Interval, ValueAndPairConstructors)
{
    const MKInterval s(3.0);
    expect_stored(s, {3, 3, FIN});
    EXPECT_EQ(s.scalar(), 1);
    EXPECT_EQ(s.length(), 0.0);
    // The two-value constructor sorts its arguments, so it cannot produce an empty interval. A
    // crossed one has to come from the default constructor, the setters or an operation.
    expect_stored(MKInterval(5.0, 2.0), {2, 5, FIN});
    expect_stored(MKInterval(2.0, 5.0), {2, 5, FIN});
    // Zeros of opposite signs compare equal, so they stay as given.
    expect_stored(MKInterval(0.0, -0.0), {0.0, -0.0, FIN});
    // Only the comparison to the bit can see an exchange here, as 0.0 == -0.0 would accept either
    // order.
    expect_stored(MKInterval(-0.0, 0.0), {-0.0, 0.0, FIN});
    // This fixes the form of the sorting test. The pair stays as given only where low <= high
    // holds, which NaN makes false; testing high < low instead would leave (nan, 1) in place.
    const MKInterval n(nan, 1.0);  // a NaN operand exchanges the two
    EXPECT_EQ(n.low(), 1.0);
    EXPECT_TRUE(std::isnan(n.high()));
}

// A null pointer stands for an absent bound. With MK_INTERVAL_AUTO the kind follows from which
// bounds are present; with a named kind it is taken as given.
TEST(Interval, KindTakingConstructor)
{
    const double two = 2.0, five = 5.0, zero = 0.0, minus_zero = -0.0;
    struct Case {
        const char* what;
        eMKIntervalType kind;
        const double *low, *high;
        Stored expected;
    };
    // Two rules decide the stored values. Sorting happens only when the result is finite: {5, 2}
    // becomes {2, 5} under FIN but stays {5, 2} under BEL. A single missing bound is filled with 1
    // (low) or 0 (high) under auto, so low 2 gives {2, 0, BEL}, but with a copy of the other bound
    // under a named kind, giving {2, 2, BEL}.
    const Case cases[] = {
        {"auto, both in order", MK_INTERVAL_AUTO, &two, &five, {2, 5, FIN}},
        {"auto, both exchanged", MK_INTERVAL_AUTO, &five, &two, {2, 5, FIN}},
        {"auto, +0 and -0 kept in order", MK_INTERVAL_AUTO, &zero, &minus_zero, {0.0, -0.0, FIN}},
        {"finite, -0 and +0 kept in order", FIN, &minus_zero, &zero, {-0.0, 0.0, FIN}},
        {"auto, low only", MK_INTERVAL_AUTO, &two, nullptr, {2, 0, BEL}},
        {"auto, high only", MK_INTERVAL_AUTO, nullptr, &two, {1, 2, ABV}},
        {"auto, neither", MK_INTERVAL_AUTO, nullptr, nullptr, {1, 0, INF}},
        {"finite, exchanged", FIN, &five, &two, {2, 5, FIN}},
        {"finite, low only: a scalar", FIN, &two, nullptr, {2, 2, FIN}},
        {"finite, neither: canonical empty", FIN, nullptr, nullptr, {1, 0, FIN}},
        {"below, both unordered", BEL, &five, &two, {5, 2, BEL}},
        {"below, low only", BEL, &two, nullptr, {2, 2, BEL}},
        {"above, high only", ABV, nullptr, &five, {5, 5, ABV}},
        {"above, low only", ABV, &two, nullptr, {2, 2, ABV}},
        {"infinite, both unordered", INF, &five, &two, {5, 2, INF}},
        {"infinite, neither: the whole line", INF, nullptr, nullptr, {1, 0, INF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expect_stored(MKInterval(c.kind, c.low, c.high), c.expected);
        // The same row then goes through the forms that take bounds by value, with nullptr for an
        // absent one. The conditions keep a null pointer from being dereferenced; rows with
        // neither bound are covered by the pointer form alone.
        if (c.low && c.high)
            expect_stored(MKInterval(c.kind, *c.low, *c.high), c.expected);
        if (c.low && !c.high)
            expect_stored(MKInterval(c.kind, *c.low, nullptr), c.expected);
        if (!c.low && c.high)
            expect_stored(MKInterval(c.kind, nullptr, *c.high), c.expected);
    }
}

// A literal 0 is also a null pointer constant, so it could convert to const double* as well as to
// double. Reading it as a pointer would make the bound absent and change the kind.
TEST(Interval, KindTakingConstructorWithIntegerLiterals)
{
    // Literal zeros beside the pointer form: present bounds, never null pointers.
    expect_stored(MKInterval(MK_INTERVAL_AUTO, 0, 0), {0, 0, FIN});
    // Integer bounds are sorted like doubles: 3 and 1 become [1, 3].
    expect_stored(MKInterval(MK_INTERVAL_AUTO, 3, 1), {1, 3, FIN});
    expect_stored(MKInterval(MK_INTERVAL_AUTO, 0, 1.5), {0, 1.5, FIN});
    // With the 0 taken for a null pointer this would be "auto, neither" and give {1, 0, INF}, so
    // the kind BEL proves that the bound was seen.
    expect_stored(MKInterval(MK_INTERVAL_AUTO, 0, nullptr), {0, 0, BEL});
    // The stored pair matches the canonical empty interval, but the kind ABV makes it (-inf, 0]:
    // the 1 only fills the absent low.
    expect_stored(MKInterval(MK_INTERVAL_AUTO, nullptr, 0), {1, 0, ABV});
    // With a named kind the absent high repeats the low, 2.5; auto would store 0 there.
    expect_stored(MKInterval(BEL, 2.5, nullptr), {2.5, 2.5, BEL});
}

TEST(Interval, KindPredicates)
{
    struct Case {
        const char* what;
        MKInterval a;
        // bb, ba, ub, ubb and uba are the expected bounded_below, bounded_above, unbounded,
        // unbounded_below and unbounded_above. The predicates answer with an int, so the table
        // holds 0 or 1.
        int finite, below, above, infinite, bb, ba, ub, ubb, uba, empty, scalar;
    };
    // The kind alone settles the bound predicates, while empty and scalar look at the stored
    // values too, and only for a finite kind. A BEL interval has a low bound and no high one,
    // hence bounded_below 1, bounded_above 0, unbounded 1, unbounded_above 1.
    const Case cases[] = {
        {"finite", F, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0},
        {"finite below", B, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0},
        {"finite above", A, 0, 0, 1, 0, 0, 1, 1, 1, 0, 0, 0},
        {"infinite", I, 0, 0, 0, 1, 0, 0, 1, 1, 1, 0, 0},
        {"empty", E, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 0},
        {"scalar", MKInterval(2.0), 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1},
        {"low > high, unbounded: not empty", raw(3, 1, BEL), 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0},
        {"low == high, unbounded: not scalar", raw(2, 2, INF), 0, 0, 0, 1, 0, 0, 1, 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.a.finite(), c.finite);
        // bounded() has no column of its own: it must agree with finite(), so a one-sided interval
        // does not count as bounded.
        EXPECT_EQ(c.a.bounded(), c.finite);
        EXPECT_EQ(c.a.finite_below(), c.below);
        EXPECT_EQ(c.a.finite_above(), c.above);
        EXPECT_EQ(c.a.infinite(), c.infinite);
        EXPECT_EQ(c.a.bounded_below(), c.bb);
        EXPECT_EQ(c.a.bounded_above(), c.ba);
        EXPECT_EQ(c.a.unbounded(), c.ub);
        EXPECT_EQ(c.a.unbounded_below(), c.ubb);
        EXPECT_EQ(c.a.unbounded_above(), c.uba);
        EXPECT_EQ(c.a.empty(), c.empty);
        EXPECT_EQ(c.a.scalar(), c.scalar);
    }
}

TEST(Interval, MeasuresAndAccessors)
{
    EXPECT_EQ(F.length(), 2.0);
    // E shows that -1 is a fixed answer for an empty interval and not a difference, since 1 - 3
    // would be -2.
    EXPECT_EQ(E.length(), -1.0);
    // -2 is the fixed answer for a kind that is not finite; the stored values of B would give 5 -
    // 2 = 3. A caller must therefore check for negative results before using a length as a
    // distance.
    EXPECT_EQ(B.length(), -2.0);  // not finite, although the stored values are ordered
    EXPECT_EQ(A.length(), -2.0);
    EXPECT_EQ(I.length(), -2.0);
    EXPECT_EQ(B.mid_pt(), 3.5);  // stored values, whatever the kind
    EXPECT_EQ(E.mid_pt(), 2.0);
    // Interpolation runs from low to high: 1 + 0.25 * (3 - 1) = 1.5. The factors 2 and -1 below
    // extend the same line to 5 and -1.
    EXPECT_EQ(F.interpolate(0.25), 1.5);
    EXPECT_EQ(F.interpolate(2.0), 5.0);  // not clamped
    EXPECT_EQ(F.interpolate(-1.0), -1.0);
    EXPECT_EQ(F.start_pt(), 1.0);
    EXPECT_EQ(F.end_pt(), 3.0);

    MKInterval a = B;
    // The helper raw relies on this. If a setter sorted the bounds or changed the kind, raw(3, 1,
    // FIN) could not build E.
    a.set_high(-7.0);  // nothing reordered, the kind kept
    expect_stored(a, {2, -7, BEL});
    a.set_low(9.0);
    expect_stored(a, {9, -7, BEL});
}

TEST(Interval, ScalarArithmeticThroughEveryKind)
{
    struct Case {
        const char* what;
        MKInterval a;
        // The names follow the operation on a: times_m2 is a * -2, by_m2 is a / -2, ten_minus is
        // 10 - a and by0 is a / 0.
        Stored neg, plus2, minus2, ten_minus, times2, times_m2, times0, by2, by_m2, by0;
    };
    // A negative factor mirrors the interval, so the ends trade places and a one-sided kind turns
    // round. For B = [2, +inf) times -2, the low end 2 becomes the high end -4 and the unused 5
    // becomes the low -10: {-10, -4, ABV}. Multiplying by 0 counts as the non-negative case, so B
    // keeps BEL and stores {0, 0}.
    const Case cases[] = {
        {"finite",
         F,
         {-3, -1, FIN},
         {3, 5, FIN},
         {-1, 1, FIN},
         {7, 9, FIN},
         {2, 6, FIN},
         {-6, -2, FIN},
         {0, 0, FIN},
         {0.5, 1.5, FIN},
         {-1.5, -0.5, FIN},
         {1, 3, INF}},
        {"finite below",
         B,
         {-5, -2, ABV},
         {4, 7, BEL},
         {0, 3, BEL},
         {5, 8, ABV},
         {4, 10, BEL},
         {-10, -4, ABV},
         {0, 0, BEL},
         {1, 2.5, BEL},
         {-2.5, -1, ABV},
         {2, 5, INF}},
        // The stored high 0 turns into -0 where it is negated or scaled by a negative.
        {"finite above",
         A,
         {-0.0, 4, BEL},
         {-2, 2, ABV},
         {-6, -2, ABV},
         {10, 14, BEL},
         {-8, 0, ABV},
         {-0.0, 8, BEL},
         {-0.0, 0, ABV},
         {-2, 0, ABV},
         {-0.0, 2, BEL},
         {-4, 0, INF}},
        {"infinite",
         I,
         {-1, 1, INF},
         {1, 3, INF},
         {-3, -1, INF},
         {9, 11, INF},
         {-2, 2, INF},
         {-2, 2, INF},
         {-0.0, 0, INF},
         {-0.5, 0.5, INF},
         {-0.5, 0.5, INF},
         {-1, 1, INF}},
        // Shifts move an empty interval's stored values, which keeps it empty; negation,
        // scaling and division leave it alone, even by 0.
        {"empty",
         E,
         {3, 1, FIN},
         {5, 3, FIN},
         {1, -1, FIN},
         {9, 7, FIN},
         {3, 1, FIN},
         {3, 1, FIN},
         {3, 1, FIN},
         {3, 1, FIN},
         {3, 1, FIN},
         {3, 1, FIN}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MKInterval& a = c.a;
        {
            SCOPED_TRACE("-a");
            expect_stored(-a, c.neg);
        }
        {
            SCOPED_TRACE("a + 2, 2 + a, a += 2");
            expect_stored(a + 2.0, c.plus2);
            expect_stored(2.0 + a, c.plus2);
            MKInterval m = a;
            // Comparing addresses shows that += returns the object itself and not a copy, so that
            // calls can be chained.
            EXPECT_EQ(&(m += 2.0), &m);
            expect_stored(m, c.plus2);
        }
        {
            SCOPED_TRACE("a - 2, a -= 2");
            expect_stored(a - 2.0, c.minus2);
            MKInterval m = a;
            // The check reads the returned reference, so it covers the return value and the change
            // in place at once.
            expect_stored(m -= 2.0, c.minus2);
        }
        {
            SCOPED_TRACE("10 - a");
            // This is not the same as -a + 10 when a is empty. Negation leaves E at {3, 1}, so
            // adding 10 would store {13, 11}, while 10 - E must store {10 - 1, 10 - 3} = {9, 7}.
            expect_stored(10.0 - a, c.ten_minus);
        }
        {
            SCOPED_TRACE("a * 2, 2 * a, a *= 2");
            expect_stored(a * 2.0, c.times2);
            expect_stored(2.0 * a, c.times2);
            MKInterval m = a;
            expect_stored(m *= 2.0, c.times2);
        }
        {
            SCOPED_TRACE("a * -2");
            expect_stored(a * -2.0, c.times_m2);
            MKInterval m = a;
            expect_stored(m *= -2.0, c.times_m2);
        }
        {
            SCOPED_TRACE("a * 0: an unbounded side stays unbounded");
            expect_stored(a * 0.0, c.times0);
        }
        {
            SCOPED_TRACE("a / 2, a /= 2");
            expect_stored(a / 2.0, c.by2);
            MKInterval m = a;
            expect_stored(m /= 2.0, c.by2);
        }
        {
            SCOPED_TRACE("a / -2");
            expect_stored(a / -2.0, c.by_m2);
        }
        {
            SCOPED_TRACE("a / 0: the whole line, stored values kept");
            // No quotient is formed: F keeps 1 and 3 where a real division would store infinities.
            // Only the kind becomes INF, and an empty interval keeps even its kind.
            expect_stored(a / 0.0, c.by0);
            MKInterval m = a;
            expect_stored(m /= 0.0, c.by0);
        }
    }
}

TEST(Interval, SignedZerosAndNaNScalars)
{
    // Mirroring gives -0 where a stored 0 changes sign.
    EXPECT_TRUE(std::signbit((-A).low()));
    // The stored high 0 times -2 is -0, and the mirroring moves it to the low end.
    EXPECT_TRUE(std::signbit((A * -2.0).low()));
    EXPECT_TRUE(std::signbit((A / -2.0).low()));
    // A NaN factor or divisor takes the negative branch: ends and one-sided kinds exchange.
    for (const MKInterval& r : {B * nan, B / nan}) {
        // The kind is what shows the exchange, as both stored values turn into NaN. That is why
        // the operand is one-sided: a finite kind would read FIN with or without an exchange.
        EXPECT_EQ(r.type(), ABV);
        EXPECT_TRUE(std::isnan(r.low()));
        EXPECT_TRUE(std::isnan(r.high()));
    }
    // Plain scaling would store {0, 0, FIN}, the scalar 0, and so turn an empty interval into one
    // that holds a value.
    expect_stored(MKInterval() * 0.0, {1, 0, FIN});
    expect_stored(F / -0.0, {1, 3, INF});  // -0 is zero too
}

// The rows pair each of the five operands with each kind in both orders, since the difference
// depends on the order, and so do some stored values of an intersection.
TEST(Interval, IntervalArithmeticAndSetOperationsThroughEveryKind)
{
    struct Case {
        const char* what;
        MKInterval a, b;
        Stored sum, difference, hull, intersection;
    };
    // Expected where two non-empty operands do not meet, as in F & A. With an empty operand the
    // result keeps that operand's own values instead: F & E is {3, 1}.
    const Stored canonical_empty = {1, 0, FIN};
    const Case cases[] = {
        {"F F", F, F, {2, 6, FIN}, {-2, 2, FIN}, {1, 3, FIN}, {1, 3, FIN}},
        {"F B", F, B, {3, 8, BEL}, {-4, 1, ABV}, {1, 5, BEL}, {2, 3, FIN}},
        {"F A", F, A, {-3, 3, ABV}, {1, 7, BEL}, {-4, 3, ABV}, canonical_empty},
        {"F I", F, I, {0, 4, INF}, {0, 4, INF}, {-1, 3, INF}, {1, 3, FIN}},
        {"F E", F, E, {3, 1, FIN}, {3, 1, FIN}, {1, 3, FIN}, {3, 1, FIN}},
        {"B F", B, F, {3, 8, BEL}, {-1, 4, BEL}, {1, 5, BEL}, {2, 3, FIN}},
        {"B B", B, B, {4, 10, BEL}, {-3, 3, INF}, {2, 5, BEL}, {2, 5, BEL}},
        {"B A", B, A, {-2, 5, INF}, {2, 9, BEL}, {-4, 5, INF}, canonical_empty},
        {"B I", B, I, {1, 6, INF}, {1, 6, INF}, {-1, 5, INF}, {2, 5, BEL}},
        {"B E", B, E, {3, 1, FIN}, {3, 1, FIN}, {2, 5, BEL}, {3, 1, FIN}},
        {"A F", A, F, {-3, 3, ABV}, {-7, -1, ABV}, {-4, 3, ABV}, canonical_empty},
        {"A B", A, B, {-2, 5, INF}, {-9, -2, ABV}, {-4, 5, INF}, canonical_empty},
        {"A A", A, A, {-8, 0, ABV}, {-4, 4, INF}, {-4, 0, ABV}, {-4, 0, ABV}},
        {"A I", A, I, {-5, 1, INF}, {-5, 1, INF}, {-4, 1, INF}, {-4, 0, ABV}},
        {"A E", A, E, {3, 1, FIN}, {3, 1, FIN}, {-4, 0, ABV}, {3, 1, FIN}},
        {"I F", I, F, {0, 4, INF}, {-4, 0, INF}, {-1, 3, INF}, {1, 3, FIN}},
        // Crossing stored values in a result that is not finite: no crossing rule.
        {"I B", I, B, {1, 6, INF}, {-6, -1, INF}, {-1, 5, INF}, {2, 1, BEL}},
        {"I A", I, A, {-5, 1, INF}, {-1, 5, INF}, {-4, 1, INF}, {-1, 0, ABV}},
        {"I I", I, I, {-2, 2, INF}, {-2, 2, INF}, {-1, 1, INF}, {-1, 1, INF}},
        {"I E", I, E, {3, 1, FIN}, {3, 1, FIN}, {-1, 1, INF}, {3, 1, FIN}},
        {"E F", E, F, {3, 1, FIN}, {3, 1, FIN}, {1, 3, FIN}, {3, 1, FIN}},
        {"E B", E, B, {3, 1, FIN}, {3, 1, FIN}, {2, 5, BEL}, {3, 1, FIN}},
        {"E A", E, A, {3, 1, FIN}, {3, 1, FIN}, {-4, 0, ABV}, {3, 1, FIN}},
        {"E I", E, I, {3, 1, FIN}, {3, 1, FIN}, {-1, 1, INF}, {3, 1, FIN}},
        {"E canonical empty", E, MKInterval(), {3, 1, FIN}, {3, 1, FIN}, {1, 0, FIN}, {3, 1, FIN}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            SCOPED_TRACE("a + b, a += b");
            // Bounds add end by end, and a side is unbounded if it is so in either operand: F + B
            // is {1 + 2, 3 + 5, BEL}. An empty operand makes the sum empty, with its stored values
            // unchanged.
            expect_stored(c.a + c.b, c.sum);
            MKInterval m = c.a;
            EXPECT_EQ(&(m += c.b), &m);
            expect_stored(m, c.sum);
        }
        {
            SCOPED_TRACE("a - b, a -= b");
            // The low end is a.low - b.high and the high end a.high - b.low, so an unbounded high
            // in b opens the low side of the result: F - B is {1 - 5, 3 - 2, ABV}. Subtraction
            // does not undo addition: F - F is [-2, 2], and B - B is the whole line.
            expect_stored(c.a - c.b, c.difference);
            MKInterval m = c.a;
            expect_stored(m -= c.b, c.difference);
        }
        {
            SCOPED_TRACE("a | b, a |= b");
            // The hull stores the smaller low and the larger high whatever the kinds: F | A is
            // {-4, 3, ABV}. An empty operand is passed over, so its stored values do not widen the
            // result; if the left one is empty the right one is the answer, hence {1, 0} for E
            // with the canonical empty interval.
            expect_stored(c.a | c.b, c.hull);
            MKInterval m = c.a;
            expect_stored(m |= c.b, c.hull);
        }
        {
            SCOPED_TRACE("a & b, a &= b");
            expect_stored(c.a & c.b, c.intersection);
            MKInterval m = c.a;
            expect_stored(m &= c.b, c.intersection);
        }
    }
}

TEST(Interval, IntersectionCrossingRule)
{
    // The next double above 1e-6. Together with the row for exactly 1e-6 it pins the edge between
    // two neighbouring doubles; the other bound is 0 there, so the subtraction adds no rounding.
    const double just_beyond = std::nextafter(1e-6, 1.0);
    struct Case {
        const char* what;
        MKInterval a, b;
        Stored expected;
    };
    // A finite result whose ends cross by at most 1e-6 shrinks to the scalar at their midpoint.
    // For the first row the low is 1.0000005 and the high 1, so both ends become 1.00000025. A
    // wider crossing gives the canonical empty interval.
    const Case cases[] = {
        {"crossing by 5e-7: the midpoint", {0, 1}, {1.0000005, 2}, {1.00000025, 1.00000025, FIN}},
        // 1.000001 - 1.0 is slightly below 1e-6 in doubles.
        {"crossing by 1.000001 - 1", {0, 1}, {1.000001, 2}, {1.0000005, 1.0000005, FIN}},
        {"crossing by exactly 1e-6", {-1, 0}, {1e-6, 1}, {5e-7, 5e-7, FIN}},
        {"crossing by just beyond 1e-6", {-1, 0}, {just_beyond, 1}, {1, 0, FIN}},
        {"disjoint", {0, 1}, {2, 3}, {1, 0, FIN}},
        {"finite and finite below", {0, 1}, MKInterval(BEL, 0.5, nullptr), {0.5, 1, FIN}},
        {"finite above and finite below",
         MKInterval(ABV, nullptr, 4.0),
         MKInterval(BEL, 2.0, nullptr),
         {2, 4, FIN}},
        {"one-sided kinds that cross in a finite result",
         MKInterval(ABV, nullptr, 1.0),
         MKInterval(BEL, 1.0000005, nullptr),
         {1.00000025, 1.00000025, FIN}},
        {"touching", {0, 1}, {1, 2}, {1, 1, FIN}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expect_stored(c.a & c.b, c.expected);
        // Swapping the operands must give identical bits here. In these rows each side has a bound
        // in at least one operand, so no leftover value of the left one can show through as it
        // does in I & B.
        expect_stored(c.b & c.a, c.expected);
    }
}

// Two intervals and the answer a relation between them must give.
struct IntervalPair {
    const char* what;
    MKInterval a, b;
    // The answer of a relation b for the pair as written. Overlap is symmetric, so its test uses
    // it for both orders; containment reads it as "a contains b".
    int expected;
};

TEST(Interval, OverlapIsStrictWithTheTolerance)
{
    // Overlap and intersection differ at the edge. For [0, 1] and [1.000001, 2] the intersection
    // is a midpoint, as 1.000001 - 1 rounds to slightly less than 1e-6; overlap is 0, as 1.000001
    // < 1 + 1e-6 compares equal doubles. A non-empty intersection therefore does not imply
    // overlap.
    const IntervalPair cases[] = {
        {"touching", {0, 1}, {1, 2}, 1},
        {"gap below the tolerance", {0, 1}, {1.0000005, 2}, 1},
        {"gap of 1.000001 - 1, which equals 1 + 1e-6 in doubles", {0, 1}, {1.000001, 2}, 0},
        {"gap beyond the tolerance", {0, 1}, {1.000002, 2}, 0},
        {"nested", {0, 10}, {2, 3}, 1},
        {"equal lows", {0, 1}, {0, 5}, 1},
        {"empty and finite", E, F, 0},
        {"empty with itself", E, E, 0},
        {"canonical empty with the whole line", MKInterval(), I, 0},
        {"both unbounded below", A, raw(7, 9, ABV), 1},
        {"first unbounded above", B, {100, 200}, 1},
        {"unbounded below starts first", A, {0.5, 1}, 0},
        {"unbounded below reaching the other", A, {-1e-7, 1}, 1},
        {"below and above apart", B, A, 0},
        {"below and above crossing", raw(-1, 0, BEL), raw(0, 1, ABV), 1},
        {"NaN bounds", raw(nan, nan, FIN), F, 0},
    };
    for (const IntervalPair& c : cases) {
        SCOPED_TRACE(c.what);
        // The overloaded && evaluates both operands and relates them as intervals; it is not a
        // test of two truth values.
        EXPECT_EQ(c.a && c.b, c.expected);
        EXPECT_EQ(c.b && c.a, c.expected);
    }
}

TEST(Interval, ContainmentOfIntervalsIsWidenedAndInclusive)
{
    // Emptiness is settled before bounds: an empty b is contained by each a here, and an empty a
    // contains nothing but an empty b. Otherwise only the bounded sides of a are compared, which
    // is why the whole line contains NaN bounds and F does not. Unlike overlap, the widened bound
    // itself counts as inside: 1.000001 passes for [0, 1].
    const IntervalPair cases[] = {
        {"sticking out by 5e-7 on both sides", {0, 1}, {-0.0000005, 1.0000005}, 1},
        {"on the widened bounds", {0, 1}, {-1e-6, 1.000001}, 1},
        {"beyond the widened bound", {0, 1}, {0, 1.000002}, 0},
        {"unbounded above in a bounded one", {0, 1}, MKInterval(BEL, 0.0, nullptr), 0},
        {"unbounded below in one bounded below", B, A, 0},
        {"any interval contains an empty one", F, E, 1},
        {"an empty one contains an empty one", E, MKInterval(), 1},
        {"one-sided contains an empty one", A, E, 1},
        {"an empty one contains nothing else", E, MKInterval(2.0), 0},
        {"the whole line contains everything", I, A, 1},
        {"below contains below further up", B, raw(3, 0, BEL), 1},
        {"below does not contain below further down", B, raw(1, 9, BEL), 0},
        {"above contains a finite one", A, {-100, 0.0000005}, 1},
        {"NaN bounds are contained by no bounded interval", F, raw(nan, nan, FIN), 0},
        {"NaN bounds contain nothing", raw(nan, nan, FIN), F, 0},
        {"the whole line contains NaN bounds", I, raw(nan, nan, FIN), 1},
    };
    for (const IntervalPair& c : cases) {
        SCOPED_TRACE(c.what);
        // The five spellings must agree: << is >> with the operands exchanged, and the pointer
        // forms differ only in accepting an absent interval.
        EXPECT_EQ(c.a >> c.b, c.expected);
        EXPECT_EQ(c.b << c.a, c.expected);
        EXPECT_EQ(c.a >> &c.b, c.expected);
        EXPECT_EQ(&c.b << c.a, c.expected);
        EXPECT_EQ(MKInterval::contains(&c.a, &c.b), c.expected);
    }
}

TEST(Interval, ContainmentOfValues)
{
    struct Case {
        const char* what;
        MKInterval a;
        double x;
        int expected;
    };
    // NaN fails each comparison made with it, so one bounded side is enough to reject it, while
    // the whole line compares nothing and accepts it. E rejects 2 although it lies between the
    // stored 1 and 3, because an empty interval holds no value.
    const Case cases[] = {
        {"inside the widening", {0, 1}, 1.0000009, 1},
        {"on the widened upper bound", {0, 1}, 1.000001, 1},
        {"on the widened lower bound", {0, 1}, -1e-6, 1},
        {"beyond", {0, 1}, 1.000002, 0},
        {"below", {0, 1}, -0.000002, 0},
        {"empty contains no value", MKInterval(), 0.5, 0},
        {"empty, between its stored values", E, 2.0, 0},
        {"far up in one bounded below", B, 1e300, 1},
        {"infinity in one bounded below", B, inf, 1},
        {"below one bounded below", B, 1.0, 0},
        {"far down in one bounded above", A, -inf, 1},
        {"NaN and a bound", F, nan, 0},
        {"NaN and the lower bound only", B, nan, 0},
        {"NaN and the upper bound only", A, nan, 0},
        {"NaN in the whole line", I, nan, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.a >> c.x, c.expected);
        EXPECT_EQ(c.x << c.a, c.expected);
        EXPECT_EQ(MKInterval::contains(&c.a, c.x), c.expected);
    }
}

// As a base class, an interval may share its tail padding (after the 32-bit kind) with a
// member of the derived class; changing the interval in place must leave that member alone.
TEST(Interval, ChangingInPlaceLeavesTheTailPaddingAlone)
{
    // Deriving, rather than holding the interval as a member, is what lets the compiler place tag
    // inside the base's own padding.
    struct Tagged : MKInterval {
        Tagged(const MKInterval& a, int t) : MKInterval(a), tag(t) {}
        int tag;
    };
    // Equal sizes mean that tag lies within the bytes of the base. Where it does not, an operator
    // could not reach it and the test would prove nothing.
    if (sizeof(Tagged) != sizeof(MKInterval))
        GTEST_SKIP() << "this ABI gives the derived member storage of its own";
    constexpr int tag = 0x5a5a5a5a;
    // Overlaps [1, 3], so &= yields a finite non-empty result and does not go through the crossing
    // rule.
    const MKInterval other(0.5, 4.0);
    struct Case {
        const char* what;
        // The operators see only an MKInterval reference and cannot know about tag. Writing back a
        // whole MKInterval of sizeof bytes would overwrite it with the padding of the source.
        void (*change)(MKInterval&, const MKInterval&);
    };
    const Case cases[] = {
        {"|=", [](MKInterval& a, const MKInterval& b) { a |= b; }},
        {"&=", [](MKInterval& a, const MKInterval& b) { a &= b; }},
        {"+= interval", [](MKInterval& a, const MKInterval& b) { a += b; }},
        {"-= interval", [](MKInterval& a, const MKInterval& b) { a -= b; }},
        {"+= value", [](MKInterval& a, const MKInterval&) { a += 1.0; }},
        {"-= value", [](MKInterval& a, const MKInterval&) { a -= 1.0; }},
        {"*=", [](MKInterval& a, const MKInterval&) { a *= -2.0; }},
        {"/=", [](MKInterval& a, const MKInterval&) { a /= -2.0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new object for each operator, so that one failing case cannot spoil the next.
        Tagged t(MKInterval(1.0, 3.0), tag);
        c.change(t, other);
        EXPECT_EQ(t.tag, tag);
    }
}

TEST(Interval, AbsentIntervalIsTheWholeLine)
{
    // A typed null pointer selects the pointer overloads; a literal 0 would mean the value 0, as
    // the next test shows.
    const MKInterval* absent = nullptr;
    EXPECT_EQ(absent >> F, 1);
    EXPECT_EQ(absent >> E, 1);
    EXPECT_EQ(F >> absent, 0);
    EXPECT_EQ(I >> absent, 0);  // nothing present contains an absent interval
    EXPECT_EQ(F << absent, 1);
    EXPECT_EQ(E << absent, 1);
    EXPECT_EQ(absent << F, 0);
    EXPECT_EQ(absent << I, 0);
    EXPECT_EQ(MKInterval::contains(absent, 1e300), 1);
    EXPECT_EQ(MKInterval::contains(absent, nan), 1);
    // Both readings of this 0, value or null pointer, give 1, so the line mainly checks that the
    // call is not ambiguous.
    EXPECT_EQ(MKInterval::contains(absent, 0), 1);
    // Both operands possibly absent.
    EXPECT_EQ(MKInterval::contains(absent, absent), 1);
    EXPECT_EQ(MKInterval::contains(absent, &F), 1);
    EXPECT_EQ(MKInterval::contains(&I, absent), 0);
    EXPECT_EQ(MKInterval::contains(&E, absent), 0);
}

TEST(Interval, IntegerOperandsBesideThePointerForms)
{
    // The pointer overloads must not make these ambiguous; they mean the double values.
    static_assert(std::is_same<decltype(F >> 0), int>::value, "a >> 0");
    static_assert(std::is_same<decltype(0 << F), int>::value, "0 << a");
    // This line tells the two readings apart: as a null pointer the 0 would be an absent interval,
    // and the answer 0. F >> 0 below is 0 either way.
    EXPECT_EQ(MKInterval(-1.0, 1.0) >> 0, 1);
    EXPECT_EQ(F >> 0, 0);
    EXPECT_EQ(2 << F, 1);
    EXPECT_EQ(0 << F, 0);
    EXPECT_EQ(F >> 2u, 1);
    // a << 0 is a within the scalar interval [0, 0], not within an absent interval.
    static_assert(std::is_same<decltype(F << 0), int>::value, "a << 0");
    EXPECT_EQ(F << 0, F << 0.0);
    // F within an absent interval would be 1, so the 0 proves that the operand became the scalar
    // interval [0, 0].
    EXPECT_EQ(F << 0, 0);
    EXPECT_EQ(MKInterval(0.0) << 0, 1);
    EXPECT_EQ(MKInterval(2.0) << 2, 1);
    EXPECT_EQ(MKInterval::contains(&F, 2), 1);
}

TEST(Interval, EqualityComparesKindsOnly)
{
    // Since == ignores the stored values, it cannot show that two intervals are the same; the
    // tests use expect_stored for that.
    EXPECT_EQ(MKInterval(0, 1) == MKInterval(5, 6), 1);
    EXPECT_EQ(MKInterval(0, 1) != MKInterval(5, 6), 0);
    EXPECT_EQ(MKInterval(0, 1) != MKInterval(BEL, 0.0, nullptr), 1);
    EXPECT_EQ(F == E, 1);  // emptiness is not looked at either
    EXPECT_EQ(B == raw(9, -9, BEL), 1);
}

TEST(Interval, OrderNeedsTheBoundsItCompares)
{
    struct Case {
        const char* what;
        MKInterval a, b;
        int lt, gt, le, ge;  // a < b, a > b, a <= b, a >= b
    };
    // a < b compares the high of a with the low of b, and answers 0 when either of these is not a
    // real bound: the stored -5 in raw(0, -5, BEL) is less than 2 but does not count. Overlapping
    // intervals answer 0 to all four, so !(a < b) must not be read as a >= b. E < [5, 6] holds
    // because its stored high 1 is less than 5.
    const Case cases[] = {
        {"touching", {0, 1}, {1, 2}, 0, 0, 1, 0},
        {"apart", {0, 1}, {2, 3}, 1, 0, 1, 0},
        {"apart, reversed", {2, 3}, {0, 1}, 0, 1, 0, 1},
        {"overlapping", {0, 2}, {1, 3}, 0, 0, 0, 0},
        {"b unbounded below", {0, 1}, raw(5, 9, ABV), 0, 0, 0, 0},
        {"a unbounded above", raw(0, -5, BEL), {2, 3}, 0, 0, 0, 0},
        {"a unbounded below, b bounded below", raw(-9, 1, ABV), {2, 3}, 1, 0, 1, 0},
        {"empty intervals are not tested for", E, {5, 6}, 1, 0, 1, 0},
        {"NaN", raw(nan, nan, FIN), {0, 1}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.a < c.b, c.lt);
        EXPECT_EQ(c.a > c.b, c.gt);
        EXPECT_EQ(c.a <= c.b, c.le);
        EXPECT_EQ(c.a >= c.b, c.ge);
    }

    struct ValueCase {
        const char* what;
        MKInterval a;
        double x;
        int a_lt, a_gt, a_le, a_ge;  // a < x, a > x, a <= x, a >= x
        int x_lt, x_gt, x_le, x_ge;  // x < a, x > a, x <= a, x >= a
    };
    // A value acts as both ends of a scalar. For [0, 1] and 1 only a <= x and x >= a hold: the
    // high end reaches 1, but the low end 0 is not at or above it. The stored -9 in raw(0, -9,
    // BEL) is no bound, so a value of 5 is not above that interval.
    const ValueCase value_cases[] = {
        {"below", {0, 1}, 5, 1, 0, 1, 0, 0, 1, 0, 1},
        {"above", {0, 1}, -5, 0, 1, 0, 1, 1, 0, 1, 0},
        {"on the high end", {0, 1}, 1, 0, 0, 1, 0, 0, 0, 0, 1},
        {"on the low end", {0, 1}, 0, 0, 0, 0, 1, 0, 0, 1, 0},
        {"inside", {0, 1}, 0.5, 0, 0, 0, 0, 0, 0, 0, 0},
        {"bounded below only, x above", raw(0, -9, BEL), 5, 0, 0, 0, 0, 0, 0, 0, 0},
        {"bounded below only, x below", raw(0, -9, BEL), -5, 0, 1, 0, 1, 1, 0, 1, 0},
        {"bounded above only, x above", raw(9, 1, ABV), 5, 1, 0, 1, 0, 0, 1, 0, 1},
        {"the whole line", I, 100, 0, 0, 0, 0, 0, 0, 0, 0},
        {"NaN", {0, 1}, nan, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const ValueCase& c : value_cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.a < c.x, c.a_lt);
        EXPECT_EQ(c.a > c.x, c.a_gt);
        EXPECT_EQ(c.a <= c.x, c.a_le);
        EXPECT_EQ(c.a >= c.x, c.a_ge);
        // The value-first operators mirror the ones above: x < a must match a > x, and x >= a must
        // match a <= x.
        EXPECT_EQ(c.x < c.a, c.x_lt);
        EXPECT_EQ(c.x > c.a, c.x_gt);
        EXPECT_EQ(c.x <= c.a, c.x_le);
        EXPECT_EQ(c.x >= c.a, c.x_ge);
    }
}

}  // namespace
