#ifndef TAVREL_TESTS_BASE_TRIG_SAMPLES_H
#define TAVREL_TESTS_BASE_TRIG_SAMPLES_H

// Seeded arguments for comparing the library's trigonometry with other implementations,
// drawn from the regions where a reduction or a polynomial is hardest, and the distance
// in ulps between two results. Everything here is exact integer work or exact scaling, so
// the same seed gives the same arguments everywhere.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "support/seeded.h"

namespace tavrel_test {

// A double of random sign and mantissa with binary exponent in [lo, hi]; exponents below
// -1022 give subnormals.
inline double with_exponent(Seeded& g, int lo, int hi)
{
    const int e = lo + g.below(hi - lo + 1);
    const double m = 1.0 + g.unit();  // [1, 2)
    const double v = e < -1022 ? std::ldexp(std::ldexp(m, e + 600), -600) : std::ldexp(m, e);
    return (g.next() & 1) ? -v : v;
}

// Ulps between two doubles: the number of doubles from one to the other (+0 and -0 are
// one value). Two NaNs are 0 apart, a NaN and a number infinitely far.
inline std::uint64_t ulps_apart(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b) ? 0 : UINT64_MAX;
    auto ordered = [](double x) {
        std::int64_t i;
        std::memcpy(&i, &x, sizeof i);
        return i < 0 ? INT64_MIN - i : i;
    };
    const std::int64_t d = ordered(a) - ordered(b);
    return d < 0 ? static_cast<std::uint64_t>(-d) : static_cast<std::uint64_t>(d);
}

// sin and cos arguments: small ones, every binade up to the largest double, the doubles
// around multiples of pi/2 (where the reduced argument cancels), and around 2^20, where
// the reduction changes method.
inline double sin_cos_argument(Seeded& g)
{
    switch (g.below(5)) {
    case 0:
        return (g.unit() * 16.0 - 8.0);
    case 1:
        return with_exponent(g, -30, 1023);
    case 2:
        return with_exponent(g, -2, 30);
    case 3: {
        const double k = static_cast<double>(1 + g.below(1 << 20));
        const double c = k * 0x1.921fb54442d18p0;  // near k pi/2
        return g.sign() * (c + (g.below(9) - 4) * std::ldexp(1.0, std::ilogb(c) - 52));
    }
    default:
        return g.sign() * std::ldexp(1.0 + (g.unit() - 0.5) * 0x1p-20, 20);
    }
}

// asin arguments: the whole of [-1, 1], the doubles near +-1 and near 1/2, tiny ones.
inline double asin_argument(Seeded& g)
{
    switch (g.below(4)) {
    case 0:
        return g.unit() * 2.0 - 1.0;
    case 1:
        return g.sign() * (1.0 - std::ldexp(g.unit(), -g.below(53)));
    case 2:
        return g.sign() * (0.5 + (g.unit() - 0.5) * 0x1p-10);
    default:
        return with_exponent(g, -1074, -1);
    }
}

// atan2 arguments: both of any magnitude (subnormals included) and sign, and ratios near
// the octant lines and the sixteenths at which the arctangent table changes entry.
inline void atan2_arguments(Seeded& g, double& y, double& x)
{
    switch (g.below(3)) {
    case 0:
        y = with_exponent(g, -1074, 1023);
        x = with_exponent(g, -1074, 1023);
        break;
    case 1:
        x = with_exponent(g, -40, 40);
        y = x * (1.0 + (g.unit() - 0.5) * 0x1p-8) * g.sign();
        break;
    default: {
        x = with_exponent(g, -500, 500);
        const double ratio = (g.below(17) + (g.unit() - 0.5) * 0x1p-6) / 16.0;
        y = g.sign() * std::fabs(x) * ratio;
        if (g.next() & 1)
            std::swap(x, y);
    }
    }
}

}  // namespace tavrel_test

#endif  // TAVREL_TESTS_BASE_TRIG_SAMPLES_H
