// The text dump of a transform, byte for byte.

#include <string>

#include <gtest/gtest.h>
#include <tavrel/transform.h>

#include "support/dump_text.h"

namespace {

// What debug() writes.
std::string dump(const MKTransf& t, const char* label)
{
    std::string text;
    if (!tavrel_test::read_dump(t, label, text))
        ADD_FAILURE() << "no temporary file";
    return text;
}

const char kIdentityBody[] = "\n Affine part : \n"
                             "       1.000000        0.000000        0.000000\n"
                             "       0.000000        1.000000        0.000000\n"
                             "       0.000000        0.000000        1.000000\n"
                             "\n Translation part : \n"
                             "       0.000000        0.000000        0.000000\n"
                             "\n Scaling part : \n"
                             "       1.000000\n\n";

TEST(TransformDump, IdentityLayout)
{
    EXPECT_EQ(dump(MKTransf(), "T"), std::string("T") + kIdentityBody);
    EXPECT_EQ(dump(MKTransf(), ""), kIdentityBody);
    EXPECT_EQ(dump(MKTransf(), nullptr), kIdentityBody);
    MKTransf().debug("ignored", nullptr);  // a null stream: the call returns, writing nothing
}

TEST(TransformDump, ElementsInRowAndColumnOrder)
{
    // Nine distinct elements, so that any exchange of rows or columns shows.
    const MKMatrix a(MKVector(1, 2, 3), MKVector(4, 5, 6), MKVector(7, 8, 9));
    const MKTransf t(a, MKVector(10, 11, 12), 13.0, 0, 0, 0);
    EXPECT_EQ(dump(t, "R"), "R\n Affine part : \n"
                            "       1.000000        2.000000        3.000000\n"
                            "       4.000000        5.000000        6.000000\n"
                            "       7.000000        8.000000        9.000000\n"
                            "\n Translation part : \n"
                            "      10.000000       11.000000       12.000000\n"
                            "\n Scaling part : \n"
                            "      13.000000\n\n");
}

TEST(TransformDump, LabelIsWrittenVerbatim)
{
    const char* label = "100% %s %d %n %%";  // would crash or misprint as a format
    EXPECT_EQ(dump(MKTransf(), label), std::string(label) + kIdentityBody);
}

TEST(TransformDump, NumbersFillFifteenCharactersOrMore)
{
    const MKMatrix a(MKVector(-0.5, 12345678.5, 0.0000004), MKVector(0, 1, 0), MKVector(0, 0, 1));
    // Flags are not written; numbers round to six decimals.
    const MKTransf t(a, MKVector(123456789.25, 4.0, 7.1234564), -3.0, 1, 1, 1);
    EXPECT_EQ(dump(t, "M"), "M\n Affine part : \n"
                            "      -0.500000 12345678.500000        0.000000\n"
                            "       0.000000        1.000000        0.000000\n"
                            "       0.000000        0.000000        1.000000\n"
                            "\n Translation part : \n"
                            "123456789.250000        4.000000        7.123456\n"
                            "\n Scaling part : \n"
                            "      -3.000000\n\n");
}

}  // namespace
