// The load-time globals as a program's own static initialiser sees them. The library is
// loaded, and its initialisers have run, before any initialiser of a program that links
// it: the copies below are taken during this program's dynamic initialisation, before
// main, and must already find every value in place. Storage that no initialiser has
// reached yet holds zeros, so an axis read too early would show up as (0, 0, 0) and a
// tolerance copy as 0.

#include <gtest/gtest.h>
#include <tavrel/constants.h>

#include "support/expect_xyz.h"

namespace {

using tavrel_test::expect_same_xyz;

// Copies taken by this program's dynamic initialisation: the values live in another
// module, so none of them can be known before the program starts.
const MKUnitVector x_axis = MKXAxis;
const MKUnitVector y_axis = MKYAxis;
const MKUnitVector z_axis = MKZAxis;
const MKUnitVector null_unit_vector = MKNullUnitVector;
const MKVector null_vector = MKNullVector;
const double area_tolerance = MK_AREA_TOLERANCE;
const double volume_tolerance = MK_VOLUME_TOLERANCE;

// The values themselves are checked by globals_test.cpp; here, only that nothing changed
// between this program's static initialisation and its main.
TEST(LoadOrder, AProgramsStaticInitialiserFindsTheGlobalsSet)
{
    expect_same_xyz(x_axis, MKXAxis);
    expect_same_xyz(y_axis, MKYAxis);
    expect_same_xyz(z_axis, MKZAxis);
    expect_same_xyz(null_unit_vector, MKNullUnitVector);
    expect_same_xyz(null_vector, MKNullVector);
    EXPECT_EQ(area_tolerance, MK_AREA_TOLERANCE);
    EXPECT_EQ(volume_tolerance, MK_VOLUME_TOLERANCE);
}

}  // namespace
