#ifndef TAVREL_INTERVAL_H
#define TAVREL_INTERVAL_H

/// @file
/// Closed intervals [low, high] of doubles whose ends may be open to infinity.
///
/// An MKInterval stores low, high and a kind that says which bounds exist. The stored
/// value of a missing bound means nothing to the predicates and set operations, which read
/// the kind first, but low(), high(), mid_pt(), interpolate(), the hull's minimum and
/// maximum and the corners of boxes read it as it is. Only a finite interval can be empty:
/// one with low > high. The canonical empty interval is [1.0, 0.0] of kind
/// MK_INTERVAL_FINITE; the default constructor and an intersection that finds nothing give
/// exactly that, but any finite interval with low > high counts as empty.
///
/// Intersection, overlap and containment use the fixed tolerance MK_INTERVAL_TOLERANCE;
/// nothing here reads MK_RESABS or MK_RESNOR. An absent interval (a null pointer)
/// means the whole line, and is accepted only by the containment tests; the kind-taking
/// constructor accepts absent bounds. Nothing allocates, fails or reports an error.

#include <tavrel/export.h>  // first: the export macro and the check for C++17

#include <cstddef>

#include <tavrel/detail/arithmetic_operand.h>

/// The tolerance of interval and box intersection, overlap and containment, 1e-6. It is
/// fixed, independent of MK_RESABS: intervals also bound (u, v) parameter ranges, where a
/// length tolerance of model space means nothing, and an overlap or containment answer must
/// not change when a caller loosens MK_RESABS for its point tests.
constexpr double MK_INTERVAL_TOLERANCE = 1e-6;

/// Which bounds an interval has. A 32-bit enumeration.
enum eMKIntervalType : int {
    /// Only as the first argument of the kind-taking constructor: deduce the kind from the
    /// bounds given. No interval stores it.
    MK_INTERVAL_AUTO = 0,
    MK_INTERVAL_FINITE = 1,        ///< [low, high]
    MK_INTERVAL_FINITE_BELOW = 2,  ///< [low, +infinity)
    MK_INTERVAL_FINITE_ABOVE = 3,  ///< (-infinity, high]
    MK_INTERVAL_INFINITE = 4,      ///< the whole line
};

/// An interval of the line. Trivially copyable; no operation allocates.
///
/// Watch out: operator== and operator!= compare the kinds only, never the bounds, so
/// [0, 1] == [5, 6]. The order comparisons use no tolerance and are 1 only when the bounds
/// they name exist. The shifts and the scalar arithmetic move the stored values whatever
/// the kind; an unbounded side stays unbounded through a product with 0.0.
class TAVREL_EXPORT MKInterval {
public:
    /// The canonical empty interval [1.0, 0.0], kind MK_INTERVAL_FINITE.
    constexpr MKInterval() : m_low(1.0), m_high(0.0), m_kind(MK_INTERVAL_FINITE) {}
    /// The scalar interval [v, v].
    constexpr MKInterval(double v) : m_low(v), m_high(v), m_kind(MK_INTERVAL_FINITE) {}
    /// [a, b] when b >= a, otherwise [b, a] (so a NaN operand also exchanges them).
    MKInterval(double a, double b);

    /// The kind-taking constructor; a null pointer is an absent bound.
    ///
    /// - kind MK_INTERVAL_AUTO deduces the kind: both bounds give a finite interval ordered
    ///   as by MKInterval(a, b); low only gives [low, +inf) storing high 0.0; high only
    ///   gives (-inf, high] storing low 1.0; neither gives the whole line [1.0, 0.0].
    /// - kind MK_INTERVAL_FINITE with both bounds orders them the same way.
    /// - Any other case stores the kind as given: both bounds unchanged and unordered, one
    ///   bound only as low and high alike, neither as [1.0, 0.0].
    ///
    /// So MK_INTERVAL_INFINITE with no bounds is the whole-line value boxes answer for an
    /// absent box, and MK_INTERVAL_FINITE with no bounds is the canonical empty interval.
    MKInterval(eMKIntervalType kind, const double* low, const double* high);
    /// Both bounds present. Integer (or other non-double) bounds are converted to double first
    /// (by a template not listed in the reference), so that a literal 0 is not ambiguous with
    /// the pointer and nullptr forms.
    MKInterval(eMKIntervalType kind, const double& low, const double& high);
    /// One present bound beside an absent one, so that MKInterval(kind, 0, nullptr) means
    /// low 0 rather than a literal 0 read as a null pointer.
    ///@{
    MKInterval(eMKIntervalType kind, double low, std::nullptr_t)
        : MKInterval(kind, &low, static_cast<const double*>(nullptr))
    {}
    MKInterval(eMKIntervalType kind, std::nullptr_t, double high)
        : MKInterval(kind, static_cast<const double*>(nullptr), &high)
    {}
    ///@}
    /// @cond
    // Both bounds present, at least one of them an integer (or other non-double): a
    // literal 0 would otherwise be ambiguous with the pointer and nullptr forms.
    template <class L, class H, tavrel::detail::if_other_arithmetic_pair<L, H> = 0>
    MKInterval(eMKIntervalType kind, L low, H high)
        : MKInterval(kind, static_cast<double>(low), static_cast<double>(high))
    {}
    /// @endcond

    /// Copy construction and assignment, member by member.
    ///@{
    MKInterval(const MKInterval&) = default;
    MKInterval& operator=(const MKInterval&) = default;
    ///@}

    /// The stored kind and bounds; a missing bound reads as the value stored for it.
    ///
    /// start_pt() and end_pt() are low() and high() under other names.
    ///@{
    eMKIntervalType type() const { return m_kind; }
    double low() const { return m_low; }
    double start_pt() const { return m_low; }
    double high() const { return m_high; }
    double end_pt() const { return m_high; }
    ///@}
    /// Overwrite one stored bound; the kind and the other bound stay, nothing is reordered.
    ///@{
    void set_low(double v) { m_low = v; }
    void set_high(double v) { m_high = v; }
    ///@}

    /// @name Kind tests
    /// finite() and bounded() are the same test.
    ///@{

    /// Kind test, 1 or 0.
    int finite() const;
    int bounded() const;
    int finite_below() const;
    int finite_above() const;
    int infinite() const;
    int bounded_below() const;    ///< finite or finite below
    int bounded_above() const;    ///< finite or finite above
    int unbounded() const;        ///< any kind but finite
    int unbounded_below() const;  ///< finite above or infinite
    int unbounded_above() const;  ///< finite below or infinite
    ///@}
    /// Finite and low > high (strictly).
    int empty() const;
    /// Finite and low == high (exactly).
    int scalar() const;

    /// high - low; -1.0 for an empty interval and -2.0 for any kind but finite.
    double length() const;
    /// (high + low) * 0.5 of the stored values, whatever the kind.
    double mid_pt() const;
    /// (1 - t) * low + t * high of the stored values; t is not clamped.
    double interpolate(double t) const;

    /// The shifts move both stored values and keep the kind.
    ///@{
    MKInterval& operator+=(double d);
    MKInterval& operator-=(double d);
    ///@}
    /// An empty interval stays unchanged. For s >= 0 both values scale and the kind stays;
    /// for a negative or NaN s the ends exchange, and so do the one-sided kinds.
    MKInterval& operator*=(double s);
    /// An empty interval stays unchanged. Dividing by 0.0 does not divide: the interval
    /// becomes MK_INTERVAL_INFINITE with its stored values kept. A negative or NaN s
    /// exchanges the ends and the one-sided kinds.
    MKInterval& operator/=(double s);
    /// See operator+ and operator- of two intervals.
    ///@{
    MKInterval& operator+=(const MKInterval& b);
    MKInterval& operator-=(const MKInterval& b);
    ///@}

    /// Hull and intersection; see the free operators.
    ///@{
    MKInterval& operator|=(const MKInterval& b);
    MKInterval& operator&=(const MKInterval& b);
    ///@}

    /// @name Containment
    /// Each existing bound is widened by the tolerance t = MK_INTERVAL_TOLERANCE and
    /// inclusive: b must be bounded on each side where this one is, with this.low - t <= b.low
    /// and b.high <= this.high + t. Every interval contains an empty one (an empty one contains
    /// nothing else). An absent b (the whole line) is contained by none; a NaN stored bound
    /// that is compared makes the answer 0.
    ///@{

    /// This interval contains b.
    int operator>>(const MKInterval& b) const;
    int operator>>(const MKInterval* b) const;
    ///@}
    /// Containment of a value: low - t <= x <= high + t (t = MK_INTERVAL_TOLERANCE) on the
    /// sides that have a bound.
    ///
    /// An empty interval contains no value; a NaN lies in no interval with a bound, and in
    /// every MK_INTERVAL_INFINITE one. An integer x is converted to double first (by a template
    /// not listed in the reference), so `a >> 0` is `a >> 0.0`.
    int operator>>(double x) const;
    /// @cond
    template <class T, tavrel::detail::if_other_arithmetic<T> = 0>
    int operator>>(T x) const
    {
        return *this >> static_cast<double>(x);
    }
    /// @endcond
    /// This interval lies within b: b >> *this. Everything lies within an absent b.
    ///
    /// With an integer or other non-double x (a template not listed in the reference),
    /// `a << x` asks whether this interval lies within the scalar interval [x, x], as with a
    /// double x; without that form a literal 0 would be read as an absent b.
    ///@{
    int operator<<(const MKInterval& b) const;
    int operator<<(const MKInterval* b) const;
    ///@}
    /// @cond
    // This interval lies within the scalar interval [x, x], as with a double x; without
    // this form a literal 0 would be read as an absent b.
    template <class T, tavrel::detail::if_other_arithmetic<T> = 0>
    int operator<<(T x) const
    {
        return *this << MKInterval(static_cast<double>(x));
    }
    /// @endcond

    /// a >> x for a possibly absent interval a: an absent a contains every value, NaN
    /// included. Also x << a for such an a; an integer x is converted to double first.
    static int contains(const MKInterval* a, double x);
    /// @cond
    template <class T, tavrel::detail::if_other_arithmetic<T> = 0>
    static int contains(const MKInterval* a, T x)
    {
        return contains(a, static_cast<double>(x));
    }
    /// @endcond
    /// a >> b for two possibly absent intervals: 1 when a is absent, otherwise 0 when b is.
    /// Also b << a for such intervals.
    static int contains(const MKInterval* a, const MKInterval* b);

private:
    // Stores the three values unchanged, with no ordering.
    constexpr MKInterval(double low, double high, eMKIntervalType kind)
        : m_low(low), m_high(high), m_kind(kind)
    {}

    double m_low;
    double m_high;
    eMKIntervalType m_kind;
};

/// Shifts: (low + d, high + d) or (low - d, high - d), the kind kept.
///@{
TAVREL_EXPORT MKInterval operator+(const MKInterval& a, double d);
TAVREL_EXPORT MKInterval operator+(double d, const MKInterval& a);
TAVREL_EXPORT MKInterval operator-(const MKInterval& a, double d);
///@}
/// [d - a.high, d - a.low]; the one-sided kinds exchange, as under negation. An empty a is
/// not tested for: its stored values are mirrored like any others.
TAVREL_EXPORT MKInterval operator-(double d, const MKInterval& a);
/// [-high, -low], the one-sided kinds exchanged; an empty interval is returned unchanged.
TAVREL_EXPORT MKInterval operator-(const MKInterval& a);
/// As the compound members *= and /=.
///@{
TAVREL_EXPORT MKInterval operator*(const MKInterval& a, double s);
TAVREL_EXPORT MKInterval operator*(double s, const MKInterval& a);
TAVREL_EXPORT MKInterval operator/(const MKInterval& a, double s);
///@}

/// @name Sum and difference
/// An empty a is the result; otherwise an empty b is. Else the sum is [a.low + b.low,
/// a.high + b.high], bounded on a side when both operands are; the difference is
/// [a.low - b.high, a.high - b.low], bounded below when a is bounded below and b above,
/// bounded above when a is bounded above and b below.
///@{

/// Sum or difference of two intervals.
TAVREL_EXPORT MKInterval operator+(const MKInterval& a, const MKInterval& b);
TAVREL_EXPORT MKInterval operator-(const MKInterval& a, const MKInterval& b);
///@}

/// Hull: an empty operand gives the other (a's emptiness tested first); otherwise the
/// smaller stored low and the larger stored high, compared whatever the kinds, bounded on a
/// side only when both operands are.
TAVREL_EXPORT MKInterval operator|(const MKInterval& a, const MKInterval& b);
/// Intersection: an empty a is the result, otherwise an empty b. The result takes the
/// tighter existing bound on each side and is bounded on a side where either operand is.
/// Crossing rule: a finite result with low > high becomes the scalar interval at the
/// midpoint (high + low) * 0.5 when low - high <= MK_INTERVAL_TOLERANCE, and the canonical
/// empty interval beyond that.
TAVREL_EXPORT MKInterval operator&(const MKInterval& a, const MKInterval& b);
/// Overlap: 0 when either is empty. Otherwise 1 when the interval that starts lower ends
/// strictly less than MK_INTERVAL_TOLERANCE before the other starts, so touching intervals
/// overlap and a gap of the tolerance or more separates them.
TAVREL_EXPORT int operator&&(const MKInterval& a, const MKInterval& b);

/// Mixed forms of containment with an absent interval on the left: an absent a contains
/// every b (a >> b is 1), and lies within no present b (a << b is 0).
///@{
TAVREL_EXPORT int operator>>(const MKInterval* a, const MKInterval& b);
TAVREL_EXPORT int operator<<(const MKInterval* a, const MKInterval& b);
///@}
/// x lies within a: a >> x. For an absent a use MKInterval::contains(a, x). An integer x is
/// converted to double first.
TAVREL_EXPORT int operator<<(double x, const MKInterval& a);
/// @cond
template <class T, tavrel::detail::if_other_arithmetic<T> = 0>
int operator<<(T x, const MKInterval& a)
{
    return static_cast<double>(x) << a;
}
/// @endcond

/// The kinds are equal; the bounds are not compared.
///@{
TAVREL_EXPORT int operator==(const MKInterval& a, const MKInterval& b);
TAVREL_EXPORT int operator!=(const MKInterval& a, const MKInterval& b);
///@}

/// @name Order
/// Without tolerance and without an emptiness test: a < b when every value of a lies strictly
/// below every value of b, a <= b when they may touch. Each is 0 unless the bounds it
/// compares exist: a < x needs a bounded above and x > a.high; x < a needs a bounded below
/// and a.low > x; a < b needs a bounded above, b bounded below and b.low > a.high. The >
/// forms mirror these (a > x: a bounded below and a.low > x), and <= and >= relax the final
/// comparison to >=. So [0, +inf) < 5.0 and [0, +inf) > 5.0 are both 0.
///@{

/// Order of intervals and values, 1 or 0.
TAVREL_EXPORT int operator<(const MKInterval& a, double x);
TAVREL_EXPORT int operator<(double x, const MKInterval& a);
TAVREL_EXPORT int operator<(const MKInterval& a, const MKInterval& b);
TAVREL_EXPORT int operator>(const MKInterval& a, double x);
TAVREL_EXPORT int operator>(double x, const MKInterval& a);
TAVREL_EXPORT int operator>(const MKInterval& a, const MKInterval& b);
TAVREL_EXPORT int operator<=(const MKInterval& a, double x);
TAVREL_EXPORT int operator<=(double x, const MKInterval& a);
TAVREL_EXPORT int operator<=(const MKInterval& a, const MKInterval& b);
TAVREL_EXPORT int operator>=(const MKInterval& a, double x);
TAVREL_EXPORT int operator>=(double x, const MKInterval& a);
TAVREL_EXPORT int operator>=(const MKInterval& a, const MKInterval& b);
///@}

#endif  // TAVREL_INTERVAL_H
