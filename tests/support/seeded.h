#ifndef TAVREL_TESTS_SUPPORT_SEEDED_H
#define TAVREL_TESTS_SUPPORT_SEEDED_H

// A seeded generator (splitmix64) whose draws are exact integer work, so that one seed
// gives the same values on every platform and under every compiler.

#include <cstdint>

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
    // Uniform in [0, 1), a multiple of 2^-53.
    double unit() { return static_cast<double>(next() >> 11) * 0x1p-53; }
    double sign() { return (next() & 1) ? -1.0 : 1.0; }

private:
    std::uint64_t m_state;
};

}  // namespace tavrel_test

#endif  // TAVREL_TESTS_SUPPORT_SEEDED_H
