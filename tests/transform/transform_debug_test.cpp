// The text dump of a transform, byte for byte.

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <tavrel/transform.h>

#include "support/dump_text.h"
#include "support/seeded.h"

namespace {

// What debug() writes.
std::string dump(const MKTransf& t, const char* label)
{
    std::string text;
    // The failure is recorded without leaving the function, because a helper that returns a string
    // cannot use the fatal assertions. The caller's comparison then still runs on whatever text
    // holds, so one missing file can show up as two failures.
    if (!tavrel_test::read_dump(t, label, text))
        ADD_FAILURE() << "no temporary file";
    return text;
}

// The leading newline ends the label line, so the body is also the whole dump when there is no
// label. Each number is padded on the left to 15 characters, one space separates the columns, and
// no space follows the last one.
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

// Numbers of every width, rounded to six decimals; the flags are not written.
MKTransf wide_numbers()
{
    const MKMatrix a(MKVector(-0.5, 12345678.5, 0.0000004), MKVector(0, 1, 0), MKVector(0, 0, 1));
    return MKTransf(a, MKVector(123456789.25, 4.0, 7.1234564), -3.0, 1, 1, 1);
}
const char kWideNumbersText[] = "M\n Affine part : \n"
                                "      -0.500000 12345678.500000        0.000000\n"
                                "       0.000000        1.000000        0.000000\n"
                                "       0.000000        0.000000        1.000000\n"
                                "\n Translation part : \n"
                                "123456789.250000        4.000000        7.123456\n"
                                "\n Scaling part : \n"
                                "      -3.000000\n\n";

TEST(TransformDump, NumbersFillFifteenCharactersOrMore)
{
    EXPECT_EQ(dump(wide_numbers(), "M"), kWideNumbersText);
}

// The scaling line of the dump of a transform whose scale is x: x as "%15.6f" writes it.
std::string scale_field(double x)
{
    const std::string text = dump(MKTransf(MKMatrix(), MKVector(), x, 0, 0, 0), "");
    const std::string heading = "\n Scaling part : \n";
    const std::size_t at = text.find(heading);
    if (at == std::string::npos || text.size() < at + heading.size() + 2)
        return "(no scaling line)";
    return text.substr(at + heading.size(), text.size() - at - heading.size() - 2);
}

// The digits are the library's own, the same on every platform: the exact binary value
// correctly rounded to six decimals, ties to even (only odd multiples of 2^-7 lie exactly
// halfway), and the C locale's spelling of infinities and NaN.
TEST(TransformDump, NumbersAsTheCLocaleWritesThem)
{
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        double x;
        const char* expected;
    };
    const Case cases[] = {
        {"zero", 0.0, "       0.000000"},
        {"negative zero keeps its sign", -0.0, "      -0.000000"},
        {"negative, rounding to zero", -2.5e-7, "      -0.000000"},
        {"tie rounds to the even digit, down", 0.0078125, "       0.007812"},
        {"tie rounds to the even digit, up", 0.0234375, "       0.023438"},
        {"tie above the point", 36.0078125, "      36.007812"},
        {"tie, negative", -127.0 / 128.0, "      -0.992188"},
        {"just below a half millionth", 5e-7, "       0.000000"},
        {"just above a half millionth", 5.000000000000001e-7, "       0.000001"},
        {"below a tie", 999999.9999995, "  999999.999999"},
        {"carry through every digit", 9.9999999, "      10.000000"},
        {"smallest subnormal", 5e-324, "       0.000000"},
        {"smallest normal", 2.2250738585072014e-308, "       0.000000"},
        {"fills the field", 12345678.5, "12345678.500000"},
        {"exact beyond 2^53", 9007199254740994.0, "9007199254740994.000000"},
        {"a quarter beyond 10^15", 1e15 + 0.25, "1000000000000000.250000"},
        {"power of ten", 1e22, "10000000000000000000000.000000"},
        {"largest double", 1.7976931348623157e308,
         "17976931348623157081452742373170435679807056752584499659891747680315726078002853876058"
         "95586327668781715404589535143824642343213268894641827684675467035375169860499105765512"
         "82076245490090389328944075868508455133942304583236903222948165808559332123348274797826"
         "204144723168738177180919299881250404026184124858368.000000"},
        {"infinity", kInf, "            inf"},
        {"negative infinity", -kInf, "           -inf"},
        {"NaN", kNaN, "            nan"},
        {"NaN with the sign bit", std::copysign(kNaN, -1.0), "           -nan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(scale_field(c.x), c.expected);
    }
}

#ifdef __GLIBC__
// glibc's printf in the C locale writes the exact value correctly rounded, ties to even:
// the reference for seeded values over the whole range of doubles.
TEST(TransformDump, SameTextAsGlibcPrintf)
{
    tavrel_test::Seeded g(0x7e57d0);
    auto draw = [&g] {
        std::uint64_t u = g.next();
        switch (g.below(4)) {
        case 0:  // any finite double
            if (((u >> 52) & 0x7ff) == 0x7ff)
                u ^= std::uint64_t{1} << 62;
            break;
        case 1:  // |x| in [2^-24, 2^60): digits on both sides of the point
            u = (u & 0x800fffffffffffffu) |
                (static_cast<std::uint64_t>(1023 - 24 + g.below(84)) << 52);
            break;
        case 2: {  // a multiple of 2^-7 to 2^-22: ties at the sixth decimal and near them
            const double k = static_cast<double>(static_cast<std::int64_t>(u >> 34) - (1 << 29));
            const double x = std::ldexp(k, -7 - g.below(16));
            std::memcpy(&u, &x, sizeof u);
            break;
        }
        default:  // subnormal or tiny
            u &= 0x801fffffffffffffu;
        }
        double x;
        std::memcpy(&x, &u, sizeof x);
        return x;
    };
    for (int i = 0; i < 2000; ++i) {
        double e[13];
        for (double& x : e) x = draw();
        const MKTransf t(MKMatrix(MKVector(e[0], e[1], e[2]), MKVector(e[3], e[4], e[5]),
                                  MKVector(e[6], e[7], e[8])),
                         MKVector(e[9], e[10], e[11]), e[12], 0, 0, 0);
        char expected[4096];
        const char row[] = "%15.6f %15.6f %15.6f\n";
        int n = std::snprintf(expected, sizeof expected, "T\n Affine part : \n");
        for (int r = 0; r < 3; ++r)
            n += std::snprintf(expected + n, sizeof expected - n, row, e[3 * r], e[3 * r + 1],
                               e[3 * r + 2]);
        n += std::snprintf(expected + n, sizeof expected - n, "\n Translation part : \n");
        n += std::snprintf(expected + n, sizeof expected - n, row, e[9], e[10], e[11]);
        std::snprintf(expected + n, sizeof expected - n, "\n Scaling part : \n%15.6f\n\n", e[12]);
        ASSERT_EQ(dump(t, "T"), expected) << "transform " << i;
    }
}
#endif

// A caller's LC_NUMERIC does not reach the dump: a decimal-comma locale still gets points.
TEST(TransformDump, DecimalPointWhateverTheLocale)
{
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "German_Germany.1252", "de-DE"};
    const char* chosen = nullptr;
    for (const char* name : names) {
        if (std::setlocale(LC_NUMERIC, name) && std::localeconv()->decimal_point[0] == ',') {
            chosen = name;
            break;
        }
    }
    if (!chosen) {
        std::setlocale(LC_NUMERIC, before.c_str());
        GTEST_SKIP() << "no decimal-comma locale here (on Debian: localedef -i de_DE -f UTF-8 "
                        "de_DE.UTF-8)";
    }
    SCOPED_TRACE(chosen);
    char printed[32];
    std::snprintf(printed, sizeof printed, "%.6f", 1.5);
    const std::string text = dump(wide_numbers(), "M");
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_STREQ(printed, "1,500000");  // the locale is really in force
    EXPECT_EQ(text, kWideNumbersText);
}

}  // namespace
