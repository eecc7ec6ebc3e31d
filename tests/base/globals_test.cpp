// The exported globals: values as loaded, the load-time copies and the marker.

#include <cmath>

#include <gtest/gtest.h>
#include <tavrel/constants.h>

#include "support/expect_xyz.h"
#include "support/scoped_global.h"

namespace {

using tavrel_test::expect_xyz;

TEST(Globals, ConstantsAreTheFifteenDigitLiterals)
{
    EXPECT_EQ(MK_PI, 3.14159265358979);
    EXPECT_NE(MK_PI, 3.141592653589793);  // not the double nearest to pi
    EXPECT_EQ(MK_PI_by_2, 1.5707963267949);
    EXPECT_NE(MK_PI_by_2, MK_PI / 2.0);
    EXPECT_EQ(MK_PI_2, 2.0 * MK_PI);
    EXPECT_EQ(PI, MK_PI);
    EXPECT_EQ(PI_by_2, MK_PI_by_2);
    EXPECT_EQ(PI_2, MK_PI_2);
    EXPECT_NE(&PI, &MK_PI);  // separate objects
}

TEST(Globals, TolerancesAndFactorsAsLoaded)
{
    EXPECT_EQ(MK_RESNOR, 1e-9);
    EXPECT_EQ(MK_RESABS, 0.001);
    EXPECT_EQ(MK_SPLINE_POS_TOL, 0.1);
    EXPECT_EQ(MK_DEGREE_TO_RADIAN, MK_PI / 180.0);
    EXPECT_EQ(MK_RADIAN_TO_DEGREE, 180.0 / MK_PI);
    EXPECT_EQ(DEGREE_TO_RADIAN, MK_DEGREE_TO_RADIAN);
    EXPECT_EQ(RADIAN_TO_DEGREE, MK_RADIAN_TO_DEGREE);
    EXPECT_NE(&DEGREE_TO_RADIAN, &MK_DEGREE_TO_RADIAN);
}

// That a program's own static initialisers already find these values is shown by the
// separate program in load_order/.
TEST(Globals, PredefinedVectorsAsLoaded)
{
    expect_xyz(MKXAxis, 1.0, 0.0, 0.0);
    expect_xyz(MKYAxis, 0.0, 1.0, 0.0);
    expect_xyz(MKZAxis, 0.0, 0.0, 1.0);
    expect_xyz(MKNullUnitVector, 0.0, 0.0, 0.0);
    expect_xyz(MKNullVector, 0.0, 0.0, 0.0);
}

TEST(Globals, AreaAndVolumeTolerancesKeepTheirLoadTimeCopy)
{
    EXPECT_EQ(MK_AREA_TOLERANCE, 0.001);
    EXPECT_EQ(MK_VOLUME_TOLERANCE, 0.001);
    ScopedGlobal<double> looser(MK_RESABS, 0.01);
    EXPECT_EQ(MK_AREA_TOLERANCE, 0.001);
    EXPECT_EQ(MK_VOLUME_TOLERANCE, 0.001);
}

TEST(Globals, MarkerReturnsOne) { EXPECT_EQ(HOLMVIK_KORU_INTERNAL_Tavrel(), 1); }

}  // namespace
