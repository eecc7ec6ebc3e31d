#ifndef TAVREL_TESTS_TRANSFORM_CHECKS_H
#define TAVREL_TESTS_TRANSFORM_CHECKS_H

// Checks shared by the transform tests: coordinates, matrices and all six fields of a
// transform, compared exactly (tol 0) or within a stated tolerance.

#include <cmath>

#include <gtest/gtest.h>
#include <tavrel/matrix.h>
#include <tavrel/transform.h>
#include <tavrel/vector.h>

#include "support/expect_xyz.h"

namespace transform_checks {

// Results built from sin, cos and atan2, compared on numbers of order 1: the C runtimes may
// differ in the last bit, and PI and PI_by_2 are fifteen-digit literals about 3.5e-15 short
// of pi and pi / 2, so cos(PI_by_2) is -3.5e-15 rather than 0.
const double kTrigRounding = 1e-14;

using tavrel_test::expect_near_or_eq;
using tavrel_test::expect_same_xyz;
using tavrel_test::expect_xyz;

inline void expect_matrix(const MKMatrix& m, const MKMatrix& expected, double tol = 0.0)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            SCOPED_TRACE(testing::Message() << "element (" << i << ", " << j << ")");
            expect_near_or_eq(m.element(i, j), expected.element(i, j), tol);
        }
}

// All six fields; the numbers within `tol`, the flags exactly.
inline void expect_fields(const MKTransf& t, const MKMatrix& affine, const MKVector& translation,
                          double scaling, int rotate, int reflect, int shear, double tol = 0.0)
{
    expect_matrix(t.get_affine_part(), affine, tol);
    {
        SCOPED_TRACE("translation");
        expect_same_xyz(t.get_translation_part(), translation, tol);
    }
    EXPECT_EQ(t.get_scaling_part(), scaling);
    EXPECT_EQ(t.get_rotate_flag(), rotate);
    EXPECT_EQ(t.get_reflect_flag(), reflect);
    EXPECT_EQ(t.get_shear_flag(), shear);
}

inline void expect_identity(const MKTransf& t)
{
    expect_fields(t, GetScalingMatrix(1.0), MKVector(), 1.0, 0, 0, 0);
}

}  // namespace transform_checks

#endif  // TAVREL_TESTS_TRANSFORM_CHECKS_H
