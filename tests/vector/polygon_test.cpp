// GetSignedAreaOfPolygon.

#include <gtest/gtest.h>
#include <tavrel/constants.h>
#include <tavrel/intersect.h>

namespace {

TEST(SignedAreaOfPolygon, SignFollowsOrientationAndNormal)
{
    const MKPosition triangle[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // The same three vertices in the opposite order, so only the sign of the area may change.
    const MKPosition reversed[] = {{0, 1, 0}, {1, 0, 0}, {0, 0, 0}};
    const MKPosition square_at_z5[] = {{0, 0, 5}, {1, 0, 5}, {1, 1, 5}, {0, 1, 5}};
    // Away from the origin, so that the terms of the sum do not vanish one by one.
    const MKPosition far_square[] = {{10, 20, 0}, {12, 20, 0}, {12, 23, 0}, {10, 23, 0}};
    // A copy, so that the scaling below leaves MKZAxis alone.
    MKUnitVector long_z = MKZAxis;
    long_z *= 2.0;  // not renormalised: scales the area

    struct Case {
        const char* what;
        int count;
        const MKPosition* vertices;
        MKUnitVector normal;
        double expected;
    };
    // The far square measures 2 by 3. Its cross terms are -40, 36, 46 and -30, which add up to 12,
    // and half of that is 6. A count below 3 or a null array is expected to give 0.
    const Case cases[] = {
        {"counter-clockwise", 3, triangle, MKZAxis, 0.5},
        {"seen from the other side", 3, triangle, -MKZAxis, -0.5},
        {"clockwise", 3, reversed, MKZAxis, -0.5},
        {"square in z = 5", 4, square_at_z5, MKZAxis, 1.0},
        {"square away from the origin", 4, far_square, MKZAxis, 6.0},
        {"normal in the polygon's plane", 3, triangle, MKXAxis, 0.0},
        {"normal of length 2", 3, triangle, long_z, 1.0},
        {"two vertices", 2, triangle, MKZAxis, 0.0},
        {"no vertices", 0, triangle, MKZAxis, 0.0},
        {"negative count", -3, triangle, MKZAxis, 0.0},
        {"null array", 3, nullptr, MKZAxis, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Exact comparison works because the coordinates are small integers, so the products, sums
        // and halves have no rounding.
        EXPECT_EQ(GetSignedAreaOfPolygon(c.count, c.vertices, c.normal), c.expected);
    }
}

}  // namespace
