#ifndef TAVREL_TESTS_SUPPORT_BIT_EXACT_H
#define TAVREL_TESTS_SUPPORT_BIT_EXACT_H

// Bit-for-bit comparison of doubles, and a seeded source of the doubles that geometric
// formulas trip over, for the tests that hold an operation to a formula written out in
// the test. IEEE 754 leaves the sign and payload of a NaN result open, so any two NaNs
// compare equal here; every other value must match to the bit (-0 is not +0). Free of
// GoogleTest, so that the fuzz harnesses use it too; its matchers are in expect_bits.h.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "support/seeded.h"

namespace tavrel_test {

inline std::uint64_t bits_of(double d)
{
    std::uint64_t u;
    std::memcpy(&u, &d, sizeof u);
    return u;
}

inline bool same_bits(double a, double b)
{
    if (std::isnan(a) && std::isnan(b))
        return true;
    return bits_of(a) == bits_of(b);
}

// Three coordinates for reference formulas, computed apart from the library's types.
struct triple {
    double x_, y_, z_;
    double x() const { return x_; }
    double y() const { return y_; }
    double z() const { return z_; }
};

template <class V>
triple of(const V& v)
{
    return {v.x(), v.y(), v.z()};
}

// Doubles from a fixed seed: mostly ordinary values of order 1, and, each a few percent of
// the time, a value from the table of troublemakers (signed zeros, infinities, NaN,
// subnormals, the extremes of the range, the tolerances and their neighbours), a value of
// any finite magnitude, or a small or large multiple of an ordinary one.
class special_doubles {
public:
    explicit special_doubles(std::uint64_t seed) : m_rng(seed) {}

    double next()
    {
        const int k = m_rng.below(100);
        if (k < 8)
            return pick();
        if (k < 13)
            return any_finite();
        const double ordinary = m_rng.uniform(-2.0, 2.0);
        if (k < 18)
            return ordinary * 1e-4;
        if (k < 23)
            return ordinary * 1e6;
        return ordinary;
    }

    // One of the troublemakers.
    double pick()
    {
        constexpr double inf = std::numeric_limits<double>::infinity();
        constexpr double nan = std::numeric_limits<double>::quiet_NaN();
        static const double table[] = {
            0.0,
            -0.0,
            inf,
            -inf,
            nan,
            -nan,
            std::numeric_limits<double>::denorm_min(),
            -std::numeric_limits<double>::denorm_min(),
            std::numeric_limits<double>::min() / 3.0,  // a subnormal
            std::numeric_limits<double>::min(),
            std::numeric_limits<double>::max(),
            -std::numeric_limits<double>::max(),
            1e300,
            -1e300,
            1e-300,
            1.0,
            -1.0,
            0.001,
            -0.001,
            0.000999,
            0.0010001,
            1e-9,
            1e-10,
        };
        return table[m_rng.below(sizeof table / sizeof table[0])];
    }

    // Uniform over the bit patterns of the finite doubles.
    double any_finite()
    {
        for (;;) {
            const std::uint64_t u = m_rng.next();
            double d;
            std::memcpy(&d, &u, sizeof d);
            if (std::isfinite(d))
                return d;
        }
    }

    // An integer in [0, n).
    unsigned below(unsigned n) { return static_cast<unsigned>(m_rng.below(static_cast<int>(n))); }

    double uniform(double low, double high) { return m_rng.uniform(low, high); }

private:
    Seeded m_rng;
};

}  // namespace tavrel_test

#endif  // TAVREL_TESTS_SUPPORT_BIT_EXACT_H
