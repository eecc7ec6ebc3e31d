// MKInterval on arbitrary values: every operation against the rule its header states, to
// the bit (signed zeros and which operand a tie takes included; NaN results need only be
// NaN), and the laws the rules promise, each under the value conditions it needs:
// - the hull contains both operands, and is the same either way round, when no stored
//   value is NaN;
// - an intersection lies within both operands, or is the scalar between them that the
//   crossing rule makes, when no stored value is NaN;
// - overlap is symmetric, and a non-empty interval overlaps itself, when every stored value
//   is finite and below 2^34 in magnitude (beyond, 1e-6 is lost in rounding);
// - containment is reflexive when no stored value is NaN, a finite interval is contained exactly
//   when both its ends are, and << mirrors >>; the order comparisons mirror each other;
// - negation is an involution, d - a is -a + d, the compound forms give the free forms.
// Operands are read so that they often sit exactly on, or one unit in the last place from,
// an edge 1e-6 away from another operand's bound.

#include <cstddef>
#include <cstdint>

#include <tavrel/interval.h>

#include "fuzz/fuzz_input.h"
#include "fuzz/geometry_input.h"

namespace {

using namespace tavrel_fuzz;

// The constructors, by the table of the kind-taking one and the ordering rule of the pair.
void check_constructors(GeometryInput& in)
{
    begin("constructors");
    const double a = in.number();
    const double b = in.raw().flag() ? in.near(a) : in.number();
    FUZZ_CHECK(same(MKInterval(), Iv{1.0, 0.0, MK_INTERVAL_FINITE}));
    FUZZ_CHECK(same(MKInterval(a), Iv{a, a, MK_INTERVAL_FINITE}));
    const Iv ordered = tavrel_test::interval_model::ordered(a, b);
    FUZZ_CHECK(same(MKInterval(a, b), ordered));

    const int k = in.raw().flag() ? MK_INTERVAL_AUTO : in.kind();
    const auto kind = static_cast<eMKIntervalType>(k);
    const bool ordering = k == MK_INTERVAL_AUTO || k == MK_INTERVAL_FINITE;
    FUZZ_CHECK(same(MKInterval(kind, a, b), ordering ? ordered : Iv{a, b, k}));
    FUZZ_CHECK(same(MKInterval(kind, &a, &b), ordering ? ordered : Iv{a, b, k}));
    const double* none = nullptr;
    if (k == MK_INTERVAL_AUTO) {
        FUZZ_CHECK(same(MKInterval(kind, &a, none), Iv{a, 0.0, MK_INTERVAL_FINITE_BELOW}));
        FUZZ_CHECK(same(MKInterval(kind, none, &b), Iv{1.0, b, MK_INTERVAL_FINITE_ABOVE}));
        FUZZ_CHECK(same(MKInterval(kind, none, none), Iv{1.0, 0.0, MK_INTERVAL_INFINITE}));
    } else {
        FUZZ_CHECK(same(MKInterval(kind, &a, none), Iv{a, a, k}));
        FUZZ_CHECK(same(MKInterval(kind, a, nullptr), Iv{a, a, k}));
        FUZZ_CHECK(same(MKInterval(kind, none, &b), Iv{b, b, k}));
        FUZZ_CHECK(same(MKInterval(kind, nullptr, b), Iv{b, b, k}));
        FUZZ_CHECK(same(MKInterval(kind, none, none), Iv{1.0, 0.0, k}));
    }
}

void check_predicates(const MKInterval& a, double t)
{
    begin("kind tests and measures");
    const int k = a.type();
    const bool empty = k == MK_INTERVAL_FINITE && a.low() > a.high();
    FUZZ_CHECK(a.finite() == (k == MK_INTERVAL_FINITE) && a.bounded() == a.finite());
    FUZZ_CHECK(a.finite_below() == (k == MK_INTERVAL_FINITE_BELOW));
    FUZZ_CHECK(a.finite_above() == (k == MK_INTERVAL_FINITE_ABOVE));
    FUZZ_CHECK(a.infinite() == (k == MK_INTERVAL_INFINITE));
    FUZZ_CHECK(a.bounded_below() == bounded_below(k));
    FUZZ_CHECK(a.bounded_above() == bounded_above(k));
    FUZZ_CHECK(a.unbounded() == (k != MK_INTERVAL_FINITE));
    // unbounded_below() and unbounded_above() are held to their table for the four named
    // kinds only; for other stored kinds (the kind-taking constructor keeps any) the table
    // and "not bounded below / above" part ways, and the library answers the latter.
    const bool named = k >= MK_INTERVAL_FINITE && k <= MK_INTERVAL_INFINITE;
    if (named) {
        FUZZ_CHECK(a.unbounded_below() ==
                   (k == MK_INTERVAL_FINITE_ABOVE || k == MK_INTERVAL_INFINITE));
        FUZZ_CHECK(a.unbounded_above() ==
                   (k == MK_INTERVAL_FINITE_BELOW || k == MK_INTERVAL_INFINITE));
    }
    FUZZ_CHECK(a.empty() == empty);
    FUZZ_CHECK(a.scalar() == (k == MK_INTERVAL_FINITE && a.low() == a.high()));
    const double length = k != MK_INTERVAL_FINITE ? -2.0 : empty ? -1.0 : a.high() - a.low();
    FUZZ_CHECK(same(a.length(), length));
    FUZZ_CHECK(same(a.mid_pt(), (a.high() + a.low()) * 0.5));
    FUZZ_CHECK(same(a.interpolate(t), (1 - t) * a.low() + t * a.high()));
    FUZZ_CHECK(same(a.start_pt(), a.low()) && same(a.end_pt(), a.high()));
}

using tavrel_test::interval_model::contains;
using tavrel_test::interval_model::hull;
using tavrel_test::interval_model::intersection;
using tavrel_test::interval_model::overlap;

void check_hull(const MKInterval& a, const MKInterval& b)
{
    begin("hull");
    const MKInterval r = a | b;
    FUZZ_CHECK(same(r, hull(iv(a), iv(b))));
    MKInterval c = a;
    FUZZ_CHECK(&(c |= b) == &c && same(c, r));
    if (!a.empty() && !b.empty() && plain(a) && plain(b)) {
        FUZZ_CHECK((r >> a) == 1 && (r >> b) == 1);
        const MKInterval flipped = b | a;
        FUZZ_CHECK(flipped.type() == r.type() && flipped.low() == r.low() &&
                   flipped.high() == r.high());
    }
}

void check_intersection(const MKInterval& a, const MKInterval& b)
{
    begin("intersection");
    bool met = false;
    const MKInterval r = a & b;
    FUZZ_CHECK(same(r, intersection(iv(a), iv(b), &met)));
    MKInterval c = a;
    FUZZ_CHECK(&(c &= b) == &c && same(c, r));
    if (!a.empty() && !b.empty() && plain(a) && plain(b)) {
        if (met) {
            // The scalar lies between the crossed bounds, the lower high and the higher low.
            const double lower_high = bounded_above(a.type()) &&
                                              (!bounded_above(b.type()) || b.high() > a.high())
                                          ? a.high()
                                          : b.high();
            const double higher_low = bounded_below(a.type()) &&
                                              (!bounded_below(b.type()) || a.low() > b.low())
                                          ? a.low()
                                          : b.low();
            FUZZ_CHECK(r.scalar() && lower_high <= r.low() && r.low() <= higher_low);
        } else if (!r.empty()) {
            FUZZ_CHECK((a >> r) == 1 && (b >> r) == 1);
        }
        // The same either way round, where bounds exist (an absent bound keeps a's value).
        const MKInterval flipped = b & a;
        FUZZ_CHECK(flipped.type() == r.type());
        FUZZ_CHECK(!r.bounded_below() || flipped.low() == r.low());
        FUZZ_CHECK(!r.bounded_above() || flipped.high() == r.high());
    }
}

void check_overlap(const MKInterval& a, const MKInterval& b)
{
    begin("overlap");
    const int o = a && b;
    FUZZ_CHECK(o == (overlap(iv(a), iv(b)) ? 1 : 0));
    if (plain(a, true, true) && plain(b, true, true)) {
        FUZZ_CHECK(o == (b && a));
        FUZZ_CHECK((a && a) == (a.empty() ? 0 : 1));
    }
}

void check_containment(const MKInterval& a, const MKInterval& b, double x)
{
    begin("containment");
    const int c = a >> b;
    FUZZ_CHECK(c == (contains(iv(a), iv(b)) ? 1 : 0));
    FUZZ_CHECK((a >> x) == (contains(iv(a), x) ? 1 : 0));
    if (plain(a))
        FUZZ_CHECK((a >> a) == 1);
    FUZZ_CHECK((b << a) == c && MKInterval::contains(&a, &b) == c && (a >> &b) == c &&
               (b << &a) == c);
    FUZZ_CHECK((x << a) == (a >> x) && MKInterval::contains(&a, x) == (a >> x));
    const MKInterval* none = nullptr;
    FUZZ_CHECK(MKInterval::contains(none, &b) == 1 && MKInterval::contains(&a, none) == 0);
    FUZZ_CHECK(MKInterval::contains(none, none) == 1 && MKInterval::contains(none, x) == 1);
    FUZZ_CHECK((none >> b) == 1 && (none << b) == 0 && (a >> none) == 0 && (a << none) == 1);
    if (b.finite() && !b.empty() && !a.empty() && plain(a) && plain(b)) {
        FUZZ_CHECK(c == ((a >> b.low()) && (a >> b.high())));
    }
    if (!std::isnan(x))
        FUZZ_CHECK((MKInterval(x) >> x) == 1);
}

void check_scalar_arithmetic(const MKInterval& a, double d)
{
    namespace model = tavrel_test::interval_model;
    begin("arithmetic with a scalar");
    const Iv e = iv(a);
    FUZZ_CHECK(same(a + d, model::shifted(e, d)) && same(d + a, a + d));
    FUZZ_CHECK(same(a - d, model::unshifted(e, d)));
    FUZZ_CHECK(same(d - a, model::from(d, e)));
    const MKInterval negated = -a;
    FUZZ_CHECK(same(negated, model::negated(e)));
    FUZZ_CHECK(same(-negated, a));
    if (!a.empty())
        FUZZ_CHECK(same(d - a, negated + d));
    FUZZ_CHECK(same(a * d, model::scaled(e, d)) && same(d * a, model::scaled(e, d)));
    FUZZ_CHECK(same(a / d, model::divided(e, d)));

    MKInterval c = a;
    FUZZ_CHECK(&(c += d) == &c && same(c, a + d));
    c = a;
    FUZZ_CHECK(&(c -= d) == &c && same(c, a - d));
    c = a;
    FUZZ_CHECK(&(c *= d) == &c && same(c, a * d));
    c = a;
    FUZZ_CHECK(&(c /= d) == &c && same(c, a / d));
}

void check_interval_arithmetic(const MKInterval& a, const MKInterval& b)
{
    namespace model = tavrel_test::interval_model;
    begin("arithmetic between intervals");
    const Iv sum = model::sum(iv(a), iv(b));
    const Iv difference = model::difference(iv(a), iv(b));
    FUZZ_CHECK(same(a + b, sum));
    FUZZ_CHECK(same(a - b, difference));
    MKInterval c = a;
    FUZZ_CHECK(&(c += b) == &c && same(c, sum));
    c = a;
    FUZZ_CHECK(&(c -= b) == &c && same(c, difference));
}

void check_order(const MKInterval& a, const MKInterval& b, double x)
{
    begin("order comparisons and equality");
    const bool below_a = a.bounded_below() != 0;
    const bool above_a = a.bounded_above() != 0;
    const bool below_b = b.bounded_below() != 0;
    FUZZ_CHECK((a < x) == (above_a && x > a.high()) && (x > a) == (a < x));
    FUZZ_CHECK((x < a) == (below_a && a.low() > x) && (a > x) == (x < a));
    FUZZ_CHECK((a <= x) == (above_a && x >= a.high()) && (x >= a) == (a <= x));
    FUZZ_CHECK((x <= a) == (below_a && a.low() >= x) && (a >= x) == (x <= a));
    FUZZ_CHECK((a < b) == (above_a && below_b && b.low() > a.high()) && (b > a) == (a < b));
    FUZZ_CHECK((a <= b) == (above_a && below_b && b.low() >= a.high()) && (b >= a) == (a <= b));
    FUZZ_CHECK((a == b) == (a.type() == b.type()) && (a != b) == (a.type() != b.type()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput raw(data, size);
    GeometryInput in(raw);
    while (!raw.done()) {
        const unsigned op = raw.byte();
        if (op % 8 == 0) {
            check_constructors(in);
            continue;
        }
        const MKInterval a = in.interval();
        // The second operand: any interval, or one whose bounds sit at the edges of a's.
        MKInterval b = in.interval();
        if (raw.flag()) {
            const double low = in.near(raw.flag() ? a.high() : a.low());
            const double high = raw.flag() ? in.near(a.high()) : in.number();
            b = make_interval(low, high < low && raw.flag() ? low : high, b.type());
        }
        const double x = raw.flag() ? in.near(raw.flag() ? a.high() : a.low()) : in.number();
        switch (op % 8) {
        case 1:
            check_predicates(a, x);
            break;
        case 2:
            check_hull(a, b);
            break;
        case 3:
            check_intersection(a, b);
            break;
        case 4:
            check_overlap(a, b);
            break;
        case 5:
            check_containment(a, b, x);
            break;
        case 6:
            check_scalar_arithmetic(a, x);
            check_interval_arithmetic(a, b);
            break;
        default:
            check_order(a, b, x);
            break;
        }
    }
    return 0;
}
