#ifndef TAVREL_TESTS_SUPPORT_INTERVAL_MODEL_H
#define TAVREL_TESTS_SUPPORT_INTERVAL_MODEL_H

// The rules of MKInterval as its header states them, written out plainly over the three
// stored fields: the reference for the interval and box differential tests and the fuzz
// harnesses. Kinds are ints, so that stored kinds outside the enumeration's names (which
// the kind-taking constructor keeps) go through the rules as "no bound". Every function
// evaluates its formula in the order the header gives, so that results compare to the bit.

#include <tavrel/interval.h>

#include "support/bit_exact.h"

namespace tavrel_test {

// An interval as the rules see it: the stored values and the kind.
struct RefInterval {
    double low, high;
    int kind;
};

namespace interval_model {

constexpr double kTol = 1e-6;  // MK_INTERVAL_TOLERANCE, the rules' fixed tolerance

inline RefInterval of(const MKInterval& a) { return {a.low(), a.high(), a.type()}; }

// The stored values to the bit (any NaN matches a NaN) and the kind.
inline bool same(const RefInterval& a, const RefInterval& b)
{
    return a.kind == b.kind && same_bits(a.low, b.low) && same_bits(a.high, b.high);
}
inline bool same(const MKInterval& a, const RefInterval& b) { return same(of(a), b); }

inline bool has_low(int kind)
{
    return kind == MK_INTERVAL_FINITE || kind == MK_INTERVAL_FINITE_BELOW;
}
inline bool has_high(int kind)
{
    return kind == MK_INTERVAL_FINITE || kind == MK_INTERVAL_FINITE_ABOVE;
}
inline bool is_empty(const RefInterval& a)
{
    return a.kind == MK_INTERVAL_FINITE && a.low > a.high;
}

// The kind from which bounds exist.
inline int compose(bool below, bool above)
{
    if (below)
        return above ? MK_INTERVAL_FINITE : MK_INTERVAL_FINITE_BELOW;
    return above ? MK_INTERVAL_FINITE_ABOVE : MK_INTERVAL_INFINITE;
}

// The kind after the ends are exchanged: the one-sided kinds trade places.
inline int mirrored(int kind)
{
    if (kind == MK_INTERVAL_FINITE_BELOW)
        return MK_INTERVAL_FINITE_ABOVE;
    if (kind == MK_INTERVAL_FINITE_ABOVE)
        return MK_INTERVAL_FINITE_BELOW;
    return kind;
}

// MKInterval(a, b).
inline RefInterval ordered(double a, double b)
{
    return b >= a ? RefInterval{a, b, MK_INTERVAL_FINITE} : RefInterval{b, a, MK_INTERVAL_FINITE};
}

// a + d, a - d and d - a.
inline RefInterval shifted(const RefInterval& a, double d)
{
    return {a.low + d, a.high + d, a.kind};
}
inline RefInterval unshifted(const RefInterval& a, double d)
{
    return {a.low - d, a.high - d, a.kind};
}
inline RefInterval from(double d, const RefInterval& a)
{
    return {d - a.high, d - a.low, mirrored(a.kind)};
}

inline RefInterval negated(const RefInterval& a)
{
    if (is_empty(a))
        return a;
    return {-a.high, -a.low, mirrored(a.kind)};
}

inline RefInterval scaled(const RefInterval& a, double s)
{
    if (is_empty(a))
        return a;
    if (s >= 0.0)
        return {a.low * s, a.high * s, a.kind};
    return {a.high * s, a.low * s, mirrored(a.kind)};
}

inline RefInterval divided(const RefInterval& a, double s)
{
    if (is_empty(a))
        return a;
    if (s == 0.0)
        return {a.low, a.high, MK_INTERVAL_INFINITE};
    if (s > 0.0)
        return {a.low / s, a.high / s, a.kind};
    return {a.high / s, a.low / s, mirrored(a.kind)};
}

inline RefInterval sum(const RefInterval& a, const RefInterval& b)
{
    if (is_empty(a))
        return a;
    if (is_empty(b))
        return b;
    return {a.low + b.low, a.high + b.high,
            compose(has_low(a.kind) && has_low(b.kind), has_high(a.kind) && has_high(b.kind))};
}

inline RefInterval difference(const RefInterval& a, const RefInterval& b)
{
    if (is_empty(a))
        return a;
    if (is_empty(b))
        return b;
    return {a.low - b.high, a.high - b.low,
            compose(has_low(a.kind) && has_high(b.kind), has_high(a.kind) && has_low(b.kind))};
}

inline RefInterval hull(const RefInterval& a, const RefInterval& b)
{
    if (is_empty(a))
        return b;
    if (is_empty(b))
        return a;
    return {a.low > b.low ? b.low : a.low, b.high > a.high ? b.high : a.high,
            compose(has_low(a.kind) && has_low(b.kind), has_high(a.kind) && has_high(b.kind))};
}

// The intersection; `met`, when given, tells whether the crossing rule met the bounds at
// their midpoint.
inline RefInterval intersection(const RefInterval& a, const RefInterval& b, bool* met = nullptr)
{
    if (met != nullptr)
        *met = false;
    if (is_empty(a))
        return a;
    if (is_empty(b))
        return b;
    RefInterval r = a;
    if (has_low(b.kind) && (!has_low(a.kind) || b.low > a.low))
        r.low = b.low;
    if (has_high(b.kind) && (!has_high(a.kind) || a.high > b.high))
        r.high = b.high;
    r.kind = compose(has_low(a.kind) || has_low(b.kind), has_high(a.kind) || has_high(b.kind));
    if (r.kind == MK_INTERVAL_FINITE && r.low > r.high) {
        if (r.low - r.high <= kTol) {
            r.low = r.high = (r.high + r.low) * 0.5;
            if (met != nullptr)
                *met = true;
        } else {
            r = {1.0, 0.0, MK_INTERVAL_FINITE};
        }
    }
    return r;
}

inline bool overlap(const RefInterval& a, const RefInterval& b)
{
    if (is_empty(a) || is_empty(b))
        return false;
    if (!has_low(a.kind) && !has_low(b.kind))
        return true;
    const bool a_first = !has_low(a.kind) || (has_low(b.kind) && b.low > a.low);
    const RefInterval& first = a_first ? a : b;
    const RefInterval& second = a_first ? b : a;
    if (!has_high(first.kind))
        return true;
    return first.high + kTol > second.low;
}

// a >> b: the widened bounds must hold, so a NaN bound that is compared fails.
inline bool contains(const RefInterval& a, const RefInterval& b)
{
    if (is_empty(b))
        return true;
    if (is_empty(a))
        return false;
    if (has_low(a.kind) && !(has_low(b.kind) && a.low - kTol <= b.low))
        return false;
    if (has_high(a.kind) && !(has_high(b.kind) && b.high <= a.high + kTol))
        return false;
    return true;
}

// a >> x.
inline bool contains(const RefInterval& a, double x)
{
    if (is_empty(a))
        return false;
    if (a.kind == MK_INTERVAL_INFINITE)
        return true;
    if (has_low(a.kind) && !(x >= a.low - kTol))
        return false;
    if (has_high(a.kind))
        return a.high + kTol >= x;
    return true;
}

}  // namespace interval_model
}  // namespace tavrel_test

#endif  // TAVREL_TESTS_SUPPORT_INTERVAL_MODEL_H
