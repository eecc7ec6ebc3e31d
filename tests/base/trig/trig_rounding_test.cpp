// Correct rounding of the library's trigonometry where it is hardest to get: the committed
// table of arguments whose exact results lie closest to a midpoint between two doubles
// (scripts/gen-trig-constants.py), checked bit for bit through both phases and through the
// accurate phase alone, with its constants from tables and computed at run time; and seeded
// arguments of every range, where the two-phase result must equal the accurate phase's.
// The accurate phase decides only when its bound does, so any disagreement is a fault of
// one bound or the other.

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "base/trig.h"
#include "trig_samples.h"

namespace {

namespace trig = tavrel::detail;
namespace accurate = tavrel::detail::trig_testing;
using tavrel_test::Seeded;

enum class Fn { kSin, kCos, kAsin, kAtan2 };

struct HardCase {
    Fn fn;
    double a;  // the argument; y for atan2
    double b;  // x for atan2
    double expected;
    double log2_distance;  // of the exact result from the nearest midpoint, in ulps
};

const HardCase kHardCases[] = {
#include "trig_hard_cases.inc"
};

const char* const kNames[] = {"sin", "cos", "asin", "atan2"};

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

double two_phase(Fn fn, double a, double b)
{
    switch (fn) {
    case Fn::kSin:
        return trig::sin(a);
    case Fn::kCos:
        return trig::cos(a);
    case Fn::kAsin:
        return trig::asin(a);
    default:
        return trig::atan2(a, b);
    }
}

double accurate_phase(Fn fn, double a, double b)
{
    switch (fn) {
    case Fn::kSin:
        return accurate::sin_accurate(a);
    case Fn::kCos:
        return accurate::cos_accurate(a);
    case Fn::kAsin:
        return accurate::asin_accurate(a);
    default:
        return accurate::atan2_accurate(a, b);
    }
}

TEST(TrigRounding, HardCasesBitForBit)
{
    int rows[4] = {};
    double closest[4] = {0, 0, 0, 0};
    const unsigned long runs_before = accurate::accurate_runs();
    for (const HardCase& c : kHardCases) {
        const int f = static_cast<int>(c.fn);
        SCOPED_TRACE(testing::Message()
                     << kNames[f] << "(" << std::hexfloat << c.a << ", " << c.b << ")");
        ++rows[f];
        closest[f] = std::fmin(closest[f], c.log2_distance);
        const double got = two_phase(c.fn, c.a, c.b);
        EXPECT_TRUE(same_bits(got, c.expected)) << std::hexfloat << got << " != " << c.expected;
    }
    const unsigned long fallbacks = accurate::accurate_runs() - runs_before;
    for (int f = 0; f < 4; ++f)
        std::printf("%-5s %4d hard cases, the closest 2^%.1f ulp from a midpoint\n", kNames[f],
                    rows[f], closest[f]);
    std::printf("the accurate phase ran for %lu of %zu\n", fallbacks, std::size(kHardCases));
}

TEST(TrigRounding, AccuratePhaseAloneOnTheHardCases)
{
    for (const bool at_run_time : {false, true}) {
        SCOPED_TRACE(at_run_time ? "constants computed at run time" : "constants from tables");
        accurate::set_constants_at_run_time(at_run_time);
        for (const HardCase& c : kHardCases) {
            SCOPED_TRACE(testing::Message() << kNames[static_cast<int>(c.fn)] << "("
                                            << std::hexfloat << c.a << ", " << c.b << ")");
            const double got = accurate_phase(c.fn, c.a, c.b);
            EXPECT_TRUE(same_bits(got, c.expected)) << std::hexfloat << got << " != " << c.expected;
        }
    }
    accurate::set_constants_at_run_time(false);
}

// Results below the smallest normal double: atan2 of a tiny ratio, where the quotient can
// be exactly a midpoint of the subnormal grid (and atan, just below it, rounds down), and
// sin and asin of subnormal arguments.
TEST(TrigRounding, SubnormalResults)
{
    struct Case {
        const char* what;
        double y, x, expected;
    };
    const Case cases[] = {
        {"1.5 * 2^-1074: a midpoint, rounds down", 0x3p-1074, 2.0, 0x1p-1074},
        {"2.5 * 2^-1074: a midpoint, rounds down", 0x5p-1074, 2.0, 0x2p-1074},
        {"just above a midpoint", 0x3p-1074, 0x1.fffffffffffffp0, 0x2p-1074},
        {"0.5 * 2^-1074: a midpoint, rounds to zero", 0x1p-1074, 2.0, 0.0},
        {"the top subnormal midpoint rounds down", 0x1.fffffffffffffp-1022, 2.0,
         0x0.fffffffffffffp-1022},
        {"the smallest normal result", 0x1p-1021, 2.0, 0x1p-1022},
        {"a normal quotient", 0x1p-1000, 0x1p20, 0x1p-1020},
        {"an exact subnormal quotient", 0x3p-1050, 0x1p24, 0x3p-1074},
        {"negative y", -0x3p-1074, 2.0, -0x1p-1074},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(same_bits(trig::atan2(c.y, c.x), c.expected))
            << std::hexfloat << trig::atan2(c.y, c.x) << " != " << c.expected;
    }
    for (const double x : {0x1p-1074, -0x1p-1074, 0x1.8p-1060, 0x0.fffffffffffffp-1022}) {
        EXPECT_TRUE(same_bits(trig::sin(x), x)) << std::hexfloat << x;
        EXPECT_TRUE(same_bits(trig::asin(x), x)) << std::hexfloat << x;
    }
}

// The edges of the fast kernels' ranges, where a table index or a formula changes: sin and
// cos halfway between multiples of pi/1024 (the reduction's k changes; the octant edges,
// odd multiples of pi/4, included), across the whole medium range, and at 2^12 and 2^20,
// where the reduction changes method; asin halfway between
// the table's points c = i/256, directly for |x| <= 1/2 and through t = sqrt((1 - |x|)/2)
// above; atan2 with n/d halfway between them and next to 1, in every octant. A few doubles
// on either side of each edge, through both phases, must give the accurate phase's bits.
TEST(TrigRounding, KernelEdgesAgreeWithTheAccuratePhase)
{
    struct Arg {
        Fn fn;
        double a, b;
    };
    std::vector<Arg> args;
    auto around = [&](Fn fn, double a, double b, int ulps) {
        double lo = a, hi = a;
        for (int i = 0; i < ulps; ++i) {
            lo = std::nextafter(lo, -INFINITY);
            hi = std::nextafter(hi, INFINITY);
        }
        for (double v = lo; v <= hi; v = std::nextafter(v, INFINITY)) args.push_back({fn, v, b});
    };
    constexpr double kStep = 0x1.921fb54442d18p-9;  // pi/1024, to about 2^-54
    for (const long m : {0L, 1L, 255L, 256L, 511L, 767L, 768L, 1023L, 2047L, 12345L, 1000001L,
                         (1L << 27) + 3, (1L << 28) + 256, 333000000L})
        for (const double sign : {1.0, -1.0}) {
            around(Fn::kSin, sign * (static_cast<double>(m) + 0.5) * kStep, 0.0, 6);
            around(Fn::kCos, sign * (static_cast<double>(m) + 0.5) * kStep, 0.0, 6);
        }
    for (const double x : {0x1p12, -0x1p12, 0x1p20, -0x1p20}) {  // where the reduction changes
        around(Fn::kSin, x, 0.0, 6);
        around(Fn::kCos, x, 0.0, 6);
    }
    // Next to multiples of pi/1024, where the reductions leave the smallest remainders and
    // their exact subtractions are tested hardest: m (C24 + rest), with C24 pi/1024 cut to 24
    // bits (m C24 exact), is within an ulp of m pi/1024.
    constexpr double kStep24 = 0x1.921fb4p-9, kStepRest = 0x1.4442d18469899p-33;
    for (const long m : {1L, 2L, 3L, 511L, 512L, 1024L, 4097L, 1335000L, (1L << 21) - 3,
                         (1L << 22) + 1, (1L << 28) + 5, 333000001L})
        for (const double sign : {1.0, -1.0}) {
            const double x = sign * (static_cast<double>(m) * kStep24 +
                                     static_cast<double>(m) * kStepRest);
            around(Fn::kSin, x, 0.0, 4);
            around(Fn::kCos, x, 0.0, 4);
        }
    for (int i = 0; i < 128; ++i) {
        const double c = (i + 0.5) / 256.0;  // exact
        around(Fn::kAsin, c, 0.0, 3);
        around(Fn::kAsin, -(1.0 - 2.0 * c * c), 0.0, 3);  // t = c
    }
    around(Fn::kAsin, 0.5, 0.0, 4);
    for (int i = 0; i < 256; ++i) {
        const double c = (i + 0.5) / 256.0;
        around(Fn::kAtan2, c, 1.0, 2);
        around(Fn::kAtan2, 1.0, -c, 2);
    }
    for (const double x : {1.0, -1.0}) {
        around(Fn::kAtan2, 1.0, x, 4);
        around(Fn::kAtan2, -x, 1.0, 4);
    }
    // Where the usual arguments end: ratios with exponents 58 apart, operands next to
    // 2^500 and 2^-500; and asin next to 2^-26 and to 1.
    for (const double q : {0x1p-58, 0x1.fffffffffffffp-58, 0x1p-59, 0x1.8p-59}) {
        around(Fn::kAtan2, q, 1.0, 2);
        around(Fn::kAtan2, -1.0, -q, 2);
    }
    for (const double big : {0x1p500, 0x1p-500}) {
        around(Fn::kAtan2, big, 0.75 * big, 2);
        around(Fn::kAtan2, -0.6 * big, big, 2);
    }
    around(Fn::kAsin, 0x1p-26, 0.0, 3);
    around(Fn::kAsin, -0x1p-26, 0.0, 3);
    around(Fn::kAsin, 0x1.ffffffffffffcp-1, 0.0, 2);
    around(Fn::kAsin, -0x1.ffffffffffffcp-1, 0.0, 2);
    long differing = 0;
    for (const Arg& arg : args) {
        const double got = two_phase(arg.fn, arg.a, arg.b);
        const double want = accurate_phase(arg.fn, arg.a, arg.b);
        if (!same_bits(got, want) && ++differing <= 5)
            ADD_FAILURE() << kNames[static_cast<int>(arg.fn)] << " at " << std::hexfloat << arg.a
                          << ", " << arg.b << ": " << got << " but the accurate phase gives "
                          << want;
    }
    EXPECT_EQ(differing, 0) << "of " << args.size() << " arguments";
}

// Unoptimised (sanitizer) builds, and runs under valgrind (whose preloaded library is in
// LD_PRELOAD), check a fiftieth of the arguments: the accurate phase is slow there.
long argument_scale()
{
#ifdef __OPTIMIZE__
    const char* preload = std::getenv("LD_PRELOAD");
    return preload && std::strstr(preload, "vgpreload") ? 50 : 1;
#else
    return 50;
#endif
}

// Runs `count` seeded arguments through both phases and the accurate phase alone, and
// reports how often the rounding test sent the call on to the accurate phase.
template <class Draw>
void agree_with_accurate_phase(const char* what, Fn fn, std::uint64_t seed, long count, Draw draw)
{
    Seeded g(seed);
    long checked = 0, fallbacks = 0, differing = 0;
    for (long i = 0, n = count / argument_scale(); i < n; ++i) {
        double a = 0.0, b = 0.0;
        draw(g, a, b);
        const unsigned long before = accurate::accurate_runs();
        const double got = two_phase(fn, a, b);
        fallbacks += static_cast<long>(accurate::accurate_runs() - before);
        const double want = accurate_phase(fn, a, b);
        ++checked;
        if (!same_bits(got, want) && !(std::isnan(got) && std::isnan(want))) {
            if (++differing <= 5)
                ADD_FAILURE() << what << " at " << std::hexfloat << a << ", " << b << ": " << got
                              << " but the accurate phase gives " << want;
        }
    }
    std::printf("%-28s %8ld arguments, %ld differ, the accurate phase ran for %ld (1 in %.0f)\n",
                what, checked, differing, fallbacks,
                fallbacks ? static_cast<double>(checked) / fallbacks : 0.0);
}

// sin and cos up to 2^20 (the medium reduction and the kernel alone): every binade, the
// doubles next to multiples of pi/2, and ordinary angles.
void ordinary_angle(Seeded& g, double& x, double&)
{
    switch (g.below(3)) {
    case 0:
        x = g.unit() * 16.0 - 8.0;
        break;
    case 1:
        x = tavrel_test::with_exponent(g, -27, 19);
        break;
    default: {
        const double k = static_cast<double>(1 + g.below(1 << 19));
        const double c = k * 0x1.921fb54442d18p0;
        x = g.sign() * (c + (g.below(9) - 4) * std::ldexp(1.0, std::ilogb(c) - 52));
    }
    }
}

void huge_angle(Seeded& g, double& x, double&) { x = tavrel_test::with_exponent(g, 20, 1023); }

void asin_arg(Seeded& g, double& x, double&) { x = tavrel_test::asin_argument(g); }

void atan2_args(Seeded& g, double& y, double& x) { tavrel_test::atan2_arguments(g, y, x); }

TEST(TrigRounding, SinAgreesWithTheAccuratePhaseUpTo2To20)
{
    agree_with_accurate_phase("sin, |x| < 2^20", Fn::kSin, 1901, 300000, ordinary_angle);
}

TEST(TrigRounding, CosAgreesWithTheAccuratePhaseUpTo2To20)
{
    agree_with_accurate_phase("cos, |x| < 2^20", Fn::kCos, 1902, 300000, ordinary_angle);
}

TEST(TrigRounding, SinCosAgreeWithTheAccuratePhaseForHugeArguments)
{
    agree_with_accurate_phase("sin, |x| >= 2^20", Fn::kSin, 1903, 150000, huge_angle);
    agree_with_accurate_phase("cos, |x| >= 2^20", Fn::kCos, 1904, 150000, huge_angle);
}

TEST(TrigRounding, AsinAgreesWithTheAccuratePhase)
{
    agree_with_accurate_phase("asin", Fn::kAsin, 1905, 300000, asin_arg);
}

TEST(TrigRounding, Atan2AgreesWithTheAccuratePhase)
{
    agree_with_accurate_phase("atan2", Fn::kAtan2, 1906, 300000, atan2_args);
}

}  // namespace
