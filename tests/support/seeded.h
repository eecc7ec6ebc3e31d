#ifndef TAVREL_TESTS_SUPPORT_SEEDED_H
#define TAVREL_TESTS_SUPPORT_SEEDED_H

// The tests' one seeded generator (splitmix64), used wherever a test draws random values.
// Every draw is exact integer work followed by at most one rounding of a documented
// formula, so that one seed gives the same values on every platform, compiler and standard
// library (the std::uniform_*_distribution templates and std::shuffle do not: their
// algorithms are the library's own, so a case number would name another input elsewhere).
//
// The rules, fixed because the determinism golden file depends on them:
// - next(): the 64-bit splitmix64 output;
// - below(n): next() modulo n, for 0 < n (the bias, below 2^-32 for the n tests use, does
//   not matter for tests);
// - unit(): the top 53 bits of next() times 2^-53, a multiple of 2^-53 in [0, 1);
// - uniform(lo, hi): lo + (hi - lo) * unit(), evaluated in that order;
// - shuffle(v): Fisher-Yates from the back, exchanging v[i] with v[below(i + 1)].

#include <cstddef>
#include <cstdint>
#include <utility>

namespace tavrel_test {

class Seeded {
public:
    explicit Seeded(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }
    // Uniform in [0, n).
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
    // Uniform in [0, 1), a multiple of 2^-53.
    double unit() { return static_cast<double>(next() >> 11) * 0x1p-53; }
    double sign() { return (next() & 1) ? -1.0 : 1.0; }
    // In [lo, hi) (hi itself only by rounding).
    double uniform(double lo, double hi) { return lo + (hi - lo) * unit(); }

    template <class Vector>
    void shuffle(Vector& v)
    {
        for (std::size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[below(i)]);
    }

private:
    std::uint64_t m_state;
};

}  // namespace tavrel_test

#endif  // TAVREL_TESTS_SUPPORT_SEEDED_H
