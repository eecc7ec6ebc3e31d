// Every interval and box operation against a plain reference evaluation (the interval
// rules of support/interval_model.h, axis by axis), on seeded random operands: NaN of both
// signs, infinities, signed zeros, subnormals, values at the tolerance edges, empty and
// unbounded ranges and kind values outside the enumeration (stored as given). Results are
// compared bit for bit (the stored doubles and the kind); of a NaN only its being a NaN is
// compared, since IEEE 754 leaves the sign and payload of a NaN result open.

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tavrel/box.h>
#include <tavrel/constants.h>
#include <tavrel/interval.h>
#include <tavrel/matrix.h>

#include "box/box_types.h"
#include "support/interval_model.h"
#include "support/seeded.h"

namespace {

using box_test::box_type;

// ---- The reference ----

using namespace tavrel_test::interval_model;
using Ref = tavrel_test::RefInterval;
using tavrel_test::same_bits;
using tavrel_test::interval_model::of;

// A box of the reference: its ranges, axis by axis.
template <int N>
struct RefBox {
    // The axes are independent: a range that is empty or unbounded says nothing about the others
    // until extent adds them up.
    Ref axis[N];
};

template <int N, class Rule>
RefBox<N> each(const RefBox<N>& a, const RefBox<N>& b, Rule rule)
{
    // The rule sees one axis at a time, so an empty range on one axis does not spread to the
    // others.
    RefBox<N> r;
    for (int i = 0; i < N; ++i) r.axis[i] = rule(a.axis[i], b.axis[i]);
    return r;
}

template <int N, class Test>
bool all(const RefBox<N>& a, const RefBox<N>& b, Test test)
{
    // A box relation holds when it holds on each axis, so one failing axis settles the answer.
    for (int i = 0; i < N; ++i)
        if (!test(a.axis[i], b.axis[i]))
            return false;
    return true;
}

// ((R0 * c0) + (R1 * c1)) + ...
template <int N>
Ref extent(const RefBox<N>& b, const double (&c)[N])
{
    // The terms are added from the left, which fixes both the rounding and which empty range wins,
    // the one of the lowest axis. Unit ranges with c = (1, 2, 0) give (0, 1) + (0, 2) + (0, 0) =
    // (0, 3). A component of 0 keeps its term's kind, so an unbounded axis still opens the sum.
    Ref r = scaled(b.axis[0], c[0]);
    for (int i = 1; i < N; ++i) r = sum(r, scaled(b.axis[i], c[i]));
    return r;
}

// ---- Reading results and comparing them ----

template <class Box>
RefBox<box_type<Box>::axes> of(const Box& b)
{
    // Ranges are read through box_type, so one function serves boxes with different numbers of
    // axes.
    RefBox<box_type<Box>::axes> r;
    for (int i = 0; i < box_type<Box>::axes; ++i) r.axis[i] = of(box_type<Box>::range(b, i));
    return r;
}

std::string show(const Ref& r)
{
    std::ostringstream out;
    // Hexadecimal output is exact, so two results that differ in the last bit also look different
    // in a failure message.
    out << std::hexfloat << "[" << r.low << ", " << r.high << "] kind " << r.kind;
    return out.str();
}

template <int N>
std::string show(const RefBox<N>& b)
{
    std::string s;
    for (int i = 0; i < N; ++i) s += (i ? " x " : "") + show(b.axis[i]);
    return s;
}

::testing::AssertionResult same_as(const Ref& got, const Ref& want)
{
    if (same(got, want))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << show(got) << ", want " << show(want);
}

template <int N>
::testing::AssertionResult same_as(const RefBox<N>& got, const RefBox<N>& want)
{
    for (int i = 0; i < N; ++i)
        if (!same(got.axis[i], want.axis[i]))
            return ::testing::AssertionFailure()
                   << "axis " << i << ": got " << show(got) << ", want " << show(want);
    return ::testing::AssertionSuccess();
}

// ---- Operands ----

constexpr int k_rounds = 4000;

class Operands {
public:
    explicit Operands(std::uint64_t seed) : m_rng(seed) {}

    int below(int n) { return m_rng.below(n); }

    // Mostly plain values, some at the tolerance edges, some special.
    double value()
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        const double specials[] = {nan,
                                   -nan,
                                   inf,
                                   -inf,
                                   0.0,
                                   -0.0,
                                   std::numeric_limits<double>::denorm_min(),
                                   -std::numeric_limits<double>::denorm_min(),
                                   1e-310,
                                   -1e-310,
                                   std::numeric_limits<double>::min(),
                                   std::numeric_limits<double>::max(),
                                   -std::numeric_limits<double>::max()};
        switch (below(10)) {
        case 0:
            return specials[below(sizeof specials / sizeof specials[0])];
        case 1:  // a plain value moved by a multiple of a quarter of the tolerance
            return (below(9) - 4) * 0.5 + (below(13) - 6) * 2.5e-7;
        case 2: {  // a plain value moved by the tolerance as the rules add it, or next to that
            const double base = (below(9) - 4) * 0.5;
            const double edge = below(2) ? base + kTol : base - kTol;
            return below(2) ? edge : std::nextafter(edge, below(2) ? inf : -inf);
        }
        case 3:
        case 4:
            return (below(17) - 8) * 0.5;
        default:
            return m_rng.uniform(-100.0, 100.0);
        }
    }

    // An interval of any kind, stored values as drawn: finite ones mostly ordered.
    MKInterval interval()
    {
        // The repeats are weights: 5 of the 14 entries are finite, and the last three lie outside
        // the enumeration.
        const int kinds[] = {1, 1, 1, 1, 1, 2, 2, 3, 3, 4, 4, 5, -1, 77};
        const int kind = kinds[below(sizeof kinds / sizeof kinds[0])];
        double low = value(), high = value();
        // Three in ten finite ranges keep the order as drawn, so some of them are empty.
        if (kind == 1 && below(10) < 7 && high < low)
            std::swap(low, high);
        return stored(low, high, kind);
    }

    // Finite, non-empty: the fast path of the box operations.
    MKInterval finite_interval()
    {
        const double a = value(), b = value();
        // A NaN makes b < a false and the values stay as drawn; the range is still non-empty,
        // because is_empty is false for NaN.
        return stored(b < a ? b : a, b < a ? a : b, 1);
    }

    template <class Box>
    Box box(bool fast)
    {
        MKInterval r[box_type<Box>::axes];
        // With fast set, no axis can be empty or unbounded; otherwise each axis draws its own
        // kind.
        for (MKInterval& each : r) each = fast ? finite_interval() : interval();
        return box_type<Box>::make(r);
    }

    // Finite on every axis, but empty on one (or, with a NaN, not).
    template <class Box>
    Box crossed_box()
    {
        MKInterval r[box_type<Box>::axes];
        for (MKInterval& each : r) each = finite_interval();
        MKInterval& one = r[below(box_type<Box>::axes)];
        // Exchanging the ends turns (2, 5) into the empty (5, 2). Equal ends, like a NaN, leave
        // the range non-empty.
        one = stored(one.high(), one.low(), 1);
        return box_type<Box>::make(r);
    }

    // A box whose bounds lie at the tolerance edges of a's: inside, on and just beyond the
    // widened bounds, so that containment and overlap are decided at their boundaries.
    template <class Box>
    Box near_box(const Box& a)
    {
        MKInterval r[box_type<Box>::axes];
        for (int i = 0; i < box_type<Box>::axes; ++i) {
            const MKInterval of_a = box_type<Box>::range(a, i);
            const double low = edge(of_a.low(), -1.0), high = edge(of_a.high(), 1.0);
            // The kind is copied from a, so the comparison comes down to the bounds and is not
            // settled earlier by a missing one.
            r[i] = stored(low, high, of_a.type());
        }
        return box_type<Box>::make(r);
    }

    // Boxes on the fast path about half of the time.
    template <class Box>
    Box box()
    {
        return box<Box>(below(2) == 0);
    }

    template <int N>
    void coordinates(double (&c)[N])
    {
        for (double& each : c) each = value();
    }

private:
    // v (a zero of the other sign, which compares equal), or v moved outwards (sign) by the
    // tolerance as the rules add it, or next to that.
    double edge(double v, double sign)
    {
        const double moved = sign > 0 ? v + kTol : v - kTol;
        switch (below(4)) {
        case 0:
            return v == 0.0 ? -v : v;
        case 1:
            return moved;
        case 2:
            return std::nextafter(moved, sign * std::numeric_limits<double>::infinity());
        default:
            return std::nextafter(moved, -sign * std::numeric_limits<double>::infinity());
        }
    }

    static MKInterval stored(double low, double high, int kind)
    {
        MKInterval a(static_cast<eMKIntervalType>(kind), &low, &high);  // unordered but for 1
        // The setters run after the constructor because that one would order the ends of a kind 1
        // range, and a crossed one such as (5, 4) could not be made.
        a.set_low(low);
        a.set_high(high);
        return a;
    }

    tavrel_test::Seeded m_rng;
};

// ---- Intervals ----

TEST(IntervalDifferential, EveryOperationAgainstTheReference)
{
    Operands rnd(20260101);
    for (int round = 0; round < k_rounds && !::testing::Test::HasFailure(); ++round) {
        const MKInterval a = rnd.interval(), b = rnd.interval();
        const double s = rnd.value(), x = rnd.value();
        const Ref ra = of(a), rb = of(b);
        SCOPED_TRACE(show(ra) + " and " + show(rb) + " with " + show({s, x, 0}));

        EXPECT_TRUE(same_as(of(MKInterval(s, x)), ordered(s, x)));
        EXPECT_TRUE(same_as(of(a | b), hull(ra, rb)));
        EXPECT_TRUE(same_as(of(a & b), intersection(ra, rb)));
        EXPECT_TRUE(same_as(of(a + b), sum(ra, rb)));
        EXPECT_TRUE(same_as(of(a - b), difference(ra, rb)));
        EXPECT_TRUE(same_as(of(a + s), shifted(ra, s)));
        EXPECT_TRUE(same_as(of(s + a), shifted(ra, s)));
        EXPECT_TRUE(same_as(of(a - s), unshifted(ra, s)));
        EXPECT_TRUE(same_as(of(s - a), from(s, ra)));
        EXPECT_TRUE(same_as(of(-a), negated(ra)));
        EXPECT_TRUE(same_as(of(a * s), scaled(ra, s)));
        EXPECT_TRUE(same_as(of(s * a), scaled(ra, s)));
        EXPECT_TRUE(same_as(of(a / s), divided(ra, s)));

        // The compound forms change their left operand to the same bits.
        struct Compound {
            const char* what;
            MKInterval& (*apply)(MKInterval&, const MKInterval&, double);
            Ref expected;
        };
        const Compound compounds[] = {
            {"|=", [](MKInterval& m, const MKInterval& o, double) -> MKInterval& { return m |= o; },
             hull(ra, rb)},
            {"&=", [](MKInterval& m, const MKInterval& o, double) -> MKInterval& { return m &= o; },
             intersection(ra, rb)},
            {"+= b",
             [](MKInterval& m, const MKInterval& o, double) -> MKInterval& { return m += o; },
             sum(ra, rb)},
            {"-= b",
             [](MKInterval& m, const MKInterval& o, double) -> MKInterval& { return m -= o; },
             difference(ra, rb)},
            {"+= s",
             [](MKInterval& m, const MKInterval&, double d) -> MKInterval& { return m += d; },
             shifted(ra, s)},
            {"-= s",
             [](MKInterval& m, const MKInterval&, double d) -> MKInterval& { return m -= d; },
             unshifted(ra, s)},
            {"*=", [](MKInterval& m, const MKInterval&, double d) -> MKInterval& { return m *= d; },
             scaled(ra, s)},
            {"/=", [](MKInterval& m, const MKInterval&, double d) -> MKInterval& { return m /= d; },
             divided(ra, s)},
        };
        for (const Compound& c : compounds) {
            SCOPED_TRACE(c.what);
            MKInterval m = a;
            EXPECT_EQ(&c.apply(m, b, s), &m);
            EXPECT_TRUE(same_as(of(m), c.expected));
        }

        EXPECT_EQ(a && b, overlap(ra, rb));
        EXPECT_EQ(a >> b, contains(ra, rb));
        EXPECT_EQ(a << b, contains(rb, ra));
        EXPECT_EQ(a >> &b, contains(ra, rb));
        EXPECT_EQ(a >> x, contains(ra, x));
        EXPECT_EQ(x << a, contains(ra, x));
        EXPECT_EQ(MKInterval::contains(&a, x), contains(ra, x));
        EXPECT_TRUE(same_bits(a.mid_pt(), (ra.high + ra.low) * 0.5));
        EXPECT_EQ(a.empty(), is_empty(ra));

        // Kind tests and order comparisons, which read the kind the same way.
        EXPECT_EQ(a.bounded_below(), has_low(ra.kind));
        EXPECT_EQ(a.bounded_above(), has_high(ra.kind));
        EXPECT_EQ(a.unbounded_below(), !has_low(ra.kind));
        EXPECT_EQ(a.unbounded_above(), !has_high(ra.kind));
        EXPECT_EQ(a < x, has_high(ra.kind) && x > ra.high);
        EXPECT_EQ(x < a, has_low(ra.kind) && ra.low > x);
        EXPECT_EQ(a < b, has_high(ra.kind) && has_low(rb.kind) && rb.low > ra.high);
        EXPECT_EQ(a > x, has_low(ra.kind) && ra.low > x);
        EXPECT_EQ(x > a, has_high(ra.kind) && x > ra.high);
        EXPECT_EQ(a > b, has_low(ra.kind) && has_high(rb.kind) && ra.low > rb.high);
        EXPECT_EQ(a <= x, has_high(ra.kind) && x >= ra.high);
        EXPECT_EQ(x <= a, has_low(ra.kind) && ra.low >= x);
        EXPECT_EQ(a <= b, has_high(ra.kind) && has_low(rb.kind) && rb.low >= ra.high);
        EXPECT_EQ(a >= x, has_low(ra.kind) && ra.low >= x);
        EXPECT_EQ(x >= a, has_high(ra.kind) && x >= ra.high);
        EXPECT_EQ(a >= b, has_low(ra.kind) && has_high(rb.kind) && ra.low >= rb.high);
    }
}

// ---- What both box types share ----

template <class Box>
class BoxDifferential : public ::testing::Test {};
// The empty last argument fills the variadic part of the macro; strict compilers warn when it is
// left out.
TYPED_TEST_SUITE(BoxDifferential, box_test::BoxTypes, );

TYPED_TEST(BoxDifferential, EveryOperationAgainstTheReference)
{
    using Box = TypeParam;
    using T = box_type<Box>;
    constexpr int n = T::axes;
    Operands rnd(777 + n);
    for (int round = 0; round < k_rounds && !::testing::Test::HasFailure(); ++round) {
        const Box a = rnd.box<Box>();
        const Box b = rnd.below(3) ? rnd.box<Box>() : rnd.near_box(a);
        const RefBox<n> ra = of(a), rb = of(b);
        double c[n];
        rnd.coordinates(c);
        const typename T::point p = T::make_point(c);
        const typename T::vector v = T::make_vector(c);
        const typename T::direction d = T::make_direction(c);
        // Either operand absent now and then.
        const Box* pa = rnd.below(8) ? &a : nullptr;
        const Box* pb = rnd.below(8) ? &b : nullptr;
        SCOPED_TRACE(show(ra) + " and " + show(rb) + " with " + show(Ref{c[0], c[1], 0}));

        const RefBox<n> hulls = each(ra, rb, [](const Ref& x, const Ref& y) { return hull(x, y); });
        const RefBox<n> meets = each(ra, rb,
                                     [](const Ref& x, const Ref& y) { return intersection(x, y); });
        EXPECT_TRUE(same_as(of(a | b), hulls));
        EXPECT_TRUE(same_as(of(a & b), meets));
        Box m = a;
        EXPECT_EQ(&(m |= b), &m);
        EXPECT_TRUE(same_as(of(m), hulls));
        m = a;
        EXPECT_EQ(&(m &= b), &m);
        EXPECT_TRUE(same_as(of(m), meets));
        m = a;
        EXPECT_EQ(&(m &= pb), &m);
        EXPECT_TRUE(same_as(of(m), pb ? meets : ra));

        // Absent operands: a copy of the present one, the whole space for two.
        RefBox<n> whole;
        for (Ref& r : whole.axis) r = {1.0, 0.0, 4};
        EXPECT_TRUE(same_as(of(a & pb), pb ? meets : ra));
        EXPECT_TRUE(same_as(of(pa & b), pa ? meets : rb));
        EXPECT_TRUE(same_as(of(Box::intersection(pa, pb)), pa && pb ? meets
                                                           : pa     ? ra
                                                           : pb     ? rb
                                                                    : whole));

        const bool overlaps = all(ra, rb, [](const Ref& x, const Ref& y) { return overlap(x, y); });
        const bool a_holds_b = all(ra, rb,
                                   [](const Ref& x, const Ref& y) { return contains(x, y); });
        const bool b_holds_a = all(rb, ra,
                                   [](const Ref& x, const Ref& y) { return contains(x, y); });
        bool holds_p = true;
        for (int i = 0; i < n; ++i) holds_p = holds_p && contains(ra.axis[i], c[i]);
        EXPECT_EQ(a && b, overlaps);
        EXPECT_EQ(a && pb, pb ? overlaps : true);
        EXPECT_EQ(pa && b, pa ? overlaps : true);
        EXPECT_EQ(Box::overlap(pa, pb), pa && pb ? overlaps : true);
        EXPECT_EQ(a >> b, a_holds_b);
        EXPECT_EQ(a >> pb, pb ? a_holds_b : false);
        EXPECT_EQ(pa >> b, pa ? a_holds_b : true);
        EXPECT_EQ(a << b, b_holds_a);
        EXPECT_EQ(a << pb, pb ? b_holds_a : true);
        EXPECT_EQ(pa << b, pa ? b_holds_a : false);
        EXPECT_EQ(Box::contains(pa, pb), !pa ? true : pb ? a_holds_b : false);
        EXPECT_EQ(a >> p, holds_p);
        EXPECT_EQ(p << a, holds_p);
        EXPECT_EQ(pa >> p, pa ? holds_p : true);
        EXPECT_EQ(p << pa, pa ? holds_p : true);

        // Translation, extent, mid point.
        RefBox<n> up, down;
        for (int i = 0; i < n; ++i) {
            up.axis[i] = shifted(ra.axis[i], c[i]);
            down.axis[i] = unshifted(ra.axis[i], c[i]);
        }
        EXPECT_TRUE(same_as(of(a + v), up));
        EXPECT_TRUE(same_as(of(v + a), up));
        EXPECT_TRUE(same_as(of(a - v), down));
        m = a;
        EXPECT_EQ(&(m += v), &m);
        EXPECT_TRUE(same_as(of(m), up));
        m = a;
        EXPECT_EQ(&(m -= v), &m);
        EXPECT_TRUE(same_as(of(m), down));
        EXPECT_TRUE(same_as(of(d % a), extent(ra, c)));
        EXPECT_TRUE(same_as(of(a % d), extent(ra, c)));
        const typename T::point mid = a.mid();
        for (int i = 0; i < n; ++i)
            EXPECT_TRUE(same_bits(T::coordinate(mid, i), (ra.axis[i].high + ra.axis[i].low) * 0.5));
    }
}

// The batch hulls give the bits of folding |= over the array in index order: from the
// default box for the free functions, from the box itself for hull_with. The arrays mix
// runs of finite non-empty boxes with others, at every length up to a few dozen and one of
// a thousand, so that runs start, break and end at every position.
TYPED_TEST(BoxDifferential, BatchHullsFoldTheHull)
{
    using Box = TypeParam;
    using T = box_type<Box>;
    constexpr int n = T::axes;
    Operands rnd(4242 + n);
    std::vector<Box> boxes;
    for (int round = 0; round < 600 && !::testing::Test::HasFailure(); ++round) {
        const int count = round == 0 ? 1000 : rnd.below(40);
        const int odd_in = 1 + rnd.below(20);  // about one box in odd_in is not fast
        boxes.clear();
        for (int k = 0; k < count; ++k) {
            if (rnd.below(odd_in) != 0)
                boxes.push_back(rnd.box<Box>(true));
            else
                boxes.push_back(rnd.below(2) ? rnd.crossed_box<Box>() : rnd.box<Box>(false));
        }
        const Box start = rnd.box<Box>();
        SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(count) + " boxes");

        RefBox<n> from_default = of(Box()), from_start = of(start);
        for (const Box& b : boxes) {
            from_default = each(from_default, of(b),
                                [](const Ref& x, const Ref& y) { return hull(x, y); });
            from_start = each(from_start, of(b),
                              [](const Ref& x, const Ref& y) { return hull(x, y); });
        }
        EXPECT_TRUE(same_as(of(T::hull_of(boxes.data(), count)), from_default));
        Box acc = start;
        EXPECT_EQ(&acc.hull_with(boxes.data(), count), &acc);
        EXPECT_TRUE(same_as(of(acc), from_start));
    }

    // No boxes: the default box, and nothing changed; the array is not read.
    EXPECT_TRUE(same_as(of(T::hull_of(nullptr, 0)), of(Box())));
    EXPECT_TRUE(same_as(of(T::hull_of(nullptr, -5)), of(Box())));
    const Box start = rnd.box<Box>();
    Box acc = start;
    EXPECT_TRUE(same_as(of(acc.hull_with(nullptr, 0)), of(start)));
    EXPECT_TRUE(same_as(of(acc.hull_with(nullptr, -1)), of(start)));
}

// ---- What only spatial boxes have ----

TEST(BoxDifferential, ScalingOffsetsMatrixAndAbsentRanges)
{
    using T = box_type<MKBox>;
    Operands rnd(99);
    for (int round = 0; round < k_rounds && !::testing::Test::HasFailure(); ++round) {
        const MKBox a = rnd.box<MKBox>();
        const RefBox<3> ra = of(a);
        const double s = rnd.value();
        double rows[3][3];
        for (auto& row : rows) rnd.coordinates(row);
        const MKMatrix mat(T::make_vector(rows[0]), T::make_vector(rows[1]),
                           T::make_vector(rows[2]));
        SCOPED_TRACE(show(ra) + " with " + show(Ref{s, 0, 0}));

        RefBox<3> times, over, image;
        for (int i = 0; i < 3; ++i) {
            times.axis[i] = scaled(ra.axis[i], s);
            over.axis[i] = divided(ra.axis[i], s);
            const double column[3] = {rows[0][i], rows[1][i], rows[2][i]};
            image.axis[i] = extent(ra, column);
        }
        EXPECT_TRUE(same_as(of(a * s), times));
        EXPECT_TRUE(same_as(of(s * a), times));
        EXPECT_TRUE(same_as(of(a / s), over));
        EXPECT_TRUE(same_as(of(a * mat), image));
        EXPECT_TRUE(same_as(of(a * static_cast<const MKMatrix*>(nullptr)), ra));
        MKBox m = a;
        EXPECT_EQ(&(m *= s), &m);
        EXPECT_TRUE(same_as(of(m), times));
        m = a;
        EXPECT_EQ(&(m /= s), &m);
        EXPECT_TRUE(same_as(of(m), over));
        m = a;
        EXPECT_EQ(&(m *= mat), &m);
        EXPECT_TRUE(same_as(of(m), image));

        // Offsets move the stored values of one range or all three, kinds kept.
        void (MKBox::*const along[])(double) = {&MKBox::offset_along_x, &MKBox::offset_along_y,
                                                &MKBox::offset_along_z};
        for (int i = 0; i < 3; ++i) {
            RefBox<3> want = ra;
            want.axis[i] = {ra.axis[i].low - s, ra.axis[i].high + s, ra.axis[i].kind};
            m = a;
            (m.*along[i])(s);
            EXPECT_TRUE(same_as(of(m), want)) << "axis " << i;
        }
        RefBox<3> grown;
        for (int i = 0; i < 3; ++i)
            grown.axis[i] = {ra.axis[i].low - s, ra.axis[i].high + s, ra.axis[i].kind};
        m = a;
        m.offset(s);
        EXPECT_TRUE(same_as(of(m), grown));
        m = a;
        m.expand(s);
        EXPECT_TRUE(same_as(of(m), grown));

        EXPECT_EQ(a.empty(), is_empty(ra.axis[0]) || is_empty(ra.axis[1]) || is_empty(ra.axis[2]));
        const MKBox* absent = nullptr;
        const Ref whole = {1.0, 0.0, 4};
        EXPECT_TRUE(same_as(of(MKBox::x_range(absent)), whole));
        EXPECT_TRUE(same_as(of(MKBox::z_range(&a)), ra.axis[2]));
    }
}

// The bounds start at the first point and move on strictly smaller and strictly larger
// coordinates; each range is then MKInterval(min, max), which orders a NaN pair.
TEST(BoxDifferential, BoxOfPoints)
{
    Operands rnd(31337);
    std::vector<MKPosition> points;
    for (int round = 0; round < k_rounds && !::testing::Test::HasFailure(); ++round) {
        const int count = 1 + rnd.below(12);
        points.clear();
        for (int k = 0; k < count; ++k) {
            double c[3];
            rnd.coordinates(c);
            points.emplace_back(c[0], c[1], c[2]);
        }
        RefBox<3> want;
        for (int i = 0; i < 3; ++i) {
            double low = points[0][i], high = points[0][i];
            for (const MKPosition& p : points) {
                if (low > p[i])
                    low = p[i];
                if (p[i] > high)
                    high = p[i];
            }
            want.axis[i] = ordered(low, high);
        }
        EXPECT_TRUE(same_as(of(CreateBoxFromPoints(points.data(), count)), want))
            << count << " points";
    }
}

}  // namespace
