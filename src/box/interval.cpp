// Intervals with open bounds.
//
// Implementation notes. The rules themselves are the inline functions of interval_ops.h,
// shared with the box code; the members here read the stored fields, apply a rule and
// write the result back. Operations that combine bounds first decide whether the result is
// bounded below and whether it is bounded above, then compose the kind from those two
// facts. The predicates look at the kind before any stored value, and a missing bound's
// stored value is carried along untouched. The one tolerance is MK_INTERVAL_TOLERANCE; no
// global is read. Every operation is a handful of comparisons with at most two arithmetic
// steps per bound.

#include <tavrel/interval.h>

#include "box/interval_ops.h"
#include "box/range_store_ops.h"

using tavrel::detail::has_high;
using tavrel::detail::has_low;
using tavrel::detail::load;
using tavrel::detail::make_interval;
using tavrel::detail::store;

// Delegating to the default constructor gives a complete object for store() to write over. The
// arguments may come in either order: (5, 2) gives [2, 5], so this constructor cannot make an
// empty interval. With a NaN argument the test b >= a fails, and the two values are stored
// exchanged.
MKInterval::MKInterval(double a, double b) : MKInterval()
{
    store(*this, tavrel::detail::ordered(a, b));
}

// A null pointer means that the bound is not given. The kind is either taken as asked or, for
// MK_INTERVAL_AUTO, worked out from which of the pointers are set.
MKInterval::MKInterval(eMKIntervalType kind, const double* low, const double* high) : MKInterval()
{
    if (low && high) {
        // These two kinds go through the ordering constructor, so crossed values are exchanged
        // rather than read as empty. Any other kind is passed on with its values in the order
        // given.
        if (kind == MK_INTERVAL_AUTO || kind == MK_INTERVAL_FINITE)
            *this = MKInterval(*low, *high);
        else
            *this = MKInterval(*low, *high, kind);
        return;
    }
    // With AUTO and at most one pointer set, the missing end gets a filler, 1.0 for low or 0.0 for
    // high, and the kind marks it as absent.
    if (kind == MK_INTERVAL_AUTO) {
        if (low)
            *this = MKInterval(*low, 0.0, MK_INTERVAL_FINITE_BELOW);
        else if (high)
            *this = MKInterval(1.0, *high, MK_INTERVAL_FINITE_ABOVE);
        else
            *this = MKInterval(1.0, 0.0, MK_INTERVAL_INFINITE);
        return;
    }
    // An explicit kind wins over the pointers. The single value is passed for both ends, so
    // whichever bound the kind reads gets it: FINITE_ABOVE with only low = 3 passes 3 as the high
    // bound too. With neither pointer, FINITE gets the values of canonical_empty.
    if (low)
        *this = MKInterval(*low, *low, kind);
    else if (high)
        *this = MKInterval(*high, *high, kind);
    else
        *this = MKInterval(1.0, 0.0, kind);
}

// Both addresses are non-null here, so the two-bound branch is the one that runs, and AUTO means
// finite.
MKInterval::MKInterval(eMKIntervalType kind, const double& low, const double& high)
    : MKInterval(kind, &low, &high)
{}

// This looks at the kind alone, so an empty interval, which is stored as finite with low > high,
// also answers 1.
int MKInterval::finite() const { return m_kind == MK_INTERVAL_FINITE; }
int MKInterval::bounded() const { return m_kind == MK_INTERVAL_FINITE; }
int MKInterval::finite_below() const { return m_kind == MK_INTERVAL_FINITE_BELOW; }
int MKInterval::finite_above() const { return m_kind == MK_INTERVAL_FINITE_ABOVE; }
int MKInterval::infinite() const { return m_kind == MK_INTERVAL_INFINITE; }
// Unlike finite_below(), which wants the one-sided kind exactly, this also holds for a finite
// interval.
int MKInterval::bounded_below() const { return has_low(m_kind); }
int MKInterval::bounded_above() const { return has_high(m_kind); }
int MKInterval::unbounded() const { return m_kind != MK_INTERVAL_FINITE; }
int MKInterval::unbounded_below() const { return !has_low(m_kind); }
int MKInterval::unbounded_above() const { return !has_high(m_kind); }
// Only the finite kind can be empty. Crossed stored values in a one-sided interval mean nothing,
// since one of them is not a bound.
int MKInterval::empty() const { return tavrel::detail::is_empty(load(*this)); }
// The bounds are compared exactly, without the tolerance that containment and overlap use.
int MKInterval::scalar() const { return m_kind == MK_INTERVAL_FINITE && m_low == m_high; }

// Negative results are codes, to be tested before the value is used as a length: -2 for a missing
// bound, -1 for empty. A single point such as [3, 3] gives 0.
double MKInterval::length() const
{
    // The kind has to be tested first, because the stored value of a missing bound could otherwise
    // pass for a crossing or a length.
    if (m_kind != MK_INTERVAL_FINITE)
        return -2.0;
    if (m_low > m_high)
        return -1.0;
    return m_high - m_low;
}

// The kind is not consulted, so the result is a midpoint only for a finite, non-empty interval;
// the stored pair 1, 0 of canonical_empty gives 0.5.
double MKInterval::mid_pt() const { return tavrel::detail::mid_pt(load(*this)); }

// For [2, 6] and t = 0.25 this is 0.75 * 2 + 0.25 * 6 = 3. A t outside 0 to 1 extrapolates, and
// stored values are used whatever the kind.
double MKInterval::interpolate(double t) const { return (1.0 - t) * m_low + t * m_high; }

MKInterval& MKInterval::operator+=(double d)
{
    store(*this, tavrel::detail::shifted_up(load(*this), d));
    return *this;
}

MKInterval& MKInterval::operator-=(double d)
{
    store(*this, tavrel::detail::shifted_down(load(*this), d));
    return *this;
}

// A negative factor exchanges the ends and mirrors a one-sided kind: [2, 5] times -2 becomes [-10,
// -4]. An empty interval is returned as it is.
MKInterval& MKInterval::operator*=(double s)
{
    store(*this, tavrel::detail::scaled(load(*this), s));
    return *this;
}

// Division by zero divides nothing: the kind becomes infinite and the stored values stay.
// Emptiness is tested before that, so an empty interval remains empty even then.
MKInterval& MKInterval::operator/=(double s)
{
    store(*this, tavrel::detail::divided(load(*this), s));
    return *this;
}

// Both operands are loaded before anything is stored, so x += x works on the old values. An empty
// operand makes the result empty, and an end stays bounded only if it is bounded in both.
MKInterval& MKInterval::operator+=(const MKInterval& b)
{
    store(*this, tavrel::detail::sum(load(*this), load(b)));
    return *this;
}

// Each end is taken against the opposite end of b, so x -= x does not give zero: [1, 3] becomes
// [-2, 2].
MKInterval& MKInterval::operator-=(const MKInterval& b)
{
    store(*this, tavrel::detail::difference(load(*this), load(b)));
    return *this;
}

// An empty operand contributes nothing, which makes an empty interval the starting value for
// accumulating a hull. A bound missing from either non-empty operand is missing from the result.
MKInterval& MKInterval::operator|=(const MKInterval& b)
{
    store(*this, tavrel::detail::hull(load(*this), load(b)));
    return *this;
}

// One operand's bound is enough to bound the result. Finite results that cross by at most the
// tolerance collapse to the midpoint; a wider gap, as between [0, 1] and [3, 4], gives
// canonical_empty.
MKInterval& MKInterval::operator&=(const MKInterval& b)
{
    store(*this, tavrel::detail::intersection(load(*this), load(b)));
    return *this;
}

// An empty b is tested first and lies in everything, even in another empty interval. Otherwise
// each bound of this interval needs a matching bound in b, within the tolerance.
int MKInterval::operator>>(const MKInterval& b) const
{
    return tavrel::detail::contains(load(*this), load(b));
}

// A null argument acts as unbounded space, so it is never contained, not even by an infinite
// interval, while operator<< below finds everything inside it.
int MKInterval::operator>>(const MKInterval* b) const { return b ? *this >> *b : 0; }

int MKInterval::operator>>(double x) const { return tavrel::detail::contains(load(*this), x); }

int MKInterval::operator<<(const MKInterval& b) const { return b >> *this; }

int MKInterval::operator<<(const MKInterval* b) const { return b ? *b >> *this : 1; }

int MKInterval::contains(const MKInterval* a, double x) { return a ? *a >> x : 1; }

// The null test on a comes first, so two null pointers give 1. A null b with a real a reaches the
// pointer overload and gives 0.
int MKInterval::contains(const MKInterval* a, const MKInterval* b) { return a ? *a >> b : 1; }

MKInterval operator+(const MKInterval& a, double d)
{
    return make_interval(tavrel::detail::shifted_up(load(a), d));
}

MKInterval operator+(double d, const MKInterval& a)
{
    return make_interval(tavrel::detail::shifted_up(load(a), d));
}

MKInterval operator-(const MKInterval& a, double d)
{
    return make_interval(tavrel::detail::shifted_down(load(a), d));
}

// The ends exchange: 10 - [2, 5] is [5, 8], and a one-sided kind is mirrored.
MKInterval operator-(double d, const MKInterval& a)
{
    return make_interval(tavrel::detail::subtracted_from(d, load(a)));
}

MKInterval operator-(const MKInterval& a)
{
    return make_interval(tavrel::detail::negated(load(a)));
}

MKInterval operator*(const MKInterval& a, double s)
{
    return make_interval(tavrel::detail::scaled(load(a), s));
}

MKInterval operator*(double s, const MKInterval& a)
{
    return make_interval(tavrel::detail::scaled(load(a), s));
}

MKInterval operator/(const MKInterval& a, double s)
{
    return make_interval(tavrel::detail::divided(load(a), s));
}

MKInterval operator+(const MKInterval& a, const MKInterval& b)
{
    return make_interval(tavrel::detail::sum(load(a), load(b)));
}

MKInterval operator-(const MKInterval& a, const MKInterval& b)
{
    return make_interval(tavrel::detail::difference(load(a), load(b)));
}

MKInterval operator|(const MKInterval& a, const MKInterval& b)
{
    return make_interval(tavrel::detail::hull(load(a), load(b)));
}

MKInterval operator&(const MKInterval& a, const MKInterval& b)
{
    return make_interval(tavrel::detail::intersection(load(a), load(b)));
}

// Ranges that merely touch overlap, as do those whose gap is below the tolerance; an empty one
// overlaps nothing. Being an overloaded operator, it evaluates both operands, without
// short-circuiting.
int operator&&(const MKInterval& a, const MKInterval& b)
{
    return tavrel::detail::overlap(load(a), load(b));
}

int operator>>(const MKInterval* a, const MKInterval& b) { return a ? *a >> b : 1; }
int operator<<(const MKInterval* a, const MKInterval& b) { return a ? b >> *a : 0; }
int operator<<(double x, const MKInterval& a) { return a >> x; }

int operator==(const MKInterval& a, const MKInterval& b) { return a.type() == b.type(); }
int operator!=(const MKInterval& a, const MKInterval& b) { return a.type() != b.type(); }

// The order comparisons use the stored bounds exactly, with no tolerance and no test for
// emptiness. A missing bound on the side being compared makes the answer 0.
int operator<(const MKInterval& a, double x) { return has_high(a.type()) && x > a.high(); }
int operator<(double x, const MKInterval& a) { return has_low(a.type()) && a.low() > x; }
// True only when all of a lies before b. For [0, 2] and [1, 3] both < and > give 0, so one cannot
// be replaced by negating the other.
int operator<(const MKInterval& a, const MKInterval& b)
{
    return has_high(a.type()) && has_low(b.type()) && b.low() > a.high();
}
int operator>(const MKInterval& a, double x) { return has_low(a.type()) && a.low() > x; }
int operator>(double x, const MKInterval& a) { return has_high(a.type()) && x > a.high(); }
int operator>(const MKInterval& a, const MKInterval& b)
{
    return has_low(a.type()) && has_high(b.type()) && a.low() > b.high();
}
int operator<=(const MKInterval& a, double x) { return has_high(a.type()) && x >= a.high(); }
int operator<=(double x, const MKInterval& a) { return has_low(a.type()) && a.low() >= x; }
// This allows the ends to touch, as [0, 1] and [1, 2] do, but it is not "less or equal" in the
// usual sense: [0, 1] <= [0, 1] gives 0.
int operator<=(const MKInterval& a, const MKInterval& b)
{
    return has_high(a.type()) && has_low(b.type()) && b.low() >= a.high();
}
int operator>=(const MKInterval& a, double x) { return has_low(a.type()) && a.low() >= x; }
int operator>=(double x, const MKInterval& a) { return has_high(a.type()) && x >= a.high(); }
int operator>=(const MKInterval& a, const MKInterval& b)
{
    return has_low(a.type()) && has_high(b.type()) && a.low() >= b.high();
}
