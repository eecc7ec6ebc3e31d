// The batch transforms against the per-call forms, element by element and bit for bit (of
// a NaN only its being one), on whichever vector path this process runs: CTest runs these
// tests once per path, forced with TAVREL_SIMD (tests/transform/CMakeLists.txt), and the
// portable build runs them on the plain C++ path. The counts run from 0 to 70, so that
// every remainder of every vector width (2, 4, 8) and every output alignment is met, with
// arrays starting at each of eight offsets, in place and into another array; one array is
// long enough for the kernels that bypass the caches.

#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tavrel/transform.h>

#include "support/bit_exact.h"
#include "support/expect_bits.h"
#include "support/hostile_doubles.h"

namespace {

using tavrel_test::hostile_doubles;
using tavrel_test::xyz_bits_match;

MKTransf random_transform(hostile_doubles& d)
{
    MKMatrix a;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) a.set_element(i, j, d.next());
    // A scale of exactly 1 takes the kernels without the multiplication.
    const double s = d.rng().below(2) ? 1.0 : d.next();
    return MKTransf(a, MKVector(d.next(), d.next(), d.next()), s, 1, 0, 0);
}

template <class V>
V random_element(hostile_doubles& d)
{
    V v;
    v.set_x(d.next());
    v.set_y(d.next());
    v.set_z(d.next());
    return v;
}

template <class V>
struct form;
template <>
struct form<MKPosition> {
    static constexpr auto batch = MKTransformPositions;
};
template <>
struct form<MKVector> {
    static constexpr auto batch = MKTransformVectors;
};
template <>
struct form<MKUnitVector> {
    static constexpr auto batch = MKTransformUnitVectors;
};

// Transforms `count` elements starting at element `offset` of a buffer, in place or into a
// second buffer at the same offset, and compares each with in[i] * t; the elements around
// the output must stay as they were.
template <class V>
void check(hostile_doubles& d, std::size_t count, std::size_t offset, bool in_place,
           const MKTransf& t)
{
    std::vector<V> in(offset + count + 1);
    for (V& v : in) v = random_element<V>(d);
    std::vector<V> out = in_place ? in : std::vector<V>(in.size(), random_element<V>(d));
    const std::vector<V> before = out;
    V* const to = out.data() + offset;
    form<V>::batch(in_place ? to : in.data() + offset, static_cast<int>(count), &t, to);
    for (std::size_t i = 0; i < count; ++i) {
        SCOPED_TRACE("element " + std::to_string(i));
        ASSERT_TRUE(xyz_bits_match(to[i], in[offset + i] * t));
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i < offset || i >= offset + count) {
            ASSERT_TRUE(xyz_bits_match(out[i], before[i])) << "outside the output, " << i;
        }
    }
}

template <class V>
void check_all_counts(std::uint64_t seed)
{
    hostile_doubles d(seed);
    for (std::size_t count = 0; count <= 70; ++count) {
        for (std::size_t offset = 0; offset < 8; ++offset) {
            for (bool in_place : {false, true}) {
                SCOPED_TRACE(std::to_string(count) + " elements at offset " +
                             std::to_string(offset) + (in_place ? ", in place" : ""));
                check<V>(d, count, offset, in_place, random_transform(d));
                if (::testing::Test::HasFatalFailure())
                    return;
            }
        }
    }
    // Long enough (more than 4 MiB of output) for the stores that bypass the caches.
    for (bool in_place : {false, true}) {
        SCOPED_TRACE(in_place ? "long, in place" : "long");
        check<V>(d, 200003, 3, in_place, random_transform(d));
    }
}

TEST(BatchPaths, PositionsMatchThePerCallForm) { check_all_counts<MKPosition>(2001); }
TEST(BatchPaths, VectorsMatchThePerCallForm) { check_all_counts<MKVector>(2002); }
TEST(BatchPaths, UnitVectorsMatchThePerCallForm) { check_all_counts<MKUnitVector>(2003); }

}  // namespace
