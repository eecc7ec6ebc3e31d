// The library's own trigonometry beside other implementations, over millions of seeded
// arguments: the C library (glibc, whose functions are within about half an ulp) and, when
// it is installed, SLEEF's deterministic 1-ulp scalar functions. Two results within 1 ulp
// of the exact value each may lie 1 ulp apart; more means one of them is wrong. Linux only:
// other C runtimes are not that accurate.

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <gtest/gtest.h>

#include "base/trig.h"
#include "trig_samples.h"

#ifdef TAVREL_HAVE_SLEEF
#include <sleef.h>
#endif

namespace {

using tavrel_test::Seeded;
using tavrel_test::ulps_apart;

#ifdef __OPTIMIZE__
[[maybe_unused]] constexpr int kScale = 1;
#else
// Unoptimised (sanitizer) builds run a tenth of the arguments.
[[maybe_unused]] constexpr int kScale = 10;
#endif

struct Tally {
    const char* what;
    long count = 0;
    long differing = 0;
    std::uint64_t worst = 0;
    char worst_case[128] = "";

    void add(double ours, double theirs, const char* format, double a, double b = 0.0)
    {
        ++count;
        const std::uint64_t d = ulps_apart(ours, theirs);
        differing += d != 0;
        if (d > worst || (d > 1 && worst_case[0] == 0)) {
            worst = d;
            std::snprintf(worst_case, sizeof worst_case, format, a, b);
        }
    }
    void report() const
    {
        std::printf("%-22s %8ld arguments, %6ld differ, at most %" PRIu64 " ulp apart%s%s\n", what,
                    count, differing, worst, worst > 1 ? " at " : "", worst > 1 ? worst_case : "");
    }
};

// Runs `n` seeded comparisons of each function with the reference implementation given.
// `skip(reference_result)` leaves out results outside the reference's own promise.
template <class Sin, class Cos, class Asin, class Atan2, class Skip>
void compare_all(const char* who, int n, Sin ref_sin, Cos ref_cos, Asin ref_asin, Atan2 ref_atan2,
                 Skip skip)
{
    Seeded g(20240611);
    std::string label = who;
    Tally sin_t{nullptr}, cos_t{nullptr}, asin_t{nullptr}, atan2_t{nullptr};
    const std::string names[4] = {"sin vs " + label, "cos vs " + label, "asin vs " + label,
                                  "atan2 vs " + label};
    sin_t.what = names[0].c_str();
    cos_t.what = names[1].c_str();
    asin_t.what = names[2].c_str();
    atan2_t.what = names[3].c_str();
    for (int i = 0; i < n; ++i) {
        const double x = tavrel_test::sin_cos_argument(g);
        double r = ref_sin(x);
        if (!skip(r))
            sin_t.add(tavrel::detail::sin(x), r, "%a", x);
        r = ref_cos(x);
        if (!skip(r))
            cos_t.add(tavrel::detail::cos(x), r, "%a", x);
        if (i % 4 != 3) {  // three asin arguments to four of the others
            const double a = tavrel_test::asin_argument(g);
            r = ref_asin(a);
            if (!skip(r))
                asin_t.add(tavrel::detail::asin(a), r, "%a", a);
        }
        double y, xx;
        tavrel_test::atan2_arguments(g, y, xx);
        r = ref_atan2(y, xx);
        if (!skip(r))
            atan2_t.add(tavrel::detail::atan2(y, xx), r, "(%a, %a)", y, xx);
    }
    for (const Tally* t : {&sin_t, &cos_t, &asin_t, &atan2_t}) {
        t->report();
        EXPECT_LE(t->worst, 1u) << t->what << " at " << t->worst_case;
    }
}

// Of each function (asin: three quarters of it). Neither constant is read where neither
// glibc nor SLEEF is there to compare with.
[[maybe_unused]] constexpr int kArguments = 800000;

#if defined(__GLIBC__)
TEST(TrigCompare, WithinOneUlpOfTheCLibrary)
{
    compare_all(
        "glibc", kArguments / kScale, [](double x) { return std::sin(x); },
        [](double x) { return std::cos(x); }, [](double x) { return std::asin(x); },
        [](double y, double x) { return std::atan2(y, x); }, [](double) { return false; });
}
#endif

#ifdef TAVREL_HAVE_SLEEF
TEST(TrigCompare, WithinOneUlpOfSleef)
{
    // SLEEF promises its bound for normal results only; near and below the smallest
    // normal double (atan2 of a tiny ratio) it loses bits.
    compare_all("sleef", kArguments / 2 / kScale, Sleef_sind1_u10purec, Sleef_cosd1_u10purec,
                Sleef_asind1_u10purec, Sleef_atan2d1_u10purec,
                [](double r) { return r != 0.0 && std::fabs(r) < 0x1p-1000; });
}
#endif

}  // namespace
