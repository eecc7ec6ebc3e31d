#ifndef TAVREL_TESTS_FUZZ_GEOMETRY_INPUT_H
#define TAVREL_TESTS_FUZZ_GEOMETRY_INPUT_H

// Numbers and intervals read from fuzzer bytes, for the interval and box harnesses, and the
// comparisons they share (the interval rules themselves are in support/interval_model.h).
// The numbers lean towards what the interval rules care about: exact ties, signed zeros, values just inside and outside 1e-6 of another value, the
// magnitude (2^34) above which 1e-6 is lost in rounding, infinities, NaNs and, now and then,
// any bit pattern at all.

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <utility>

#include <tavrel/interval.h>

#include "fuzz/fuzz_input.h"
#include "support/bit_exact.h"
#include "support/interval_model.h"

namespace tavrel_fuzz {

using tavrel_test::interval_model::compose;
using tavrel_test::interval_model::is_empty;
using tavrel_test::interval_model::kTol;
using tavrel_test::interval_model::mirrored;
using tavrel_test::same_bits;
using Iv = tavrel_test::RefInterval;  // an interval as the rules describe it

constexpr double kRoundingLimit = 0x1p34;  // from here on x + 1e-6 rounds to x

// The same result of one computation: the same bits, or two NaNs (whose payload the
// hardware may take from either operand).
inline bool same(double a, double b) { return same_bits(a, b); }

inline bool same(const MKInterval& a, const MKInterval& b)
{
    return tavrel_test::interval_model::same(a, tavrel_test::interval_model::of(b));
}
inline bool same(const MKInterval& a, const Iv& e)
{
    return tavrel_test::interval_model::same(a, e);
}

inline Iv iv(const MKInterval& a) { return tavrel_test::interval_model::of(a); }

// Any stored state: finite intervals with any bounds (empty ones too), the other kinds with
// any stored values, including kinds outside the enumeration's names.
inline MKInterval make_interval(double low, double high, int kind)
{
    if (kind == MK_INTERVAL_FINITE) {
        MKInterval r(low);
        r.set_high(high);
        return r;
    }
    return MKInterval(static_cast<eMKIntervalType>(kind), &low, &high);
}

inline bool bounded_below(int kind) { return tavrel_test::interval_model::has_low(kind); }
inline bool bounded_above(int kind) { return tavrel_test::interval_model::has_high(kind); }

// Neither stored value is NaN, nor, with `finite`, infinite; with `moderate` both also lie
// below 2^34 in magnitude, where 1e-6 still counts.
inline bool plain(const MKInterval& a, bool finite = false, bool moderate = false)
{
    for (double x : {a.low(), a.high()}) {
        if (std::isnan(x))
            return false;
        if (finite && std::isinf(x))
            return false;
        if (moderate && !(std::fabs(x) < kRoundingLimit))
            return false;
    }
    return true;
}

class GeometryInput {
public:
    explicit GeometryInput(FuzzInput& in) : m_in(in) {}

    FuzzInput& raw() { return m_in; }

    double number()
    {
        static const double specials[] = {
            0.0,
            -0.0,
            1.0,
            -1.0,
            0.5,
            2.0,
            3.0,
            5.0,
            kTol,
            -kTol,
            1.0000005,
            1.000001,
            1.000002,
            0.9999995,
            -1.0000005,
            1e10,
            -1e10,
            1.7e10,
            kRoundingLimit,
            -kRoundingLimit,
            std::nextafter(kRoundingLimit, 0.0),
            1e300,
            -1e300,
            DBL_MAX,
            -DBL_MAX,
            DBL_MIN,
            -DBL_MIN,
            std::numeric_limits<double>::denorm_min(),
            std::numeric_limits<double>::infinity(),
            -std::numeric_limits<double>::infinity(),
            std::numeric_limits<double>::quiet_NaN(),
            -std::numeric_limits<double>::quiet_NaN(),
        };
        constexpr unsigned kSpecials = sizeof specials / sizeof specials[0];
        const unsigned how = m_in.byte();
        double x;
        if (how < 64) {
            x = specials[how % kSpecials];
        } else if (how < 128) {
            x = static_cast<std::int8_t>(m_in.byte()) * 0.25;  // a coarse grid: many ties
        } else if (how < 176) {
            x = near(m_last);
        } else if (how < 208) {
            const int e = static_cast<int>(m_in.byte() % 80) - 30;
            x = std::ldexp(static_cast<std::int8_t>(m_in.byte()), e);  // any magnitude
        } else {
            x = m_in.raw_double();
        }
        m_last = x;
        return x;
    }

    // A value at or next to an edge of x: x itself, x + 1e-6 or x - 1e-6 as the tolerance
    // tests compute them, each moved by up to two units in the last place either way.
    double near(double x)
    {
        const unsigned how = m_in.byte();
        double y = x;
        if (how % 3 == 1)
            y = x + kTol;
        if (how % 3 == 2)
            y = x - kTol;
        const int steps = static_cast<int>((how / 3) % 5) - 2;
        for (int k = 0; k < steps; ++k)
            y = std::nextafter(y, std::numeric_limits<double>::infinity());
        for (int k = 0; k > steps; --k)
            y = std::nextafter(y, -std::numeric_limits<double>::infinity());
        return y;
    }

    int kind()
    {
        static const int kinds[] = {
            MK_INTERVAL_FINITE,
            MK_INTERVAL_FINITE,
            MK_INTERVAL_FINITE,
            MK_INTERVAL_FINITE,
            MK_INTERVAL_FINITE_BELOW,
            MK_INTERVAL_FINITE_ABOVE,
            MK_INTERVAL_INFINITE,
            MK_INTERVAL_FINITE_BELOW,
            MK_INTERVAL_FINITE_ABOVE,
            MK_INTERVAL_INFINITE,
            5,
            -1,
            INT_MIN,
            INT_MAX,  // values outside the names: no bound, by the predicates
        };
        const unsigned k = m_in.byte();
        return kinds[k % (k < 240 ? 10 : sizeof kinds / sizeof kinds[0])];
    }

    // Mostly ordered bounds, so that most finite intervals are not empty.
    MKInterval interval()
    {
        const unsigned how = m_in.byte();
        if (how % 16 == 0)
            return MKInterval();
        const int k = kind();
        double low = number();
        double high = how % 16 == 1 ? low : number();
        if (how % 4 != 3 && low > high)
            std::swap(low, high);
        return make_interval(low, high, k);
    }

private:
    FuzzInput& m_in;
    double m_last = 0.0;
};

}  // namespace tavrel_fuzz

#endif  // TAVREL_TESTS_FUZZ_GEOMETRY_INPUT_H
