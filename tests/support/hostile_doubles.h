#ifndef TAVREL_TESTS_SUPPORT_HOSTILE_DOUBLES_H
#define TAVREL_TESTS_SUPPORT_HOSTILE_DOUBLES_H

// Doubles for the batch-path tests, drawn from the project's seeded generator: mostly
// ordinary values, and often one of the values vector code trips over (NaNs of both signs,
// infinities, signed zeros, subnormals, the extremes of the range) or any finite bit
// pattern.

#include <cstdint>
#include <cstring>

#include "support/bit_exact.h"
#include "support/seeded.h"

namespace tavrel_test {

class hostile_doubles {
public:
    explicit hostile_doubles(std::uint64_t seed) : m_rng(seed), m_special(~seed) {}

    double next()
    {
        const int k = m_rng.below(100);
        if (k < 10)
            return special();
        if (k < 15)
            return any_bits();
        return m_rng.sign() * m_rng.unit() * 100.0;
    }

    // One of the troublemakers of special_doubles (support/bit_exact.h).
    double special() { return m_special.pick(); }

    // Any bit pattern, NaNs with payloads included.
    double any_bits()
    {
        const std::uint64_t u = m_rng.next();
        double d;
        std::memcpy(&d, &u, sizeof d);
        return d;
    }

    Seeded& rng() { return m_rng; }

private:
    Seeded m_rng;
    special_doubles m_special;
};

}  // namespace tavrel_test

#endif  // TAVREL_TESTS_SUPPORT_HOSTILE_DOUBLES_H
