// The public headers compile after macros that callers' code and system headers commonly
// define, and give them back unchanged: the plain names of the library's constants, the
// lower-case min and max of <windows.h> (without NOMINMAX) and a few other words it and
// X11's headers take.
#include <gtest/gtest.h>

#define PI 3.14
#define PI_by_2 1.57
#define PI_2 6.28
#define DEGREE_TO_RADIAN 0.0175
#define RADIAN_TO_DEGREE 57.3
// As <windows.h> has them, when GoogleTest has not brought them in already.
#ifndef min
#define min(a, b) (((a) < (b)) ? (a) : (b))
#endif
#ifndef max
#define max(a, b) (((a) > (b)) ? (a) : (b))
#endif
#ifndef near
#define near
#endif
#ifndef far
#define far
#endif
#ifndef small
#define small char
#endif
#define None 0L
#define Bool int
#define True 1
#define False 0

#include <tavrel/tavrel.h>

namespace {

TEST(Macros, TheCallersMacrosKeepTheirMeaning)
{
    EXPECT_EQ(PI, 3.14);
    EXPECT_EQ(PI_by_2, 1.57);
    EXPECT_EQ(PI_2, 6.28);
    EXPECT_EQ(DEGREE_TO_RADIAN, 0.0175);
    EXPECT_EQ(RADIAN_TO_DEGREE, 57.3);
    EXPECT_EQ(min(1, 2), 1);
    EXPECT_EQ(max(1, 2), 2);
}

#undef PI
#undef PI_by_2
#undef PI_2
#undef DEGREE_TO_RADIAN
#undef RADIAN_TO_DEGREE

// Without the macros the plain names are the library's globals again, declared under
// their own names while the macros stood.
TEST(Macros, TheGlobalsAreDeclaredUnderTheirOwnNames)
{
    EXPECT_EQ(PI, MK_PI);
    EXPECT_EQ(PI_by_2, MK_PI_by_2);
    EXPECT_EQ(PI_2, MK_PI_2);
    EXPECT_EQ(DEGREE_TO_RADIAN, MK_DEGREE_TO_RADIAN);
    EXPECT_EQ(RADIAN_TO_DEGREE, MK_RADIAN_TO_DEGREE);
}

}  // namespace
