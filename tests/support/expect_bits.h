#ifndef TAVREL_TESTS_SUPPORT_EXPECT_BITS_H
#define TAVREL_TESTS_SUPPORT_EXPECT_BITS_H

// GoogleTest checks of doubles to the bit (see bit_exact.h for what matches what).

#include <cstdio>

#include <gtest/gtest.h>

#include "support/bit_exact.h"

namespace tavrel_test {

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

}  // namespace tavrel_test

#endif  // TAVREL_TESTS_SUPPORT_EXPECT_BITS_H
