#ifndef TAVREL_BOX_INTERVAL_OPS_H
#define TAVREL_BOX_INTERVAL_OPS_H

// The interval rules as inline functions on stored values, private to the library (this
// header is not installed). The exported interval operations and every box and parameter
// box operation are built from these, so that a box operation runs in one function body:
// no call per axis, the ranges in registers, and one copy of each rule.
//
// A rule reads its operands as `range` values (the three stored fields) and returns the
// stored fields of its result, which range_store_ops.h then writes in one pass over the
// whole value.
//
// Every rule performs exactly the IEEE operations and comparisons of the interval rules,
// in their order; the `fast_` forms are the same rules for operands known to be finite and
// non-empty (kind MK_INTERVAL_FINITE and not low > high), where the kind tests fall away.

#include <tavrel/interval.h>

#include "base/platform.h"

// The rules are small and run in loops over many boxes: each is inlined into its caller
// whatever the compiler's size heuristics say, so that no range goes through memory.

namespace tavrel::detail {

// The stored fields of an interval, in the order and with the meaning of MKInterval's.
struct range {
    double low;
    double high;
    eMKIntervalType kind;
};

TAVREL_ALWAYS_INLINE range load(const MKInterval& a) { return {a.low(), a.high(), a.type()}; }

TAVREL_ALWAYS_INLINE bool has_low(eMKIntervalType kind)
{
    return kind == MK_INTERVAL_FINITE || kind == MK_INTERVAL_FINITE_BELOW;
}

TAVREL_ALWAYS_INLINE bool has_high(eMKIntervalType kind)
{
    return kind == MK_INTERVAL_FINITE || kind == MK_INTERVAL_FINITE_ABOVE;
}

TAVREL_ALWAYS_INLINE bool is_empty(const range& a)
{
    return a.kind == MK_INTERVAL_FINITE && a.low > a.high;
}

// Finite and non-empty: the operands of the fast forms.
TAVREL_ALWAYS_INLINE bool is_finite_nonempty(const range& a)
{
    return a.kind == MK_INTERVAL_FINITE && !(a.low > a.high);
}

// The kind from the two facts every combining rule decides first.
TAVREL_ALWAYS_INLINE eMKIntervalType compose_kind(bool bounded_below, bool bounded_above)
{
    if (bounded_below)
        return bounded_above ? MK_INTERVAL_FINITE : MK_INTERVAL_FINITE_BELOW;
    return bounded_above ? MK_INTERVAL_FINITE_ABOVE : MK_INTERVAL_INFINITE;
}

// The kind of the mirrored interval: the one-sided kinds exchange, the others stay.
TAVREL_ALWAYS_INLINE eMKIntervalType mirrored_kind(eMKIntervalType kind)
{
    if (kind == MK_INTERVAL_FINITE_BELOW)
        return MK_INTERVAL_FINITE_ABOVE;
    if (kind == MK_INTERVAL_FINITE_ABOVE)
        return MK_INTERVAL_FINITE_BELOW;
    return kind;
}

inline constexpr range canonical_empty = {1.0, 0.0, MK_INTERVAL_FINITE};

// MKInterval(a, b): [a, b] when b >= a, otherwise [b, a].
TAVREL_ALWAYS_INLINE range ordered(double a, double b)
{
    const bool in_order = b >= a;
    return {in_order ? a : b, in_order ? b : a, MK_INTERVAL_FINITE};
}

TAVREL_ALWAYS_INLINE double mid_pt(const range& a) { return (a.high + a.low) * 0.5; }

TAVREL_ALWAYS_INLINE range shifted_up(const range& a, double d)
{
    return {a.low + d, a.high + d, a.kind};
}
TAVREL_ALWAYS_INLINE range shifted_down(const range& a, double d)
{
    return {a.low - d, a.high - d, a.kind};
}

// [low - d, high + d] of the stored values (a box's offset), kind kept.
TAVREL_ALWAYS_INLINE range widened(const range& a, double d)
{
    return {a.low - d, a.high + d, a.kind};
}

TAVREL_ALWAYS_INLINE range negated(const range& a)
{
    if (is_empty(a))
        return a;
    return {-a.high, -a.low, mirrored_kind(a.kind)};
}

// d - a.
TAVREL_ALWAYS_INLINE range subtracted_from(double d, const range& a)
{
    return {d - a.high, d - a.low, mirrored_kind(a.kind)};
}

TAVREL_ALWAYS_INLINE range scaled(const range& a, double s)
{
    if (is_empty(a))
        return a;
    if (s >= 0.0)
        return {a.low * s, a.high * s, a.kind};
    return {a.high * s, a.low * s, mirrored_kind(a.kind)};  // negative or NaN
}

TAVREL_ALWAYS_INLINE range divided(const range& a, double s)
{
    if (is_empty(a))
        return a;
    if (s == 0.0)
        return {a.low, a.high, MK_INTERVAL_INFINITE};
    if (s > 0.0)
        return {a.low / s, a.high / s, a.kind};
    return {a.high / s, a.low / s, mirrored_kind(a.kind)};  // negative or NaN
}

TAVREL_ALWAYS_INLINE range sum(const range& a, const range& b)
{
    if (is_empty(a))
        return a;
    if (is_empty(b))
        return b;
    return {a.low + b.low, a.high + b.high,
            compose_kind(has_low(a.kind) && has_low(b.kind), has_high(a.kind) && has_high(b.kind))};
}

TAVREL_ALWAYS_INLINE range difference(const range& a, const range& b)
{
    if (is_empty(a))
        return a;
    if (is_empty(b))
        return b;
    return {a.low - b.high, a.high - b.low,
            compose_kind(has_low(a.kind) && has_high(b.kind), has_high(a.kind) && has_low(b.kind))};
}

TAVREL_ALWAYS_INLINE range fast_hull(const range& a, const range& b)
{
    return {a.low > b.low ? b.low : a.low, b.high > a.high ? b.high : a.high, MK_INTERVAL_FINITE};
}

TAVREL_ALWAYS_INLINE range hull(const range& a, const range& b)
{
    if (is_empty(a))
        return b;
    if (is_empty(b))
        return a;
    return {a.low > b.low ? b.low : a.low, b.high > a.high ? b.high : a.high,
            compose_kind(has_low(a.kind) && has_low(b.kind), has_high(a.kind) && has_high(b.kind))};
}

// The crossing rule of an intersection whose kind is finite.
TAVREL_ALWAYS_INLINE range crossed(double low, double high)
{
    if (low > high) {
        // Bounds that cross by no more than the tolerance meet at their midpoint.
        if (low - high <= MK_INTERVAL_TOLERANCE)
            low = high = (high + low) * 0.5;
        else
            return canonical_empty;
    }
    return {low, high, MK_INTERVAL_FINITE};
}

TAVREL_ALWAYS_INLINE range fast_intersection(const range& a, const range& b)
{
    return crossed(b.low > a.low ? b.low : a.low, a.high > b.high ? b.high : a.high);
}

TAVREL_ALWAYS_INLINE range intersection(const range& a, const range& b)
{
    if (is_empty(a))
        return a;
    if (is_empty(b))
        return b;
    double low = a.low;
    double high = a.high;
    if (has_low(b.kind) && (!has_low(a.kind) || b.low > a.low))
        low = b.low;
    if (has_high(b.kind) && (!has_high(a.kind) || a.high > b.high))
        high = b.high;
    const eMKIntervalType kind = compose_kind(has_low(a.kind) || has_low(b.kind),
                                              has_high(a.kind) || has_high(b.kind));
    if (kind == MK_INTERVAL_FINITE)
        return crossed(low, high);
    return {low, high, kind};
}

TAVREL_ALWAYS_INLINE bool fast_overlap(const range& a, const range& b)
{
    // The operand that starts lower ends less than the tolerance before the other starts.
    const bool a_first = b.low > a.low;
    const range& first = a_first ? a : b;
    const range& second = a_first ? b : a;
    return first.high + MK_INTERVAL_TOLERANCE > second.low;
}

TAVREL_ALWAYS_INLINE bool overlap(const range& a, const range& b)
{
    if (is_empty(a) || is_empty(b))
        return false;
    if (!has_low(a.kind) && !has_low(b.kind))
        return true;
    // `first` starts lower: an unbounded-below operand, else the lower low (b on a tie).
    const bool a_first = !has_low(a.kind) || (has_low(b.kind) && b.low > a.low);
    const range& first = a_first ? a : b;
    const range& second = a_first ? b : a;
    if (!has_high(first.kind))
        return true;
    return first.high + MK_INTERVAL_TOLERANCE > second.low;
}

TAVREL_ALWAYS_INLINE bool fast_contains(const range& a, const range& b)
{
    return b.low >= a.low - MK_INTERVAL_TOLERANCE && a.high + MK_INTERVAL_TOLERANCE >= b.high;
}

// a >> b. Written as conditions that must hold, so that a NaN bound fails them.
TAVREL_ALWAYS_INLINE bool contains(const range& a, const range& b)
{
    if (is_empty(b))
        return true;
    if (is_empty(a))
        return false;
    if (has_low(a.kind) && !(has_low(b.kind) && b.low >= a.low - MK_INTERVAL_TOLERANCE))
        return false;
    if (has_high(a.kind) && !(has_high(b.kind) && a.high + MK_INTERVAL_TOLERANCE >= b.high))
        return false;
    return true;
}

// a >> x.
TAVREL_ALWAYS_INLINE bool contains(const range& a, double x)
{
    if (is_empty(a))
        return false;
    if (a.kind == MK_INTERVAL_INFINITE)
        return true;
    if (has_low(a.kind) && !(x >= a.low - MK_INTERVAL_TOLERANCE))
        return false;
    if (has_high(a.kind))
        return a.high + MK_INTERVAL_TOLERANCE >= x;
    return true;
}

}  // namespace tavrel::detail

#endif  // TAVREL_BOX_INTERVAL_OPS_H
