// The batch hulls against the per-call form, `acc |= boxes[i]` in index order, bit for bit
// (the stored doubles and the kind; of a NaN only its being one), on whichever vector path
// this process runs: CTest runs these tests once per path, forced with TAVREL_SIMD
// (tests/box/CMakeLists.txt), and the portable build runs them on the plain C++ path.
// Arrays of 0 to 70 boxes (every remainder of the kernels' blocks) and longer ones, at
// eight offsets, mostly finite non-empty boxes holding signed zeros, infinities and NaN
// bounds, with here and there a box that leaves the fast path: a crossed (empty) range, an
// open-ended one, the default box.

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tavrel/box.h>

#include "box/box_types.h"
#include "support/bit_exact.h"
#include "support/expect_bits.h"
#include "support/hostile_doubles.h"

namespace {

using box_test::box_type;
using tavrel_test::bits_match;
using tavrel_test::hostile_doubles;

template <class Box>
constexpr int axes = box_type<Box>::axes;

// A finite non-empty range (or, now and then, a NaN bound or a crossed one), or, one time
// in `odd_in`, a range of another kind.
MKInterval random_range(hostile_doubles& d, int odd_in)
{
    const double a = d.next(), b = d.next();
    MKInterval r(a, b);
    if (d.rng().below(odd_in) != 0)
        return r;
    switch (d.rng().below(4)) {
    case 0:  // crossed: low > high
        r.set_low(r.high() + 1.0);
        return r;
    case 1:
        return MKInterval(MK_INTERVAL_FINITE_BELOW, &a, nullptr);
    case 2:
        return MKInterval(MK_INTERVAL_FINITE_ABOVE, nullptr, &b);
    default:
        return MKInterval();
    }
}

template <class Box>
Box random_box(hostile_doubles& d, int odd_in)
{
    MKInterval r[axes<Box>];
    for (MKInterval& each : r) each = random_range(d, odd_in);
    return box_type<Box>::make(r);
}

template <class Box>
testing::AssertionResult same(const Box& actual, const Box& expected)
{
    for (int i = 0; i < axes<Box>; ++i) {
        const MKInterval a = box_type<Box>::range(actual, i), e = box_type<Box>::range(expected, i);
        const std::string axis = "axis " + std::to_string(i);
        if (auto r = bits_match((axis + " low").c_str(), a.low(), e.low()); !r)
            return r;
        if (auto r = bits_match((axis + " high").c_str(), a.high(), e.high()); !r)
            return r;
        if (a.type() != e.type())
            return testing::AssertionFailure()
                   << axis << " kind " << a.type() << ", expected " << e.type();
    }
    return testing::AssertionSuccess();
}

template <class Box>
class HullPaths : public testing::Test {};
TYPED_TEST_SUITE(HullPaths, box_test::BoxTypes, );

TYPED_TEST(HullPaths, BatchHullsFoldThePerCallHull)
{
    using Box = TypeParam;
    hostile_doubles d(3000 + axes<Box>);
    std::vector<std::size_t> counts;
    for (std::size_t n = 0; n <= 70; ++n) counts.push_back(n);
    counts.insert(counts.end(), {257, 1000, 4099});
    for (std::size_t count : counts) {
        for (std::size_t offset = 0; offset < 8; ++offset) {
            // From arrays with no box off the fast path to arrays with one in four.
            const int odd_in = 1 << (1 + d.rng().below(10));
            std::vector<Box> boxes(offset + count);
            for (Box& b : boxes) b = random_box<Box>(d, odd_in);
            const Box* const first = boxes.data() + offset;
            SCOPED_TRACE(std::to_string(count) + " boxes at offset " + std::to_string(offset) +
                         ", one in " + std::to_string(odd_in) + " off the fast path");

            Box from_default, start = random_box<Box>(d, 4), from_start = start;
            for (std::size_t i = 0; i < count; ++i) {
                from_default |= first[i];
                from_start |= first[i];
            }
            ASSERT_TRUE(same(box_type<Box>::hull_of(first, static_cast<int>(count)), from_default));
            Box acc = start;
            acc.hull_with(first, static_cast<int>(count));
            ASSERT_TRUE(same(acc, from_start));
        }
    }
}

}  // namespace
