// Intervals with open bounds.
//
// Implementation notes. Operations that combine bounds first decide whether the result is
// bounded below and whether it is bounded above, then compose the kind from those two
// facts (compose_kind). The predicates look at the kind before any stored value, and a
// missing bound's stored value is carried along untouched. The one tolerance, 1e-6, is the
// constant below and nothing else; no global is read. Every operation is a handful of
// comparisons with at most two arithmetic steps per bound.

#include <tavrel/interval.h>

namespace {

// Widening of intersection, overlap and containment: fixed, private to intervals.
constexpr double k_interval_tol = 1e-6;

eMKIntervalType compose_kind(bool bounded_below, bool bounded_above)
{
    if (bounded_below)
        return bounded_above ? MK_INTERVAL_FINITE : MK_INTERVAL_FINITE_BELOW;
    return bounded_above ? MK_INTERVAL_FINITE_ABOVE : MK_INTERVAL_INFINITE;
}

// The kind tests every operation starts with. Kept here, inline, rather than calling the
// exported predicates: those calls would go through the symbol table of the library.
bool has_low(eMKIntervalType kind)
{
    // MK_INTERVAL_AUTO is in neither this list nor the one in has_high, so an interval of that
    // kind would count as unbounded at both ends.
    return kind == MK_INTERVAL_FINITE || kind == MK_INTERVAL_FINITE_BELOW;
}

bool has_high(eMKIntervalType kind)
{
    return kind == MK_INTERVAL_FINITE || kind == MK_INTERVAL_FINITE_ABOVE;
}

bool has_low(const MKInterval& a) { return has_low(a.type()); }
bool has_high(const MKInterval& a) { return has_high(a.type()); }
// Only the finite kind can be empty. The stored values of other kinds may cross, as the 1.0 and
// 0.0 used for missing bounds do, without meaning anything.
bool is_empty(const MKInterval& a) { return a.type() == MK_INTERVAL_FINITE && a.low() > a.high(); }

// The kind of the mirrored interval: the one-sided kinds exchange, the others stay.
eMKIntervalType mirrored_kind(eMKIntervalType kind)
{
    if (kind == MK_INTERVAL_FINITE_BELOW)
        return MK_INTERVAL_FINITE_ABOVE;
    if (kind == MK_INTERVAL_FINITE_ABOVE)
        return MK_INTERVAL_FINITE_BELOW;
    return kind;
}

}  // namespace

// Sorts the ends, so 5 and 2 give [2, 5] and crossed numbers never make an empty interval here. If
// either number is NaN the comparison fails and the two are stored exchanged.
MKInterval::MKInterval(double a, double b)
    : m_low(b >= a ? a : b), m_high(b >= a ? b : a), m_kind(MK_INTERVAL_FINITE)
{
}

// The pointers say which bounds are supplied. They are read during construction and not kept.
MKInterval::MKInterval(eMKIntervalType kind, const double* low, const double* high)
    : MKInterval()
{
    if (low && high) {
        // With both values present, AUTO means finite and the ends are sorted. A one-sided or
        // infinite kind passes both values on unsorted, along with the kind.
        if (kind == MK_INTERVAL_AUTO || kind == MK_INTERVAL_FINITE)
            *this = MKInterval(*low, *high);
        else
            *this = MKInterval(*low, *high, kind);
        return;
    }
    // AUTO takes its kind from the pointer supplied: a low of 3 alone gives an interval bounded
    // below at 3. The missing end gets a filler, 1.0 for a low and 0.0 for a high.
    if (kind == MK_INTERVAL_AUTO) {
        if (low)
            *this = MKInterval(*low, 0.0, MK_INTERVAL_FINITE_BELOW);
        else if (high)
            *this = MKInterval(1.0, *high, MK_INTERVAL_FINITE_ABOVE);
        else
            *this = MKInterval(1.0, 0.0, MK_INTERVAL_INFINITE);
        return;
    }
    // An explicit kind is kept even if the one value given is for the other end, because that
    // value fills both places. FINITE with only a low of 3 is therefore the single point [3, 3];
    // with no value, the ends passed are 1.0 and 0.0, which cross.
    if (low)
        *this = MKInterval(*low, *low, kind);
    else if (high)
        *this = MKInterval(*high, *high, kind);
    else
        *this = MKInterval(1.0, 0.0, kind);
}

// Both pointers are non-null here, so the first branch of the pointer constructor handles it and
// AUTO always becomes finite.
MKInterval::MKInterval(eMKIntervalType kind, const double& low, const double& high)
    : MKInterval(kind, &low, &high)
{
}

int MKInterval::finite() const { return m_kind == MK_INTERVAL_FINITE; }
int MKInterval::bounded() const { return m_kind == MK_INTERVAL_FINITE; }
int MKInterval::finite_below() const { return m_kind == MK_INTERVAL_FINITE_BELOW; }
int MKInterval::finite_above() const { return m_kind == MK_INTERVAL_FINITE_ABOVE; }
int MKInterval::infinite() const { return m_kind == MK_INTERVAL_INFINITE; }
int MKInterval::bounded_below() const { return has_low(m_kind); }
int MKInterval::bounded_above() const { return has_high(m_kind); }
// True when at least one bound is missing, whereas infinite() needs the kind with neither.
int MKInterval::unbounded() const { return m_kind != MK_INTERVAL_FINITE; }
int MKInterval::unbounded_below() const { return !has_low(m_kind); }
int MKInterval::unbounded_above() const { return !has_high(m_kind); }
int MKInterval::empty() const { return is_empty(*this); }
// The comparison is exact; the 1e-6 tolerance plays no part.
int MKInterval::scalar() const { return m_kind == MK_INTERVAL_FINITE && m_low == m_high; }

// Negative results are codes, not lengths: -2 for an unbounded interval, -1 for an empty one. The
// kind must be tested first, since a missing bound's stored value would give a meaningless
// difference.
double MKInterval::length() const
{
    if (m_kind != MK_INTERVAL_FINITE)
        return -2.0;
    if (m_low > m_high)
        return -1.0;
    return m_high - m_low;
}

// The kind is not consulted, so the result is a true middle only when both bounds exist.
double MKInterval::mid_pt() const { return (m_high + m_low) * 0.5; }

// t = 0 gives the low and t = 1 the high; [10, 20] at 0.25 gives 7.5 + 5 = 12.5. Values of t
// outside [0, 1] are not clamped and extrapolate.
double MKInterval::interpolate(double t) const { return (1.0 - t) * m_low + t * m_high; }

MKInterval& MKInterval::operator+=(double d)
{
    m_low += d;
    m_high += d;
    return *this;
}

MKInterval& MKInterval::operator-=(double d)
{
    m_low -= d;
    m_high -= d;
    return *this;
}

MKInterval& MKInterval::operator*=(double s)
{
    // Without this exit a factor of zero would turn crossed ends into [0, 0], a valid point.
    if (is_empty(*this))
        return *this;
    if (s >= 0.0) {
        m_low *= s;
        m_high *= s;
    } else {  // negative or NaN: the ends exchange
        // The new low is held in a local because m_low is still needed for the new high. [1, 2]
        // times -3 gives low -6 and high -3, and an interval bounded only below becomes one
        // bounded only above.
        const double low = m_high * s;
        m_high = m_low * s;
        m_low = low;
        m_kind = mirrored_kind(m_kind);
    }
    return *this;
}

MKInterval& MKInterval::operator/=(double s)
{
    // Must come before the zero test, or an empty interval divided by zero would become infinite.
    if (is_empty(*this))
        return *this;
    // Only the kind changes; the stored values stay as they were. Negative zero takes this branch
    // too.
    if (s == 0.0) {
        m_kind = MK_INTERVAL_INFINITE;
    } else if (s > 0.0) {
        m_low /= s;
        m_high /= s;
    } else {  // negative or NaN: the ends exchange
        const double low = m_high / s;
        m_high = m_low / s;
        m_low = low;
        m_kind = mirrored_kind(m_kind);
    }
    return *this;
}

// Adds lows to lows and highs to highs: [1, 2] + [10, 20] = [11, 22]. An empty operand makes the
// result empty, and an end is bounded only if both operands are bounded there.
MKInterval& MKInterval::operator+=(const MKInterval& b)
{
    if (is_empty(*this))
        return *this;
    if (is_empty(b))
        return *this = b;
    const eMKIntervalType kind = compose_kind(has_low(m_kind) && has_low(b),
                                              has_high(m_kind) && has_high(b));
    *this = MKInterval(m_low + b.m_low, m_high + b.m_high, kind);
    return *this;
}

MKInterval& MKInterval::operator-=(const MKInterval& b)
{
    if (is_empty(*this))
        return *this;
    if (is_empty(b))
        return *this = b;
    // The smallest difference is this low minus b's high, so opposite ends pair up in both the
    // kind and the values: [1, 2] - [10, 20] = [-19, -8].
    const eMKIntervalType kind = compose_kind(has_low(m_kind) && has_high(b),
                                              has_high(m_kind) && has_low(b));
    *this = MKInterval(m_low - b.m_high, m_high - b.m_low, kind);
    return *this;
}

// The result is the hull, so a gap between the operands is filled: [0, 1] | [5, 6] = [0, 6]. An
// empty operand adds nothing.
MKInterval& MKInterval::operator|=(const MKInterval& b)
{
    if (is_empty(*this))
        return *this = b;
    if (is_empty(b))
        return *this;
    // An end missing in either operand is missing in the result, so it does no harm that the
    // minimum and maximum below also read the stored value of a missing bound.
    const eMKIntervalType kind = compose_kind(has_low(m_kind) && has_low(b),
                                              has_high(m_kind) && has_high(b));
    *this = MKInterval(m_low > b.m_low ? b.m_low : m_low, b.m_high > m_high ? b.m_high : m_high,
                       kind);
    return *this;
}

MKInterval& MKInterval::operator&=(const MKInterval& b)
{
    if (is_empty(*this))
        return *this;
    if (is_empty(b))
        return *this = b;
    double low = m_low;
    double high = m_high;
    // b's bound is taken when this interval has none or when b's is tighter. Without the kind
    // test, a leftover 1.0 stored for a missing low would beat a real low of 0.
    if (has_low(b) && (!has_low(m_kind) || b.m_low > m_low))
        low = b.m_low;
    if (has_high(b) && (!has_high(m_kind) || m_high > b.m_high))
        high = b.m_high;
    // Unlike the union, one operand with a bound is enough to bound the result at that end.
    const eMKIntervalType kind = compose_kind(has_low(m_kind) || has_low(b),
                                              has_high(m_kind) || has_high(b));
    // Only a finite result can cross. [0, 10] & [10.0000004, 20] has low 10.0000004 and high 10,
    // so it becomes the single point 10.0000002; a gap above 1e-6 gives a default-constructed
    // interval.
    if (kind == MK_INTERVAL_FINITE && low > high) {
        // Bounds that cross by no more than the tolerance meet at their midpoint.
        if (low - high <= k_interval_tol)
            low = high = (high + low) * 0.5;
        else
            return *this = MKInterval();
    }
    *this = MKInterval(low, high, kind);
    return *this;
}

int MKInterval::operator>>(const MKInterval& b) const
{
    // The order matters when both are empty: an empty b is contained in everything, so this test
    // precedes the one on this interval.
    if (is_empty(b))
        return 1;
    if (is_empty(*this))
        return 0;
    // Written as conditions that must hold, so that a NaN bound fails them.
    if (has_low(m_kind) && !(has_low(b) && b.m_low >= m_low - k_interval_tol))
        return 0;
    // An end this interval lacks demands nothing of b; an end it has requires b to be bounded
    // there too. [0, 10] contains [0, 10.0000005] but no interval unbounded above.
    if (has_high(m_kind) && !(has_high(b) && m_high + k_interval_tol >= b.m_high))
        return 0;
    return 1;
}

int MKInterval::operator>>(const MKInterval* b) const { return b ? *this >> *b : 0; }

// A NaN x fails every bound test, so it is accepted only where there is no bound to test.
int MKInterval::operator>>(double x) const
{
    if (is_empty(*this))
        return 0;
    if (m_kind == MK_INTERVAL_INFINITE)
        return 1;
    if (has_low(m_kind) && !(x >= m_low - k_interval_tol))
        return 0;
    if (has_high(m_kind))
        return m_high + k_interval_tol >= x;
    return 1;
}

int MKInterval::operator<<(const MKInterval& b) const { return b >> *this; }

int MKInterval::operator<<(const MKInterval* b) const { return b ? *b >> *this : 1; }

int MKInterval::contains(const MKInterval* a, double x) { return a ? *a >> x : 1; }

int MKInterval::contains(const MKInterval* a, const MKInterval* b) { return a ? *a >> b : 1; }

MKInterval operator+(const MKInterval& a, double d) { return MKInterval(a) += d; }
MKInterval operator+(double d, const MKInterval& a) { return MKInterval(a) += d; }
MKInterval operator-(const MKInterval& a, double d) { return MKInterval(a) -= d; }

// The ends trade places: 10 - [2, 5] = [5, 8]. An interval bounded only below gives one bounded
// only above.
MKInterval operator-(double d, const MKInterval& a)
{
    return MKInterval(d - a.m_high, d - a.m_low, mirrored_kind(a.m_kind));
}

MKInterval operator-(const MKInterval& a)
{
    if (is_empty(a))
        return a;
    return MKInterval(-a.m_high, -a.m_low, mirrored_kind(a.m_kind));
}

MKInterval operator*(const MKInterval& a, double s) { return MKInterval(a) *= s; }
MKInterval operator*(double s, const MKInterval& a) { return MKInterval(a) *= s; }
MKInterval operator/(const MKInterval& a, double s) { return MKInterval(a) /= s; }

MKInterval operator+(const MKInterval& a, const MKInterval& b) { return MKInterval(a) += b; }
MKInterval operator-(const MKInterval& a, const MKInterval& b) { return MKInterval(a) -= b; }
MKInterval operator|(const MKInterval& a, const MKInterval& b) { return MKInterval(a) |= b; }
MKInterval operator&(const MKInterval& a, const MKInterval& b) { return MKInterval(a) &= b; }

int operator&&(const MKInterval& a, const MKInterval& b)
{
    if (is_empty(a) || is_empty(b))
        return 0;
    // Both reach down without limit, so they share values whatever their highs are.
    if (!has_low(a) && !has_low(b))
        return 1;
    // `first` starts lower: an unbounded-below operand, else the lower low (b on a tie).
    const bool a_first = !has_low(a) || (has_low(b) && b.low() > a.low());
    // At most one operand lacks a low by now, and that one is chosen as first, so second.low() is
    // always a real bound.
    const MKInterval& first = a_first ? a : b;
    const MKInterval& second = a_first ? b : a;
    if (!has_high(first))
        return 1;
    // Touching intervals overlap, and so do those with a gap smaller than 1e-6: [0, 1] and
    // [1.0000005, 2] pass. The comparison is strict, unlike the ones in containment.
    return first.high() + k_interval_tol > second.low();
}

int operator>>(const MKInterval* a, const MKInterval& b) { return a ? *a >> b : 1; }
int operator<<(const MKInterval* a, const MKInterval& b) { return a ? b >> *a : 0; }
int operator<<(double x, const MKInterval& a) { return a >> x; }

int operator==(const MKInterval& a, const MKInterval& b) { return a.type() == b.type(); }
int operator!=(const MKInterval& a, const MKInterval& b) { return a.type() != b.type(); }

// The ordering operators hold only if the whole interval lies on that side, judged by the bound
// facing the other operand, with no tolerance. If that bound is missing the answer is 0.
// Overlapping intervals such as [0, 5] and [3, 8] are neither < nor >=, so one cannot be replaced
// by negating the other.
int operator<(const MKInterval& a, double x) { return has_high(a) && x > a.high(); }
int operator<(double x, const MKInterval& a) { return has_low(a) && a.low() > x; }
int operator<(const MKInterval& a, const MKInterval& b)
{
    return has_high(a) && has_low(b) && b.low() > a.high();
}
int operator>(const MKInterval& a, double x) { return has_low(a) && a.low() > x; }
int operator>(double x, const MKInterval& a) { return has_high(a) && x > a.high(); }
int operator>(const MKInterval& a, const MKInterval& b)
{
    return has_low(a) && has_high(b) && a.low() > b.high();
}
// The forms with equality also accept contact at the end: [0, 5] <= 5 holds while [0, 5] < 5 does
// not.
int operator<=(const MKInterval& a, double x) { return has_high(a) && x >= a.high(); }
int operator<=(double x, const MKInterval& a) { return has_low(a) && a.low() >= x; }
int operator<=(const MKInterval& a, const MKInterval& b)
{
    return has_high(a) && has_low(b) && b.low() >= a.high();
}
int operator>=(const MKInterval& a, double x) { return has_low(a) && a.low() >= x; }
int operator>=(double x, const MKInterval& a) { return has_high(a) && x >= a.high(); }
int operator>=(const MKInterval& a, const MKInterval& b)
{
    return has_low(a) && has_high(b) && a.low() >= b.high();
}
