#ifndef TAVREL_TESTS_SUPPORT_BIT_EXACT_H
#define TAVREL_TESTS_SUPPORT_BIT_EXACT_H

// Bit-for-bit comparison of doubles, and a seeded source of the doubles that geometric
// formulas trip over, for the tests that hold an operation to a formula written out in
// the test. IEEE 754 leaves the sign and payload of a NaN result open, so any two NaNs
// compare equal here; every other value must match to the bit (-0 is not +0).

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>

#include <gtest/gtest.h>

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

// For ASSERT_TRUE / EXPECT_TRUE: names the value and prints both in hexadecimal float.
inline testing::AssertionResult bits_match(const char* what, double actual, double expected)
{
    if (same_bits(actual, expected))
        return testing::AssertionSuccess();
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "%s: %a (0x%016llx), expected %a (0x%016llx)", what,
                  actual, static_cast<unsigned long long>(bits_of(actual)), expected,
                  static_cast<unsigned long long>(bits_of(expected)));
    return testing::AssertionFailure() << buffer;
}

// Any two values with x(), y(), z().
template <class V, class W>
testing::AssertionResult xyz_bits_match(const V& actual, const W& expected)
{
    for (const auto& r :
         {bits_match("x", actual.x(), expected.x()), bits_match("y", actual.y(), expected.y()),
          bits_match("z", actual.z(), expected.z())})
        if (!r)
            return r;
    return testing::AssertionSuccess();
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
        const unsigned k = static_cast<unsigned>(m_rng() % 100);
        if (k < 8)
            return pick();
        if (k < 13)
            return any_finite();
        const double ordinary = std::uniform_real_distribution<double>(-2.0, 2.0)(m_rng);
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
        return table[m_rng() % (sizeof table / sizeof table[0])];
    }

    // Uniform over the bit patterns of the finite doubles.
    double any_finite()
    {
        for (;;) {
            const std::uint64_t u = m_rng();
            double d;
            std::memcpy(&d, &u, sizeof d);
            if (std::isfinite(d))
                return d;
        }
    }

    // An integer in [0, n).
    unsigned below(unsigned n) { return static_cast<unsigned>(m_rng() % n); }

    double uniform(double low, double high)
    {
        return std::uniform_real_distribution<double>(low, high)(m_rng);
    }

private:
    std::mt19937_64 m_rng;
};

}  // namespace tavrel_test

#endif  // TAVREL_TESTS_SUPPORT_BIT_EXACT_H
