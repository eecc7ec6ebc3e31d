// The library's own trigonometry against exact values: a table of arguments where the
// argument reductions and the polynomials are hardest, with results computed at high
// precision by scripts/gen-trig-constants.py. Every finite result must be the exact value
// correctly rounded (hi of the table), from the two-phase functions and from the accurate
// phase alone; every special value (signed zeros, infinities, the Annex F angles of atan2)
// must match bit for bit, and NaN must come out where the exact result is none.

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "base/trig.h"

namespace {

enum class Fn { kSin, kCos, kAsin, kAtan2 };
enum Kind { kValue, kExact, kNaNResult };

struct Reference {
    Fn fn;
    double a;  // the argument; y for atan2
    double b;  // x for atan2
    Kind kind;
    double hi;  // kValue: the exact result is hi + lo; kExact: the result, bit for bit
    double lo;
};

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const Reference kReferences[] = {
#include "trig_reference.inc"
};

const char* name(Fn fn)
{
    switch (fn) {
    case Fn::kSin:
        return "sin";
    case Fn::kCos:
        return "cos";
    case Fn::kAsin:
        return "asin";
    default:
        return "atan2";
    }
}

double evaluate(const Reference& r, bool accurate_phase = false)
{
    namespace t = tavrel::detail;
    namespace a = tavrel::detail::trig_testing;
    switch (r.fn) {
    case Fn::kSin:
        return accurate_phase ? a::sin_accurate(r.a) : t::sin(r.a);
    case Fn::kCos:
        return accurate_phase ? a::cos_accurate(r.a) : t::cos(r.a);
    case Fn::kAsin:
        return accurate_phase ? a::asin_accurate(r.a) : t::asin(r.a);
    default:
        return accurate_phase ? a::atan2_accurate(r.a, r.b) : t::atan2(r.a, r.b);
    }
}

// The spacing of the doubles at the exact value hi + lo (hi its rounding): half the
// spacing above a power of two when the exact value lies below it.
double ulp_at(double hi, double lo)
{
    const double m = std::fabs(hi);
    if (m < 0x1p-1021)
        return 0x1p-1074;
    const double u = std::ldexp(1.0, std::ilogb(m) - 52);
    const bool power_of_two = std::ldexp(1.0, std::ilogb(m)) == m;
    return power_of_two && lo != 0.0 && std::signbit(lo) != std::signbit(hi) ? u / 2 : u;
}

std::string describe(const Reference& r, double got)
{
    char text[160];
    if (r.fn == Fn::kAtan2)
        std::snprintf(text, sizeof text, "atan2(%a, %a) = %a", r.a, r.b, got);
    else
        std::snprintf(text, sizeof text, "%s(%a) = %a", name(r.fn), r.a, got);
    return text;
}

// hi is the exact value rounded to nearest (the script rounds its 2400-bit value once), so
// a correctly rounded result equals it; the error in ulps is printed besides.
TEST(TrigAccuracy, CorrectlyRoundedAtTheReferenceArguments)
{
    for (const bool accurate_phase : {false, true}) {
        SCOPED_TRACE(accurate_phase ? "accurate phase alone" : "both phases");
        double worst[4] = {};
        int rows[4] = {};
        for (const Reference& r : kReferences) {
            if (r.kind != kValue)
                continue;
            const double got = evaluate(r, accurate_phase);
            const double err = std::fabs((got - r.hi) - r.lo) / ulp_at(r.hi, r.lo);
            const int f = static_cast<int>(r.fn);
            ++rows[f];
            if (err > worst[f])
                worst[f] = err;
            EXPECT_EQ(std::memcmp(&got, &r.hi, sizeof got), 0)
                << describe(r, got) << ", exact " << r.hi << " + " << r.lo;
        }
        for (int f = 0; f < 4; ++f)
            std::printf("%-5s %4d arguments%s, largest error %.3f ulp\n", name(static_cast<Fn>(f)),
                        rows[f], accurate_phase ? " (accurate phase)" : "", worst[f]);
    }
}

TEST(TrigAccuracy, SpecialValuesExactly)
{
    int checked = 0;
    for (const Reference& r : kReferences) {
        if (r.kind == kValue)
            continue;
        ++checked;
        const double got = evaluate(r);
        if (r.kind == kNaNResult)
            EXPECT_TRUE(std::isnan(got)) << describe(r, got);
        else
            EXPECT_EQ(std::memcmp(&got, &r.hi, sizeof got), 0)
                << describe(r, got) << ", expected " << r.hi;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
