// The library's own sin, cos, asin and atan2, correctly rounded.
//
// Implementation notes. Everything is IEEE 754 double arithmetic with round to nearest,
// each operation rounded once (the library is compiled with -ffp-contract=off; an x87
// build with extended intermediates would break the exact steps and is refused below),
// plus integer arithmetic in 64-bit words (products through a portable 64 x 64 -> 128
// multiplication in 32-bit halves). The exact error of a sum or product is recovered by
// the classical error-free transformations: fast_two_sum (Dekker) and two_prod (Dekker's
// product with Veltkamp's split, as no fused multiply-add may be used), or products of
// numbers cut to 26 significant bits (high_half), which are exact. Values carried as
// hi + lo are "double-double". u = 2^-53 below.
//
// Every function runs in two phases (Ziv's strategy).
//
// 1. The fast phase computes the result as hi + lo together with a bound e >= |hi + lo - f|
//    on its error, derived at each kernel below, and tests
//        hi + (lo - e) == hi + (lo + e).
//    Rounding to nearest is monotonic, so when the two sides agree every value of
//    [hi + lo - e, hi + lo + e], the exact f among them, has that rounding. The two inner
//    sums are rounded themselves: |fl(lo +- e) - (lo +- e)| <= u (|lo| + e). No function
//    normalises hi + lo for the test (that would cost a fast_two_sum per call): lo is a
//    small fraction of hi (below 2^-17 of it), and each bound carries u (|lo| + e) itself.
//    The bounds make the test fail for about one argument in 2^13 to 2^15.
// 2. Only then the accurate phase runs: fixed-point numbers of n 64-bit words (one integer
//    word, two's complement, and F = 64 (n - 1) fraction bits), with integer arithmetic
//    that truncates (each multiplication, division and square root is off by less than
//    one unit 2^-F of the last place, an "ulp" of the fixed point: products are formed in
//    full, quotients by long division on 32-bit digits, square roots by Newton's integer
//    iteration, quotients by small integers through exact reciprocals). Each step's error
//    is counted in such ulps; the result v with bound E decides the rounding when the
//    doubles nearest to v - E and v + E are one and the same. When they differ, F doubles
//    and the phase runs again. pi and 2/pi come from their tables (52 words), past their
//    end pi from Machin's formula and 2/pi from a long division of 2 by it, so no
//    precision is out of reach. The loop ends for every argument it is given: sin, cos,
//    asin and atan of a nonzero rational number are transcendental (Lindemann-Weierstrass),
//    so f is never a midpoint between two doubles, nor a double, and |f - midpoint| > 0 is
//    eventually larger than the bound, which halves with every doubling of F. The exact
//    cases (sin 0, cos 0, asin 0, asin +-1, atan2 with a zero or an infinity) never get
//    there: they are answered first.
//
// Results too small to matter are settled exactly before either phase: sin x and asin x
// for |x| < 2^-26 round to x (|x^3 / 6| is below a quarter of the spacing of the doubles
// below x, which is what a power of two needs), cos x for |x| < 2^-27 rounds to 1 (x^2 / 2
// < 2^-54), and atan(q) for q = n/d < 2^-60 rounds as q does, with one exception treated
// apart: in the subnormal range n/d can be a midpoint of the 2^-1074 grid itself, and then
// atan(q), just below it, rounds down (see tiny_atan). Elsewhere q is never within 2^-107
// relative of a midpoint (its numerator n - mid * d is a nonzero multiple of the last bit
// of n or d), far more than |q^3 / 3| < 2^-120 q.
//
// sin, cos: x = k h + r with h = pi/1024, k modulo 2048 and |r| <= h/2 (1 + 2^-20),
// r = hi + lo:
//   - |x| < 2^12: the same with two 32-bit parts and a third (reduce_short), |error| <
//     2^-108, absolute.
//   - |x| < 2^20: Cody and Waite's reduction with h split into three 24-bit parts and a
//     fourth (reduce_medium): k < 2^29 times a 24-bit part is exact, x - k C1 is exact
//     (Sterbenz), the next two parts are subtracted exactly (the remainders are multiples
//     of the parts' last bits, so one subtraction is exact and fast_two_sum exact for the
//     others), and what is rounded (k C4 and a small sum) leaves |error| < 2^-102.5,
//     absolute.
//   - larger |x|: Payne and Hanek's reduction in integers (reduce_large): the bits of 2/pi
//     above weight 2^-(e-2) only add multiples of 4 to |x| * 2/pi (x = m 2^e), so a window
//     of 192 bits from there on, times m modulo 2^192, holds the quadrant and 190 bits of
//     fraction, wrong by less than 2^53 2^-192 = 2^-139 (the bits past the window). Its top
//     11 bits are k (rounded to nearest by the next bit); what is left, f, a fraction of a
//     quadrant below 2^-10 in magnitude, has its top 106 bits put into two doubles
//     (relative error 2^-105), and r = f pi/2 in double-double adds 2^-103 relative:
//     |error| <= 2^-102 |r| + 2^-138.
//   sin and cos move by no more than r. The kernel (sincos_kernel) evaluates
//   A cos r + B sin r with (A, B) = (sin a, cos a) or (cos a, -sin a), a = (k mod 512) h
//   taken to the nearest octant, from a table of sin and cos of j h, |j| <= 256, in
//   double-double, the product B r from 26-bit halves; its bound is derived there:
//   2^-68.6 relative. With the reduction and the test's own rounding the fast bound is
//   e = 2^-68 |A + B hi| + 2^-102 (see sin_cos).
//
// atan2: one integer test of the exponents lets the usual arguments through; the others
// meet the special cases of Annex F first. Then with n = min(|x|, |y|) and d = max,
// scaled together by a power of two into a safe range, n/d = ah + al to 2^-102.3 with one
// division and an exact residual from split products (atan_kernel), and theta = atan(n/d)
// in [0, pi/4] from the Taylor polynomial of atan at the nearest i/256 (taylor_kernel, bound
// 2^-67.49 relative); the result is theta, pi/2 - theta, pi/2 + theta or pi - theta by the
// octant (read from a table, not branched on), each at least theta, so the relative bound
// carries over: with the last additions and the test's rounding of its unnormalised lo,
// 2^-67.11, and e = 2^-67 |hi|.
//
// asin: for |x| <= 1/2 the Taylor polynomial of asin at the nearest i/256 (taylor_kernel,
// 2^-68.48 relative; with the test's rounding of the unnormalised sum 2^-68.28): e =
// 2^-68.19 |hi|; above, asin |x| = pi/2 - 2 t G(u) with u = (1 -
// |x|)/2 exact, t = sqrt(u) in double-double and G(u) = asin(sqrt u) / sqrt u from the
// Taylor polynomial of G at the nearest i/256, 0 <= u <= 1/4, through the same kernel
// (2^-71.33 relative), read at u so that it runs beside the square root; the product t G
// from 26-bit heads, the test on the unnormalised sum: 2^-69.33 relative, e = 2^-69 |hi|
// (derived at asin_impl).
//
// The kernels make their products exact without Dekker's two_prod where they can: a double
// whose low 27 significand bits are cleared (high_half, one bitwise and) has 26 bits, so
// the product of two such heads, or of a head by a 27-bit rest, is exact; the tables keep
// each a1 as its 26-bit head and the rest.
//
// The accurate phases: sin and cos reduce x modulo pi/2 as reduce_large does, with a
// window of F + 128 bits of 2/pi and pi/2 in fixed point. atan2 and asin use, for N, D > 0
// and any angle t0, atan2(N, D) = t0 + atan(u), u = (N cos t0 - D sin t0)/(D cos t0 +
// N sin t0) exactly (the angle difference formula); asin x = atan2(x, sqrt(1 - x^2)) with
// the square root exact to the last bit of the fixed point. The first attempt (192
// fraction bits) works on a grid, the steps j pi/256 with sin and cos from a generated
// table (kSinGridBits): sin and cos split the reduced angle into a step and d, |d| <=
// pi/512 (1 + 2^-42), and sum the short series of sin d and cos d (about 9 terms each,
// most a word or two long, against some 21 over the whole angle); atan2 and asin take for
// t0 the step nearest to the fast angle, so |u| < 0.0062 and the series of atan(u) has
// about 12 terms. Later attempts (and the tests with the constants computed at run time)
// sum the series over the whole reduced angle, and take the fast angle itself for t0
// (|u| < 2^-55, a few terms of atan(u), but sin and cos of t0 from their series). Each
// step's error is stated where it is computed.

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>

#include "base/platform.h"
#include "base/trig.h"

#if defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD != 0
#error "double arithmetic must round each operation to double (SSE2 on x86)"
#endif

#ifndef TAVREL_SYSTEM_TRIG

namespace tavrel::detail {
namespace {

#include "base/trig_constants.inc"

constexpr double kInf = std::numeric_limits<double>::infinity();

// The hooks of the trigonometry tests and benchmark (base/trig.h), which link these very
// objects: a count of the accurate evaluation's runs and the switch that makes it compute
// its constants at run time instead of reading their tables. Relaxed atomics, ordered with
// nothing else; the count costs one increment in the rare calls that need the accurate
// evaluation, the switch a few loads in them.
std::atomic<unsigned long> g_accurate_runs{0};
std::atomic<bool> g_constants_at_run_time{false};
inline bool constants_at_run_time()
{
    return g_constants_at_run_time.load(std::memory_order_relaxed);
}
inline void count_accurate_run() { g_accurate_runs.fetch_add(1, std::memory_order_relaxed); }

struct Dd {
    double hi;
    double lo;
};

// a + b = s.hi + s.lo exactly, provided |a| >= |b| or a == 0.
TAVREL_ALWAYS_INLINE Dd fast_two_sum(double a, double b)
{
    const double s = a + b;
    return {s, b - (s - a)};
}

// a - b = s.hi + s.lo exactly under the conditions of fast_two_sum(a, -b), with the same
// bits (the negation is exact and rounding symmetric), one negation fewer.
TAVREL_ALWAYS_INLINE Dd fast_two_diff(double a, double b)
{
    const double s = a - b;
    return {s, (a - s) - b};
}

// a = hi + lo, each with at most 26 significant bits; |a| must stay below 2^995.
TAVREL_ALWAYS_INLINE void split(double a, double& hi, double& lo)
{
    const double c = 134217729.0 * a;  // 2^27 + 1
    hi = c - (c - a);
    lo = a - hi;
}

// a * b = p.hi + p.lo exactly, provided neither the product nor its error underflows.
TAVREL_ALWAYS_INLINE Dd two_prod(double a, double b)
{
    const double p = a * b;
    double ah, al, bh, bl;
    split(a, ah, al);
    split(b, bh, bl);
    const double e = ((ah * bh - p) + ah * bl + al * bh) + al * bl;
    return {p, e};
}

// Horner's scheme, highest coefficient first.
template <std::size_t N>
TAVREL_ALWAYS_INLINE double horner(const double (&c)[N], double z)
{
    double p = c[N - 1];
    for (std::size_t i = N - 1; i-- > 0;) p = p * z + c[i];
    return p;
}

TAVREL_ALWAYS_INLINE std::uint64_t bits_of(double x)
{
    std::uint64_t u;
    std::memcpy(&u, &x, sizeof u);
    return u;
}

double from_bits(std::uint64_t u)
{
    double x;
    std::memcpy(&x, &u, sizeof x);
    return x;
}

// The bits of 2^k, -1022 <= k <= 1023. The bits of non-negative doubles order as their
// values do, so the entry tests below compare |x| with powers of two in integers.
constexpr std::uint64_t power_bits(int k) { return static_cast<std::uint64_t>(k + 1023) << 52; }
constexpr std::uint64_t kMagnitudeMask = ~(std::uint64_t{1} << 63);  // all bits but the sign

// 2^k for a normal power of two, -1022 <= k <= 1023.
double power_of_two(int k) { return from_bits(power_bits(k)); }

// The fast phase's rounding test (see the notes): the double nearest to every value within
// err of hi + lo, when there is one.
TAVREL_ALWAYS_INLINE bool rounds_to(double hi, double lo, double err, double& out)
{
    const double a = hi + (lo - err);
    const double b = hi + (lo + err);
    out = a;
    return a == b;
}

// --- the sin and cos kernel ------------------------------------------------------------

constexpr double kPio4 = 0x1.921fb54442d18p-1;  // pi/4 rounded down
// x = k h + r with h = pi/kSinCosSteps: the quadrant is k / 512 (mod 4), and within it
// j = k mod 512 - 256 (rounded to the octant on either side) reads the table at row j + 256.
static_assert(kSinCosSteps == 1024, "512 steps per quadrant");
static_assert(std::size(kSinCosTable) == 513, "sin and cos of j pi/1024 for |j| <= 256");
constexpr unsigned kStepsMask = 2 * kSinCosSteps - 1;  // k is kept modulo 2048 (2 pi)
constexpr unsigned kQuarterTurn = kSinCosSteps / 2;    // cos x = sin(x + 512 h)

constexpr double kSign[2] = {1.0, -1.0};

// a with the low 27 bits of its significand cleared: its leading 26 significant bits, so
// that the product of two such numbers is exact, and so is the product of one with a
// number of 27 significant bits (a - high_half(a) is one, exactly).
alignas(16) constexpr std::uint64_t kHighHalfMask[2] = {0xfffffffff8000000u, 0xfffffffff8000000u};
TAVREL_ALWAYS_INLINE double high_half(double a)
{
#if defined(TAVREL_HAVE_SSE2) && defined(__GNUC__) && !defined(__clang__)
    // One AND in the vector unit, where a lives: GCC would first clear the upper lane
    // (which the AND ignores) and broadcast the mask, for two more instructions.
    __asm__("andpd %1, %0" : "+x"(a) : "m"(kHighHalfMask));
    return a;
#elif defined(TAVREL_HAVE_SSE2)
    const __m128d mask = _mm_load_pd(reinterpret_cast<const double*>(kHighHalfMask));
    return _mm_cvtsd_f64(_mm_and_pd(_mm_set_sd(a), mask));
#else
    return from_bits(bits_of(a) & kHighHalfMask[0]);
#endif
}

// sin(k h + r) for r = rh + rl with |rh| <= h/2 (1 + 2^-20) and |rl| <= 2^-53 |rh|, k modulo
// 2048, as sign (hi + lo) with hi + lo unnormalised: |lo| <= 2^-18.4 |hi + lo|.
//
// Write k h + r = q pi/2 + j h + r with q = quadrant and |j| <= 256 (see above), a = j h,
// b = r = bh + bl, |bh| <= 2^-9.35 (h/2 with the slack of the estimate of k) and |bl| <=
// 2^-53 |bh|. The result is sigma f with f = A cos b + B sin b, (A, B) = (sin a, cos a) for
// even q, (cos a, -sin a) = (cos a, sin(-a)) for odd q, from the table rows of j and -j
// with relative error 2^-106, and sigma = +-1 by q (q >= 2: sin(x + pi) = -sin x), returned
// in `sign`: every operation below is symmetric, so sigma times the rounding of f is the
// rounding of sigma f. `lead` is A + B bh. Then f = A + B b + A (cos b - 1) + B (sin b - b)
// with |f| >= |A| / 2 (even q, j != 0: |a + b| >= |a| / 2 and sin(|a|/2) >= sin|a| / 2;
// odd q: |f| >= cos(pi/4 + h/2) > 0.7 |A|), f = sin b for even q and j = 0, and |B bh| <=
// 1.0001 |f| (even q, j != 0: |B bh| <= 2^-9.35 <= sin(h)/2 <= |f|; odd q: |B| <= 0.71).
// The terms are evaluated as
//   - A + B26 b26, with B26 and b26 the leading 26 bits of B and bh (high_half): the
//     product is exact, and so is the sum, by fast_two_sum (|A| >= |B bh| >= |B26 b26| or
//     A = 0: for even q and j != 0, sin |a| >= sin h > 2^-9.35 >= |bh|; for odd q,
//     cos a >= cos(pi/4));
//   - rest: the rest of B bh, B26 (bh - b26) (exact, 26 + 27 bits) and (B - B26) bh (one
//     rounding), each below 2^-25 |B bh| <= 2^-24.99 |f|; A_lo, B_lo bh and the
//     first-order effect of bl, bl (B - A bh), below 2^-52 |f|. Five sums and products of
//     up to 2^-23.9 |f| are rounded: 7 2^-78 = 2^-75.2 |f|; the smaller ones add below
//     2^-100 |f|. Left out: the effect of bl on the cosine's polynomial, B bh^2/2 bl, below
//     2^-72.7 |B bh| (|bh^2/2| <= 2^-19.7): 2^-72.7 |f|; and what remains of bl (bl^2,
//     bh^2 bl^2 ...), below 2^-105 |f|;
//   - A cb, cb = z C(z), z = bh^2: |cb| <= 2^-19.7, with z, C(z), z C and A cb each rounded
//     (C(z) = -1/2 + tiny is good to 2^-54): relative error 3.5 u; with |A| <= 2 |f|, an
//     error of 2^-69.9 |f|;
//   - B sb, sb = bh z S(z): |B sb| <= 2^-21.3 |f| (for j = 0 |sb| <= bh^2/6 |b|, else
//     |f| >= sin(h/2) > 2^-9.35), with 4.5 roundings: 2^-72.1 |f|;
//   - the polynomial fits (for |b| <= 2^-9 + 2^-26): 2^-77 |f|; A_lo cb: 2^-71.7 |f|;
//   - the sums, the large terms last: B sb + rest, then A cb + ..., then s.lo + tail,
//     partial sums below 2^-21.0, 2^-18.4 and 2^-18.4 |f|: 2^-74.0 + 2^-71.4 + 2^-71.4 |f|.
// Total 2^-69.9 + 2^-72.1 + 2^-77 + 2^-71.7 + 2^-75.2 + 2^-72.7 + 2^-74.0 + 2 * 2^-71.4
// < 2^-68.6 |f|.
TAVREL_ALWAYS_INLINE Dd sincos_kernel(double rh, double rl, unsigned k, double& lead, double& sign)
{
    const unsigned u = (k + kQuarterTurn / 2) & kStepsMask;
    const unsigned q = u >> 9, odd = q & 1;
    const unsigned i = u & (kQuarterTurn - 1);  // j + 256
    const double* t = kSinCosTable[i];
    sign = kSign[q >> 1];
    const double ah = t[2 * odd], al = t[2 * odd + 1];  // A: sin a, or cos a for odd q
    // B: cos a, or for odd q -sin a = sin(-a), from the mirrored row of -j. The row is
    // chosen by a mask, not a branch: the quadrant's parity follows no pattern that a
    // branch predictor could learn on arguments in no particular order.
    const unsigned odd_mask = 0u - odd;
    const unsigned bi = i ^ ((i ^ (kQuarterTurn - i)) & odd_mask);
    const double* b = kSinCosTable[bi] + 2 * (1 - odd);
    const double bbh = b[0], bbl = b[1];
    const double bh = rh, bl = rl;
    const double z = bh * bh;
    const double cb = z * horner(kCosPoly, z);         // cos(bh) - 1
    const double sb = (bh * z) * horner(kSinPoly, z);  // sin(bh) - bh
    const double b26 = high_half(bbh), h26 = high_half(bh);
    const Dd s = fast_two_sum(ah, b26 * h26);
    const double rest = (b26 * (bh - h26) + al) +
                        ((bbh - b26) * bh + (bbl * bh + bl * (bbh - ah * bh)));
    const double tail = ah * cb + (bbh * sb + rest);
    lead = s.hi;
    return {s.hi, s.lo + tail};
}

// --- argument reduction: x = k pi/1024 + (hi + lo), k modulo 2048 (2 pi) --------------

struct Reduced {
    double hi;
    double lo;
    unsigned k;  // 0..2047
};

// The medium reduction serves |x| < 2^kMediumBits: k then has at most kMediumBits + 9
// bits (|x| 1024/pi < 2^28.35), and k times a part of pi/1024 must be exact.
constexpr int kMediumBits = 20;
static_assert(kMediumBits + 9 + kStepPartBits <= 53, "k * kStep[i] exact for the medium range");

// Fast2Sum on a grid. fast_two_sum(a, b) is exact not only for |a| >= |b| but whenever a
// is an integer multiple of ulp(b) (a then has a representation with an exponent at least
// b's). The reductions below subtract from a remainder that is a multiple of a known
// power of two numbers much finer than it: their grains, checked here from the constants.
constexpr bool on_grid(double v, double grain)
{
    const double q = v / grain;  // exact: grain is a power of two
    return q == static_cast<double>(static_cast<long long>(q));
}

// Cody and Waite's reduction: k = round(x 1024/pi) (the estimate is off by less than
// 2^-24, so |r| <= h/2 (1 + 2^-20)); k C1 is exact and x - k C1 too (Sterbenz: k C1 is
// within a factor 2 of x for k != 0), k C2 and k C3 are exact. |x| >= 2^12 makes x and k C1,
// so r1, multiples of 2^-40, and k C2 a multiple of 2^-53 (C2's grain): r1 - k C2, below
// 2^-9 in magnitude, needs at most 44 bits and is exact. It is also a multiple of 2^-53,
// and k C3 >= 2^-37 has ulp >= 2^-89, so fast_two_diff subtracts k C3 exactly; t.hi is a
// multiple of 2^-78 (C3's grain), and the last sum's |lo| < 2^-50 has ulp <= 2^-102.
// What is rounded: k C4 (|k C4| < 2^-51, 2^-104), the subtraction of k C4 from the error
// t.lo (2^-104), and what C1..C4 leave of pi/1024 (2^-135 k < 2^-106): |r - exact| <
// 2^-102.5, absolute.
static_assert(on_grid(kStep[0], 0x1p-40) && on_grid(kStep[1], 0x1p-53) &&
                  on_grid(kStep[2], 0x1p-78),
              "the grains of the medium reduction");
TAVREL_ALWAYS_INLINE Reduced reduce_medium(double x)
{
    constexpr double kRound = 0x1.8p52;  // adding it rounds to an integer, in the low bits
    const double m = x * kInvStep + kRound;
    const double k = m - kRound;
    const double r1 = x - k * kStep[0];  // exact
    const double s = r1 - k * kStep[1];  // exact
    const Dd t = fast_two_diff(s, k * kStep[2]);
    const double lo = t.lo - k * kStep[3];
    const Dd r = fast_two_sum(t.hi, lo);
    // The low bits of m are k + 2^51, and 2^51 is a multiple of 2048.
    return {r.hi, r.lo, static_cast<unsigned>(bits_of(m)) & kStepsMask};
}

// The high and low 64 bits of a * b, from 32-bit halves (no 128-bit type needed).
void mul_64x64(std::uint64_t a, std::uint64_t b, std::uint64_t& hi, std::uint64_t& lo)
{
    const std::uint64_t a0 = a & 0xffffffffu, a1 = a >> 32;
    const std::uint64_t b0 = b & 0xffffffffu, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t mid = (p00 >> 32) + (p01 & 0xffffffffu) + (p10 & 0xffffffffu);
    lo = (mid << 32) | (p00 & 0xffffffffu);
    hi = p11 + (p01 >> 32) + (p10 >> 32) + (mid >> 32);
}

// The 64 bits of the word string `src` (count words) that start at bit `pos`.
std::uint64_t bit_window(const std::uint64_t* src, int count, int pos)
{
    const int w = pos / 64, sh = pos % 64;
    const std::uint64_t first = w < count ? src[w] : 0;
    if (sh == 0)
        return first;
    const std::uint64_t second = w + 1 < count ? src[w + 1] : 0;
    return (first << sh) | (second >> (64 - sh));
}

constexpr int kTwoOverPiWords = static_cast<int>(std::size(kTwoOverPiBits));
// The table read as fixed point: one integer word (the padding), then the fraction.
static_assert(kTwoOverPiPadBits == 64, "2/pi table laid out as one integer word and a fraction");

// The number of leading zero bits of a non-zero word.
int leading_zeros(std::uint64_t v)
{
    int n = 0;
    for (int step = 32; step > 0; step /= 2) {
        if ((v >> (64 - step)) == 0) {
            n += step;
            v <<= step;
        }
    }
    return n;
}

// The exponent e of x = m 2^e, m < 2^53, for 2^kMediumBits <= |x| < 2^1024.
constexpr int kLargeMinExponent = kMediumBits - 52;
constexpr int kLargeMaxExponent = 1023 - 52;
constexpr int kLargeWindowBits = 192;
// The window of reduce_large starts at bit kTwoOverPiPadBits + e - 2 and reads three
// words, each from two table words.
static_assert(kTwoOverPiPadBits + kLargeMinExponent - 2 >= 0, "window inside the padding");
static_assert(kTwoOverPiPadBits + kLargeMaxExponent - 2 + kLargeWindowBits + 64 <=
                  64 * kTwoOverPiWords,
              "window inside the 2/pi table for the largest double");

// 2^20 <= |x| < inf.
Reduced reduce_large(double x)
{
    const std::uint64_t u = bits_of(x);
    const int e = static_cast<int>((u >> 52) & 0x7ff) - 1075;  // |x| = m * 2^e
    const std::uint64_t m = (u & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);

    // The 192 bits of 2/pi from weight 2^-(e-1) on: |x| * 2/pi = m * w * 2^-190 modulo 4.
    // m * w0 is needed modulo 2^64 only, which unsigned wrap-around gives.
    const int pos = kTwoOverPiPadBits + e - 2;
    const std::uint64_t w0 = bit_window(kTwoOverPiBits, kTwoOverPiWords, pos);
    const std::uint64_t w1 = bit_window(kTwoOverPiBits, kTwoOverPiWords, pos + 64);
    const std::uint64_t w2 = bit_window(kTwoOverPiBits, kTwoOverPiWords, pos + 128);
    std::uint64_t p1h, p1l, p2h, p2l;
    mul_64x64(m, w1, p1h, p1l);
    mul_64x64(m, w2, p2h, p2l);
    std::uint64_t r2 = p2l;
    std::uint64_t r1 = p2h + p1l;
    std::uint64_t r0 = p1h + m * w0 + (r1 < p2h ? 1 : 0);

    // r0:r1:r2 is (|x| * 2/pi modulo 4) * 2^190: the quadrant, then the fraction. Its top 11
    // bits are k = |x| / (pi/1024) modulo 2048, then the fraction of a step (2^-9 quadrant).
    constexpr unsigned kFractionBits = 64 - 11;
    constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << kFractionBits) - 1;
    unsigned k = static_cast<unsigned>(r0 >> kFractionBits);
    r0 &= kFractionMask;
    bool negative = false;
    if (r0 >> (kFractionBits - 1)) {  // fraction >= 1/2 step: k + 1, the fraction negative
        k = (k + 1) & kStepsMask;
        negative = true;
        // 2^181 - fraction, in three words.
        r2 = ~r2 + 1;
        r1 = ~r1 + (r2 == 0 ? 1 : 0);
        r0 = ((~r0) + (r2 == 0 && r1 == 0 ? 1 : 0)) & kFractionMask;
    }

    // Normalise so that the top bit of r0 is set; the fraction is then r * 2^-(190 + shift).
    int shift = 0;
    while (r0 == 0) {
        if (r1 == 0 && r2 == 0)
            return {0.0, 0.0, k};  // no double is a multiple of pi/1024; kept for safety
        r0 = r1;
        r1 = r2;
        r2 = 0;
        shift += 64;
    }
    const int lz = leading_zeros(r0);
    if (lz > 0) {
        r0 = (r0 << lz) | (r1 >> (64 - lz));
        r1 = (r1 << lz) | (r2 >> (64 - lz));
        shift += lz;
    }
    // The top 106 bits as two doubles of 53 bits each.
    const double f_hi = static_cast<double>(r0 >> 11) * power_of_two(-51 - shift);
    const std::uint64_t next = ((r0 & 0x7ff) << 42) | (r1 >> 22);
    const double f_lo = static_cast<double>(next) * power_of_two(-104 - shift);

    // r = fraction * pi/2.
    const Dd p = two_prod(f_hi, kPio2Dd[0]);
    const double lo = p.lo + (f_hi * kPio2Dd[1] + f_lo * kPio2Dd[0]);
    Dd r = fast_two_sum(p.hi, lo);
    if (negative)
        r = {-r.hi, -r.lo};
    if (x < 0.0)
        return {-r.hi, -r.lo, (kStepsMask + 1 - k) & kStepsMask};
    return {r.hi, r.lo, k};
}

// The same for |x| < 2^kShortBits with two exact parts of 32 bits and a third (k < 2^21):
// k C1 and x - k C1 are exact, k C2 is exact and subtracted exactly by fast_two_sum on the
// grid (for k = 0 there is nothing to subtract; k != 0 needs |x| > 2^-10, so x and k C1,
// and r1, are multiples of 2^-62, and k C2 >= 2^-43 has ulp >= 2^-95; r1 - k C2 and s.hi are
// multiples of 2^-74, C2's grain, and the last sum's |lo| < 2^-55 has ulp <= 2^-107), and
// what is rounded, k C3 (|k C3| < 2^-56.6, 2^-109.6), s.lo - k C3 (2^-109.5) and what C1..C3
// leave of pi/1024 (2^-131 k < 2^-110.6), leaves |error| < 2^-108, absolute.
constexpr int kShortBits = 12;
static_assert(kShortBits + 9 + kShortStepPartBits <= 53, "k * kShortStep[i] exact");
static_assert(on_grid(kShortStep[0], 0x1p-62) && on_grid(kShortStep[1], 0x1p-74),
              "the grains of the short reduction");
TAVREL_ALWAYS_INLINE Reduced reduce_short(double x)
{
    constexpr double kRound = 0x1.8p52;
    const double m = x * kInvStep + kRound;
    const double k = m - kRound;
    const double r1 = x - k * kShortStep[0];  // exact
    const Dd s = fast_two_diff(r1, k * kShortStep[1]);
    const Dd r = fast_two_sum(s.hi, s.lo - k * kShortStep[2]);
    return {r.hi, r.lo, static_cast<unsigned>(bits_of(m)) & kStepsMask};
}

// --- the arcsine and arctangent kernels ------------------------------------------------

static_assert(std::size(kAsinTable) == kTaylorSteps / 2 + 1, "asin at i/256 for i = 0..128");
static_assert(std::size(kAsinGTable) == kTaylorSteps / 4 + 1, "G at i/256 for i = 0..64");
static_assert(std::size(kAtanTable) == kTaylorSteps + 1, "atan at i/256 for i = 0..256");

// The centres i/256 of the Taylor tables, i = 0..256.
struct TaylorCenters {
    double c[kTaylorSteps + 1];
};
constexpr TaylorCenters make_taylor_centers()
{
    TaylorCenters t{};
    for (int i = 0; i <= kTaylorSteps; ++i) t.c[i] = i / double{kTaylorSteps};
    return t;
}
constexpr TaylorCenters kTaylorCenters = make_taylor_centers();
static_assert(kTaylorCenters.c[kTaylorSteps] == 1.0 && kTaylorCenters.c[3] == 0x1.8p-7,
              "the centres are exact");

// a = hi + lo with hi = a with its low 27 significand bits cleared (26 significant bits)
// and lo = a - hi, exact (Sterbenz), with at most 27 significant bits, the sign of a and
// |lo| < 2^-25 |hi|: one bitwise and where split needs four operations. A product of two
// such heads, or of a head by a double of 27 significant bits, is exact.
TAVREL_ALWAYS_INLINE void head_split(double a, double& hi, double& lo)
{
    hi = high_half(a);
    lo = a - hi;
}

// g(y) for g = asin (2^-27 <= y <= 1/2) or atan (2^-61 <= y <= 1 + 2^-51) (and G(u) =
// asin(sqrt u) / sqrt u for 0 < u <= 1/4, its bound derived at asin_impl), from the table of
// g's Taylor polynomials at i/256, y = yh + yl with |yl| <= 2^-51 yh, as hi + lo with
// |lo| <= 1.02 S f (below): not normalised, the callers' last fast_two_sum does that.
//
// Error bound, relative to f = g(y), u = 2^-53. With c = i/256 the nearest to yh, dh = yh - c
// is exact (Sterbenz: c/2 <= yh <= 2 c for i >= 1; dh = yh for i = 0), |dh| <= 2^-9 (1 +
// 2^-20), d = y - c = dh + yl and f = a0 + a1 d + T(d) + tau with T = a2 d^2 + ... + a8 d^8.
// scripts/gen-trig-constants.py samples each table densely (the ends of the range included)
// and states beside it: |T| < S f with S = 2^-18.26 (asin) and 2^-17.26 (atan); the
// truncation tau, taken at twice its figure: 2^-76 f (asin), 2^-74.2 f (atan); |a2| >= 6
// |a3 d| for i >= 1; rho = d^2 (|a4| + |a5 d| + ...) / |a2 + a3 d| < 2^-17.3; and what this
// kernel leaves out of yl (a1 rest yl, 4 a4 dh^3 yl, ...): below 2^-76 f. With |d| <= y
// (1 + 2^-20) (for i >= 1, y >= c - 2^-9 >= |d|), y <= 1.28 f (atan; asin y >= y) and
// a1 = g'(c) <= 1 (atan), 1.155 (asin), |a1 d| and |a1 dh| stay below 1.28 f (1 + 2^-19).
//   - s = a0 hi + a1 head * dhh: the product of two 26-bit heads is exact, and so is
//     fast_two_sum (a0 = g(c) >= 0.78 c >= 2^-8.36 > 1.155 (1 + 2^-26) 2^-9 >= |a1 head dh|
//     for i >= 1; a0 = 0 for i = 0).
//   - small = (a0 lo + a1 head (dhl + yl)) + (a1 rest dh + G yl) holds the rest of a0 + a1 d
//     and, with G = (2 a2 + 3 a3 dh) dh, the first-order effect of yl on T. Its terms are
//     below 2^-52 f, M = 2^-24.64 f (|dhl| < 2^-25 |dh|), 2^-25.64 f (|a1 rest| <= 2^-26 a1)
//     and 2^-59.9 f (|G| <= 2^-9.3, |a2| < 0.39, |a3| < 0.52); the roundings: dhl + yl, the
//     product and the sum with a0 lo, 3 u M; a1 rest dh and its sum, 2 u 2^-25.64 f; the
//     last sum, u 2^-24.06 f; G yl's own, below 2^-110 f: 2^-75.18 f in all. Left out: the
//     yl remains (2^-76 f), a1 beyond head + rest (2^-79 a1 |d| <= 2^-78.6 f), a0 beyond
//     hi + lo (2^-105 f) and yl^2 T'' (2^-102 f).
//   - T = z P + z2 R by Estrin's scheme, z = dh^2, z2 = z^2, P = a2 + a3 dh and R the rest:
//     P carries 2.61 u of relative error (a2 rounded, u |a2| <= 1.2 u |P|; a3 rounded and
//     its product, 2 u |a3 dh| <= 0.4 u |P|; the sum, u), 2 u for i = 0 (a2 = 0 for these
//     odd functions, P = a3 dh); z and z P add 2 u: z P is within 4.62 u of dh^2 (a2 + a3
//     dh). z2 R is below rho |z P| and carries 9 u (z2 3 u; the five operations of R at most
//     5 u of the sum of its terms' magnitudes; the product u): 0.001 u |z P|. With |T| >=
//     (1 - rho) |z P| and the last sum (u): |T - T(dh)| <= 5.64 u S f.
//   - lo = (s.lo + small) + T: the first sum below 1.01 u f + 2^-24.06 f (rounding 2^-77 f),
//     the second below 1.02 S f (rounding 1.02 u S f).
// Total 6.66 u S + 2^-75.18 + 2^-77 + 2^-76 + 2^-78.6 + tau: below 2^-68.48 f for asin and
// 2^-67.49 f for atan.
//
// With kExact (y = yh exactly, yl = 0, as asin reads its tables), the terms of yl are left
// out: they are zeros, which the compiler may not drop for the sign rules of zero.
template <bool kExact = false, std::size_t N>
TAVREL_ALWAYS_INLINE Dd taylor_kernel(const double (&table)[N][11], double yh, double yl = 0.0)
{
    // kGrid = 1.5 2^52 / 256 has ulp 1/256: adding it rounds yh to the nearest i/256 and
    // leaves i in the low bits of the sum's significand (1.5 2^52 + i). The centre c is
    // read from a table rather than recovered from the sum, one addition less per call.
    constexpr double kGrid = 0x1.8p52 / kTaylorSteps;
    const unsigned i = static_cast<unsigned>(bits_of(yh + kGrid)) & 511u;
    const double* a = table[i];
    const double dh = yh - kTaylorCenters.c[i];  // exact
    double dhh, dhl;
    head_split(dh, dhh, dhl);
    const Dd s = fast_two_sum(a[0], a[2] * dhh);  // exact
    const double z = dh * dh, z2 = z * z;
    const double p = a[4] + a[5] * dh;  // a2 + a3 d
    const double r = ((a[6] + a[7] * dh) + z2 * a[10]) + z * (a[8] + a[9] * dh);
    const double t = z * p + z2 * r;
    double small;
    if constexpr (kExact)
        small = (a[1] + a[2] * dhl) + a[3] * dh;
    else
        small = (a[1] + a[2] * (dhl + yl)) +
                (a[3] * dh + ((a[4] + a[4] + 3.0 * a[5] * dh) * dh) * yl);
    return {s.hi, (s.lo + small) + t};
}
static_assert(kTaylorSteps == 256 && std::size(kAtanTable) < 512, "the index is the low bits");

// theta = atan(n/d) in [0, pi/4] as the kernel's hi + lo, for 0 < n <= d with n >= 2^-60 d,
// both scaled so that no product or error term below overflows or underflows. n/d = ah + al
// with one division: ah = n (1/d), |rho| = |n - ah d| <= 2.1 u n. With ah = a1 + a2 (heads:
// a1 of 26 bits, 0 <= a2 < 2^-25 a1) and d = d1 + d2 (Veltkamp's split: 26 bits each,
// |d2| <= 2^-26 d), ah in [2^p, 2^(p+1)), d in [2^q, 2^(q+1)) and n >= 2^(p+q-1), the four
// products are exact and so are the first three subtractions: n - a1 d1 is a multiple of
// 2^(p+q-53) below 2^(p+q-23); less a2 d1 (rho + ah d2), a multiple of 2^(p+q-77) below
// 2^(p+q-24); less a1 d2 (rho + a2 d2), below 2^(p+q-49). The last one and the product by
// 1/d are rounded: |ah + al - n/d| <= 3.01 u |rho| / d <= 2^-102.3 n/d, which moves theta by
// no more than 2^-102.3 of it.
TAVREL_ALWAYS_INLINE Dd atan_kernel(double n, double d)
{
    const double inv_d = 1.0 / d;
    const double ah = n * inv_d;
    double a1, a2, d1, d2;
    head_split(ah, a1, a2);
    split(d, d1, d2);
    const double rho = (((n - a1 * d1) - a2 * d1) - a1 * d2) - a2 * d2;
    return taylor_kernel(kAtanTable, ah, rho * inv_d);
}

// atan(n/d) correctly rounded for 0 < n < 2^-60 d (see the notes: it rounds as n/d does,
// except that an exact midpoint of the subnormal grid rounds down).
TAVREL_NOINLINE double tiny_atan(double n, double d)
{
    int en, ed;
    const double nm = 2.0 * std::frexp(n, &en);  // [1, 2), exact
    const double dm = 2.0 * std::frexp(d, &ed);
    const int e = en - ed;
    const double qm = nm / dm;  // in (1/2, 2), correctly rounded
    if (e >= (qm >= 1.0 ? -1022 : -1021))
        return std::ldexp(qm, e);  // a normal result: exact scaling of the rounded quotient
    // Subnormal: round Q = n/d 2^1074 to an integer. qm 2^s is Q rounded to 53 bits, so its
    // fraction (a multiple of ulp(Q) <= 1/2) tells the side of the midpoint, except at
    // exactly 1/2, where the sign of the exact residual nm - qm dm decides.
    const int s = e + 1074;
    if (s < -2)
        return 0.0;                          // Q < 1/4
    const double big_q = std::ldexp(qm, s);  // exact: a normal double
    const double whole = std::floor(big_q);
    const double frac = big_q - whole;  // exact
    const Dd prod = two_prod(qm, dm);
    const double residual = (nm - prod.hi) - prod.lo;  // its sign is exact
    const bool up = frac > 0.5 || (frac == 0.5 && residual > 0.0);
    return (up ? whole + 1.0 : whole) * 0x1p-1074;
}

// --- fixed point for the accurate phase -------------------------------------------------

// An owned array of 64-bit words, zeroed. The library's own type (internal linkage), so that
// no standard container's member is instantiated and exported with it.
//
// Up to kInlineWords words live inside the object, on the stack: every array of the first
// four attempts of the precision loop (n <= 25 words, 1536 fraction bits: products of
// 2n + 1 words, quotients and roots of 2n - 1) and the 2/pi table fit, so those attempts
// allocate nothing and cannot fail. A longer array (a fifth attempt, or 2/pi computed at
// run time for the tests) is allocated with new[], and std::bad_alloc, should that fail,
// leaves the function that asked for the result.
class Words {
public:
    static constexpr std::size_t kInlineWords = 52;

    explicit Words(std::size_t n)
        : m_size(n), m_data(n <= kInlineWords ? m_inline : new std::uint64_t[n])
    {
        for (std::size_t i = 0; i < n; ++i) m_data[i] = 0;
    }
    Words(const Words& other)
        : m_size(other.m_size),
          m_data(m_size <= kInlineWords ? m_inline : new std::uint64_t[m_size])
    {
        copy_from(other);
    }
    Words& operator=(const Words& other)
    {
        if (this != &other) {
            if (m_size != other.m_size) {
                std::uint64_t* data = other.m_size <= kInlineWords
                                          ? m_inline
                                          : new std::uint64_t[other.m_size];
                release();
                m_data = data;
                m_size = other.m_size;
            }
            copy_from(other);
        }
        return *this;
    }
    ~Words() { release(); }
    std::size_t size() const { return m_size; }
    std::uint64_t& operator[](std::size_t i) { return m_data[i]; }
    std::uint64_t operator[](std::size_t i) const { return m_data[i]; }
    // The arithmetic below counts words with int, as Fixed does.
    std::uint64_t& operator[](int i) { return m_data[static_cast<std::size_t>(i)]; }
    std::uint64_t operator[](int i) const { return m_data[static_cast<std::size_t>(i)]; }
    std::uint64_t& back() { return m_data[m_size - 1]; }
    const std::uint64_t* data() const { return m_data; }
    std::uint64_t* begin() { return m_data; }
    std::uint64_t* end() { return m_data + m_size; }
    const std::uint64_t* begin() const { return m_data; }
    const std::uint64_t* end() const { return m_data + m_size; }

private:
    void release()
    {
        if (m_data != m_inline)
            delete[] m_data;
    }
    // Copies the common words; the rest of this array stays as it was (zero when new).
    void copy_from(const Words& other)
    {
        for (std::size_t i = 0; i < m_size && i < other.m_size; ++i) m_data[i] = other.m_data[i];
    }
    std::size_t m_size;
    std::uint64_t* m_data;
    std::uint64_t m_inline[kInlineWords];
};
static_assert(kTwoOverPiWords <= static_cast<int>(Words::kInlineWords), "2/pi fits inline");
static_assert(2 * 25 + 1 <= Words::kInlineWords, "the first four attempts fit inline");

// n words: w[0] the integer part in two's complement, w[1..n-1] the fraction, most
// significant first. One ulp is 2^-64(n-1).
struct Fixed {
    Words w;
    explicit Fixed(int n) : w(static_cast<std::size_t>(n)) {}
    int size() const { return static_cast<int>(w.size()); }
    bool negative() const { return (w[0] >> 63) != 0; }
    bool zero() const
    {
        for (std::uint64_t v : w)
            if (v != 0)
                return false;
        return true;
    }
};

void add_in(Fixed& a, const Fixed& b)
{
    std::uint64_t carry = 0;
    for (int i = a.size() - 1; i >= 0; --i) {
        const std::uint64_t s = a.w[i] + b.w[i];
        const std::uint64_t t = s + carry;
        carry = (s < a.w[i]) | (t < s);
        a.w[i] = t;
    }
}

void sub_in(Fixed& a, const Fixed& b)
{
    std::uint64_t borrow = 0;
    for (int i = a.size() - 1; i >= 0; --i) {
        const std::uint64_t d = a.w[i] - b.w[i];
        const std::uint64_t t = d - borrow;
        borrow = (a.w[i] < b.w[i]) | (d < borrow);
        a.w[i] = t;
    }
}

// a += k ulps (k may be "negative" in two's complement).
void add_ulps(Fixed& a, std::uint64_t k)
{
    // k sign-extended to n words: the last word gets k, every word above the extension.
    const std::uint64_t ext = (k >> 63) ? ~std::uint64_t{0} : 0;
    std::uint64_t carry = 0, add = k;
    for (int i = a.size() - 1; i >= 0; --i) {
        const std::uint64_t s = a.w[i] + add;
        const std::uint64_t t = s + carry;
        carry = (s < add) | (t < s);
        a.w[i] = t;
        add = ext;
    }
}

void negate(Fixed& a)
{
    std::uint64_t carry = 1;  // ~a + 1
    for (int i = a.size() - 1; i >= 0; --i) {
        const std::uint64_t t = ~a.w[i] + carry;
        carry = carry & (t == 0);
        a.w[i] = t;
    }
}

Fixed abs_of(const Fixed& a)
{
    Fixed r = a;
    if (r.negative())
        negate(r);
    return r;
}

// The high and low 64 bits of a * b: the compiler's 128-bit product where it has one,
// else mul_64x64 (the same bits either way).
TAVREL_ALWAYS_INLINE void mul_wide(std::uint64_t a, std::uint64_t b, std::uint64_t& hi,
                                   std::uint64_t& lo)
{
#ifdef __SIZEOF_INT128__
    __extension__ typedef unsigned __int128 Wide;
    const Wide p = static_cast<Wide>(a) * b;
    hi = static_cast<std::uint64_t>(p >> 64);
    lo = static_cast<std::uint64_t>(p);
#else
    mul_64x64(a, b, hi, lo);
#endif
}

// The index of the first non-zero word of a (its size when a is zero).
int leading_zero_words(const Fixed& a)
{
    int i = 0;
    while (i < a.size() && a.w[i] == 0) ++i;
    return i;
}

// The index of the last non-zero word of a (-1 when a is zero).
int last_nonzero_word(const Fixed& a)
{
    int i = a.size() - 1;
    while (i >= 0 && a.w[i] == 0) --i;
    return i;
}

// x * y for x, y >= 0, truncated (error below one ulp); x y < 2^63. The whole product is
// formed (every column, so the truncation is exact), skipping the zero words at either
// end of x and y (a converted double has at most two words, most series terms start with
// zero words).
Fixed mul_magnitudes(const Fixed& x, const Fixed& y)
{
    const int n = x.size();
    const int lx = leading_zero_words(x), ly = leading_zero_words(y);
    const int tx = last_nonzero_word(x), ty = last_nonzero_word(y);
    Fixed r(n);
    // x y as an integer of 2n words z_0..z_(2n-1), most significant first: x_i y_j adds its
    // high word to z_(i+j), its low word to z_(i+j+1). Column k = i + j is summed from the
    // lowest up into c2:c1:c0, which then holds z_(k+1) in c0 and the carry above it.
    // Word m of the result is z_(m+1); z_0 is zero as |a b| < 2^63.
    std::uint64_t c0 = 0, c1 = 0, c2 = 0;
    for (int k = tx + ty; k >= lx + ly; --k) {  // the columns below tx + ty are zero
        const int i_end = k - ly < tx ? k - ly : tx;
        for (int i = k - ty > lx ? k - ty : lx; i <= i_end; ++i) {
            std::uint64_t hi, lo;
            mul_wide(x.w[i], y.w[k - i], hi, lo);
            c0 += lo;
            const std::uint64_t k1 = c0 < lo;
            c1 += hi;
            c2 += c1 < hi;
            c1 += k1;
            c2 += c1 < k1;
        }
        if (k < n)
            r.w[k] = c0;
        c0 = c1;
        c1 = c2;
        c2 = 0;
    }
    if (lx + ly <= n && lx + ly >= 1)
        r.w[lx + ly - 1] = c0;  // the carry out of the top column computed
    return r;
}

// a * b, truncated toward zero (error below one ulp); |a b| < 2^63.
Fixed mul(const Fixed& a, const Fixed& b)
{
    if (!a.negative() && !b.negative())
        return mul_magnitudes(a, b);
    Fixed r = mul_magnitudes(abs_of(a), abs_of(b));
    if (a.negative() != b.negative())
        negate(r);
    return r;
}

// a * m for m < 2^32, |a m| < 2^63 (exact).
Fixed mul_small(const Fixed& a, std::uint32_t m)
{
    Fixed r = abs_of(a);
    std::uint64_t carry = 0;
    for (int i = r.size() - 1; i >= 0; --i) {
        std::uint64_t hi, lo;
        mul_64x64(r.w[i], m, hi, lo);
        r.w[i] = lo + carry;
        carry = hi + (r.w[i] < lo);
    }
    if (a.negative())
        negate(r);
    return r;
}

// floor(c / d) and its remainder for 2 <= d < 2^16 and c < 2^32 d, from the reciprocal
// m = floor((2^64 - 1) / d) + 1 (computed once per divisor; 2^64 / d <= m <= 2^64 / d + 1,
// and m < 2^64): c m 2^-64 exceeds c/d by less than c 2^-64 < 2^-16 < 1/d, and the
// fraction of c/d is at most 1 - 1/d, so the high word of c m is floor(c / d) exactly.
TAVREL_ALWAYS_INLINE std::uint64_t div_by_reciprocal(std::uint64_t c, std::uint64_t d,
                                                     std::uint64_t m, std::uint64_t& rem)
{
    std::uint64_t q, lo;
    mul_wide(c, m, q, lo);
    rem = c - q * d;
    return q;
}

// a / d for 0 < d < 2^32, truncated toward zero (error below one ulp); exact digit by digit
// (32-bit halves of the words), through the reciprocal for d < 2^16.
Fixed div_small(const Fixed& a, std::uint32_t d)
{
    Fixed r = abs_of(a);
    std::uint64_t rem = 0;
    // One 32-bit digit of the quotient and the new remainder, from c < 2^32 d.
    const bool by_reciprocal = d >= 2 && d < (1u << 16);
    const std::uint64_t m = by_reciprocal ? ~std::uint64_t{0} / d + 1 : 0;
    const auto digit = [d, m, by_reciprocal, &rem](std::uint64_t c) {
        if (by_reciprocal)
            return div_by_reciprocal(c, d, m, rem);
        rem = c % d;
        return c / d;
    };
    for (int i = leading_zero_words(r); i < r.size(); ++i) {  // leading zero words stay zero
        const std::uint64_t v = r.w[i];
        const std::uint64_t q1 = digit((rem << 32) | (v >> 32));
        const std::uint64_t q0 = digit((rem << 32) | (v & 0xffffffffu));
        r.w[i] = (q1 << 32) | q0;
    }
    if (a.negative())
        negate(r);
    return r;
}

// Whole-number helpers on word strings, most significant first.
bool geq(const Words& a, const Words& b)
{
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return a[i] > b[i];
    return true;
}

// 32-bit digits, least significant first, for the long division: inline up to the size
// of the first four attempts' dividends (2 (2n - 1) + 1 digits for n <= 25), else new[].
class Digits {
public:
    static constexpr std::size_t kInline = 2 * Words::kInlineWords;
    explicit Digits(std::size_t n) : m_data(n <= kInline ? m_inline : new std::uint32_t[n])
    {
        for (std::size_t i = 0; i < n; ++i) m_data[i] = 0;
    }
    Digits(const Digits&) = delete;
    Digits& operator=(const Digits&) = delete;
    ~Digits()
    {
        if (m_data != m_inline)
            delete[] m_data;
    }
    std::uint32_t& operator[](int i) { return m_data[i]; }

private:
    std::uint32_t* m_data;
    std::uint32_t m_inline[kInline];
};

// floor(u / v) for whole numbers u and v != 0 in words, most significant first, as
// u.size() words: Knuth's long division (algorithm D) on 32-bit digits, so that each
// quotient digit comes from one 64-by-32-bit hardware division and at most two
// corrections. Exact.
Words divide_words(const Words& u, const Words& v)
{
    const int uw = static_cast<int>(u.size()), vw = static_cast<int>(v.size());
    int m = 2 * uw, d = 2 * vw;  // digits of u and v
    const auto digit = [](const Words& a, int words, int i) {
        const std::uint64_t w = a[words - 1 - i / 2];
        return static_cast<std::uint32_t>(i % 2 ? w >> 32 : w);
    };
    while (d > 0 && digit(v, vw, d - 1) == 0) --d;
    while (m > 0 && digit(u, uw, m - 1) == 0) --m;
    Words q(u.size());
    if (m < d)
        return q;
    const auto put = [&q, uw](int i, std::uint32_t value) {
        q[uw - 1 - i / 2] |= static_cast<std::uint64_t>(value) << (i % 2 ? 32 : 0);
    };
    if (d == 1) {
        const std::uint64_t v0 = digit(v, vw, 0);
        std::uint64_t rem = 0;
        for (int j = m - 1; j >= 0; --j) {
            const std::uint64_t c = (rem << 32) | digit(u, uw, j);
            put(j, static_cast<std::uint32_t>(c / v0));
            rem = c % v0;
        }
        return q;
    }
    // Normalise: shift both left by s bits so that the divisor's top digit has its top bit.
    const int shift = leading_zeros(digit(v, vw, d - 1)) - 32;
    Digits vn(static_cast<std::size_t>(d)), un(static_cast<std::size_t>(m + 1));
    for (int i = d - 1; i > 0; --i)
        vn[i] = static_cast<std::uint32_t>((std::uint64_t{digit(v, vw, i)} << shift) |
                                           (std::uint64_t{digit(v, vw, i - 1)} >> (32 - shift)));
    vn[0] = static_cast<std::uint32_t>(std::uint64_t{digit(v, vw, 0)} << shift);
    un[m] = static_cast<std::uint32_t>(std::uint64_t{digit(u, uw, m - 1)} >> (32 - shift));
    for (int i = m - 1; i > 0; --i)
        un[i] = static_cast<std::uint32_t>((std::uint64_t{digit(u, uw, i)} << shift) |
                                           (std::uint64_t{digit(u, uw, i - 1)} >> (32 - shift)));
    un[0] = static_cast<std::uint32_t>(std::uint64_t{digit(u, uw, 0)} << shift);
    const std::uint64_t base = std::uint64_t{1} << 32, top = vn[d - 1], next = vn[d - 2];
    for (int j = m - d; j >= 0; --j) {
        // The estimate from the top two digits is at most two too large (Knuth's theorem B).
        const std::uint64_t c = (std::uint64_t{un[j + d]} << 32) | un[j + d - 1];
        std::uint64_t qhat = c / top, rhat = c % top;
        while (qhat >= base || qhat * next > ((rhat << 32) | un[j + d - 2])) {
            --qhat;
            rhat += top;
            if (rhat >= base)
                break;
        }
        // un[j..j+d] -= qhat vn, tracking the borrow in whole digits.
        std::uint64_t borrow = 0;
        for (int i = 0; i < d; ++i) {
            const std::uint64_t p = qhat * vn[i];
            const std::uint64_t sub = (p & 0xffffffffu) + borrow;
            const std::uint64_t t = un[i + j] - sub;  // modulo 2^64; -2^33 < t < 2^32
            un[i + j] = static_cast<std::uint32_t>(t);
            borrow = (p >> 32) +
                     static_cast<std::uint32_t>(0u - static_cast<std::uint32_t>(t >> 32));
        }
        const bool negative = borrow > un[j + d];
        un[j + d] = static_cast<std::uint32_t>(un[j + d] - borrow);
        if (negative) {  // qhat was one too large (rare): add vn back
            --qhat;
            std::uint64_t carry = 0;
            for (int i = 0; i < d; ++i) {
                const std::uint64_t t = std::uint64_t{un[i + j]} + vn[i] + carry;
                un[i + j] = static_cast<std::uint32_t>(t);
                carry = t >> 32;
            }
            un[j + d] = static_cast<std::uint32_t>(un[j + d] + carry);
        }
        put(j, static_cast<std::uint32_t>(qhat));
    }
    return q;
}

// a / b for b != 0, truncated toward zero (error below one ulp); |a / b| < 2^63: the
// quotient of |a| 2^F by |b|, whose last n words are the result.
Fixed div(const Fixed& a, const Fixed& b)
{
    const int n = a.size();
    const Fixed x = abs_of(a), y = abs_of(b);
    Words dividend(static_cast<std::size_t>(2 * n - 1));  // |a| 2^F
    for (int i = 0; i < n; ++i) dividend[i] = x.w[i];
    const Words quotient = divide_words(dividend, y.w);
    Fixed q(n);
    for (int i = 0; i < n; ++i) q.w[i] = quotient[n - 1 + i];
    if (a.negative() != b.negative())
        negate(q);
    return q;
}

Fixed from_double(double v, int k, int n);
double to_double(const Fixed& v);
Fixed shifted_right_1(const Fixed& a);

// x' = floor((x + floor(N / x)) / 2), the Newton step of the integer square root, for
// x > sqrt(N) / 2 (the quotient then fits n words); big is N, x has n words.
Fixed newton_sqrt_step(const Words& big, const Fixed& x)
{
    const int n = x.size();
    const Words q = divide_words(big, x.w);
    Fixed next(n);
    for (int i = 0; i < n; ++i) next.w[i] = q[n - 1 + i];
    add_in(next, x);
    return shifted_right_1(next);
}

// sqrt(a) for a >= 0, truncated (error below one ulp): the integer square root of
// N = a 2^(2F), by Newton's iteration x' = floor((x + floor(N / x)) / 2) (which is
// floor((x + N/x) / 2) for a whole x). From any x > 0 it gives x' >= floor(sqrt N), as
// x + N/x >= 2 sqrt N; from any x > floor(sqrt N) then floor(sqrt N) <= x' < x, and from
// x = floor(sqrt N) a value not below x: after the first step the iteration decreases
// strictly until it stops at floor(sqrt N), exactly. The start only sets how many steps
// that takes: sqrt a in double-double (one correction of the double root, s + (a - s^2) /
// 2s, with a to 106 bits), within about 2^-100 relative (and certainly within 2^-50, so
// above sqrt(N) / 2), after which one step is within an ulp or two for the first attempt
// and a second one stops.
Fixed sqrt_of(const Fixed& a)
{
    const int n = a.size();
    if (a.zero())
        return a;
    Words big(static_cast<std::size_t>(2 * n - 1));  // N = a 2^F, then n - 1 zero words
    for (int i = 0; i < n; ++i) big[i] = a.w[i];
    const double hi = to_double(a);
    Fixed rest = a;
    sub_in(rest, from_double(hi, 0, n));
    const double s = std::sqrt(hi);
    const Dd square = two_prod(s, s);
    const double correction = (((hi - square.hi) - square.lo) + to_double(rest)) / (s + s);
    Fixed x = from_double(s, 0, n);
    add_in(x, from_double(correction, 0, n));
    x = newton_sqrt_step(big, x);
    for (;;) {
        Fixed next = newton_sqrt_step(big, x);
        if (geq(next.w, x.w))
            return x;
        x = next;
    }
}

// v 2^k truncated toward zero (error below one ulp; exact when the bits fit), for finite v
// with |v 2^k| < 2^63.
Fixed from_double(double v, int k, int n)
{
    Fixed r(n);
    if (v == 0.0)
        return r;
    const std::uint64_t u = bits_of(v);
    const int biased = static_cast<int>((u >> 52) & 0x7ff);
    std::uint64_t m = u & ((std::uint64_t{1} << 52) - 1);
    int e = biased - 1075;
    if (biased == 0)
        e = -1074;
    else
        m |= std::uint64_t{1} << 52;
    // m 2^(e + k) in units of 2^-F: shift m left by s = e + k + F bits.
    const int s = e + k + 64 * (n - 1);
    if (s < 0) {
        if (s > -64)
            r.w.back() = m >> -s;
    } else {
        const int word = n - 1 - s / 64, off = s % 64;
        r.w[word] |= m << off;
        if (off > 0 && word > 0)
            r.w[word - 1] |= m >> (64 - off);
    }
    if (v < 0.0)
        negate(r);
    return r;
}

// The double nearest to v (ties to even), subnormal results included.
double to_double(const Fixed& v)
{
    const Fixed a = abs_of(v);
    const int n = a.size();
    int i = 0;
    while (i < n && a.w[i] == 0) ++i;
    if (i == n)
        return 0.0;
    const int lz = leading_zeros(a.w[i]);
    const int top_exp = 63 - lz - 64 * i;  // the weight of the leading bit is 2^top_exp
    const std::uint64_t next = i + 1 < n ? a.w[i + 1] : 0;
    const std::uint64_t top = lz ? (a.w[i] << lz) | (next >> (64 - lz)) : a.w[i];
    bool sticky = (lz ? next << lz : next) != 0;
    for (int j = i + 2; j < n; ++j) sticky = sticky || a.w[j] != 0;
    int p = top_exp + 1075;  // bits kept at or above 2^-1074
    if (p > 53)
        p = 53;
    std::uint64_t kept = 0;
    unsigned round = 0;
    if (p >= 1) {
        kept = top >> (64 - p);
        round = static_cast<unsigned>((top >> (63 - p)) & 1);
        sticky = sticky || (top << (p + 1)) != 0;
    } else if (p == 0) {
        round = static_cast<unsigned>(top >> 63);
        sticky = sticky || (top << 1) != 0;
    } else {
        sticky = true;
    }
    const std::uint64_t m = kept + (round && (sticky || (kept & 1)) ? 1 : 0);
    const double r = std::ldexp(static_cast<double>(m), top_exp - p + 1);
    return v.negative() ? -r : r;
}

// The double nearest to every value within err ulps of v, when there is one.
bool decide(const Fixed& v, std::uint64_t err, double& out)
{
    Fixed lo = v, hi = v;
    add_ulps(lo, ~err + 1);
    add_ulps(hi, err);
    const double a = to_double(lo), b = to_double(hi);
    out = a;
    return bits_of(a) == bits_of(b);
}

Fixed shifted_right_1(const Fixed& a)
{
    Fixed r = a;
    const std::uint64_t sign = r.w[0] & (std::uint64_t{1} << 63);
    for (int i = r.size() - 1; i > 0; --i) r.w[i] = (r.w[i] >> 1) | (r.w[i - 1] << 63);
    r.w[0] = (r.w[0] >> 1) | sign;
    return r;
}

Fixed doubled(const Fixed& a)
{
    Fixed r = a;
    add_in(r, a);
    return r;
}

Fixed one_fixed(int n)
{
    Fixed r(n);
    r.w[0] = 1;
    return r;
}

// The alternating sum p0 - p1/3 + p2/5 - ... of the arctangent's series, where p0 is the
// argument and each next power is `next(p)` (p times the argument's square); it stops at the
// first power that is zero at this precision. `terms` receives the count of terms after the
// first, from which each caller derives its error in ulps.
template <class Next>
Fixed arctangent_series(Fixed p, Next next, std::uint64_t& terms)
{
    Fixed sum = p;
    terms = 0;
    for (std::uint32_t k = 1;; ++k) {
        p = next(p);
        if (p.zero())
            break;
        const Fixed t = div_small(p, 2 * k + 1);
        if (k & 1)
            sub_in(sum, t);
        else
            add_in(sum, t);
        ++terms;
    }
    return sum;
}

// atan(1/m) for m >= 5, m^2 < 2^32, with its error. The powers p_k = m^-(2k+1) are divided
// down one by one, each off by less than 1 + 1/m^2 < 1.05 ulp; each term p_k/(2k+1) adds one
// more (below 1.35 ulp for k >= 1); the series stops when p_K truncates to zero, leaving a
// tail below 1.05 ulp: error <= 1.35 K + 3 ulp, counted as 2 K + 3.
Fixed atan_inverse(std::uint32_t m, int n, std::uint64_t& err)
{
    std::uint64_t terms = 0;
    Fixed sum = arctangent_series(
        div_small(one_fixed(n), m), [m](const Fixed& p) { return div_small(p, m * m); }, terms);
    err = 2 * terms + 3;
    return sum;
}

constexpr int kPiWords = static_cast<int>(std::size(kPiBits));
static_assert(kPiWords >= 25, "pi from the table for the first four attempts");

// pi with its error in ulps: the table truncated to n words (error below 1 ulp), or past
// its end (and for the tests) 16 atan(1/5) - 4 atan(1/239) (Machin).
Fixed pi_fixed(int n, std::uint64_t& err)
{
    if (n <= kPiWords && !constants_at_run_time()) {
        Fixed pi(n);
        for (int i = 0; i < n; ++i) pi.w[i] = kPiBits[i];
        err = 1;
        return pi;
    }
    std::uint64_t e5, e239;
    Fixed pi = mul_small(atan_inverse(5, n, e5), 16);
    sub_in(pi, mul_small(atan_inverse(239, n, e239), 4));
    err = 16 * e5 + 4 * e239;
    return pi;
}

// sin(r) or cos(r) for |r| <= 1.6 by the Taylor series, with the error of the evaluation
// in ulps (the error of r itself moves the result by no more than it). With a = |r| and
// z = a^2 (off by < 1 ulp), the terms t_k = t_(k-1) z / d_k (d_k = 2k (2k + 1) for sin,
// (2k - 1) 2k for cos, both >= 2) keep an error e_k <= (2.56 e_(k-1) + |t_(k-1)| + 1) / d_k
// + 1 <= 4 ulp for every k (|t| <= 1.6, and 2.56 / d_k < 1/2 from the second term on); the
// sum is exact; the loop ends when a term truncates to zero, the exact one being below
// 4 ulp, and the alternating tail after it is smaller still: error <= 4 K + 8.
Fixed sin_cos_series(const Fixed& r, bool want_cos, std::uint64_t& err)
{
    const int n = r.size();
    const Fixed a = abs_of(r);
    const Fixed z = mul(a, a);
    Fixed t = want_cos ? one_fixed(n) : a;
    Fixed sum = t;
    std::uint64_t terms = 0;
    for (std::uint32_t k = 1;; ++k) {
        t = div_small(mul(t, z), want_cos ? (2 * k - 1) * (2 * k) : (2 * k) * (2 * k + 1));
        if (t.zero())
            break;
        if (k & 1)
            sub_in(sum, t);
        else
            add_in(sum, t);
        ++terms;
    }
    err = 4 * terms + 8;
    if (!want_cos && r.negative())
        negate(sum);
    return sum;
}

// atan(u) for |u| <= 1/4 by its series: the powers p_k = p_(k-1) u^2 keep an error below
// 3 ulp (u^2 <= 1/16), each term p_k / (2k + 1) below 2 ulp, the tail below 3 ulp after the
// last: error <= 2 K + 6.
Fixed atan_series(const Fixed& u, std::uint64_t& err)
{
    const Fixed a = abs_of(u);
    const Fixed z = mul(a, a);
    std::uint64_t terms = 0;
    Fixed sum = arctangent_series(
        a, [&z](const Fixed& p) { return mul(p, z); }, terms);
    err = 2 * terms + 6;
    if (u.negative())
        negate(sum);
    return sum;
}

// --- the grid of the first attempt ---------------------------------------------------------
//
// The first attempt (kGridWords words) reads sin and cos of the steps j pi/256 from
// kSinGridBits (each truncated, off by less than 1 ulp) and sums short series only: of
// sin d and cos d for an angle within pi/512 (1 + 2^-40) of a step, about half as many
// terms as over the whole angle and most of them a word or two long; of atan u for such
// a u in place of sin and cos of the whole fast-phase angle. Later attempts, and the
// tests with the constants computed at run time, sum the series over the whole angle.

constexpr int kGridWords = static_cast<int>(std::size(kSinGridBits[0]));
constexpr int kGridHalf = kSinGridSteps / 2;  // the step of pi/2
static_assert(kSinGridSteps == 256 && std::size(kSinGridBits) == kGridHalf + 1,
              "sin(j pi/256) for j = 0..128");
static_assert(kGridWords == 4, "the grid serves the first attempt");

bool grid_serves(int n) { return n == kGridWords && !constants_at_run_time(); }

// sin and cos of j pi/256, |j| <= 128, each off by less than 1 ulp (n == kGridWords).
struct SinCos {
    Fixed s, c;
};
SinCos grid_sin_cos(int j)
{
    const int a = j < 0 ? -j : j;
    SinCos r{Fixed(kGridWords), Fixed(kGridWords)};
    for (int i = 0; i < kGridWords; ++i) {
        r.s.w[i] = kSinGridBits[a][i];
        r.c.w[i] = kSinGridBits[kGridHalf - a][i];  // cos t = sin(pi/2 - t)
    }
    if (j < 0)
        negate(r.s);
    return r;
}

// The nearest step to t (|t| <= 64 steps and more), from double arithmetic: t 256/pi is
// formed to within 2^-44 (|t| < 2: 256/pi = kInvStep / 4 off by 2^-53 relative, and one
// rounding), so |t - j pi/256| <= pi/512 (1 + 2^-42).
int nearest_step(double t) { return static_cast<int>(std::floor(t * (0.25 * kInvStep) + 0.5)); }

// j pi/256 for |j| <= 128 with its error: j pi exact from pi (off by e_pi), then 8 bits
// shifted off (truncated): error <= e_pi |j| / 256 + 1 <= e_pi / 2 + 1 ulp, counted as
// e_pi / 2 + 2 (the integer halving rounds down).
Fixed grid_angle(int j, int n, std::uint64_t& err)
{
    std::uint64_t e_pi;
    const int a = j < 0 ? -j : j;
    Fixed t = mul_small(pi_fixed(n, e_pi), static_cast<std::uint32_t>(a));
    for (int i = n - 1; i > 0; --i) t.w[i] = (t.w[i] >> 8) | (t.w[i - 1] << 56);
    t.w[0] >>= 8;
    err = e_pi / 2 + 2;
    if (j < 0)
        negate(t);
    return t;
}

// atan2(num, den) for num, den >= 0 with max(num, den) in [1, 4) (off by e_num, e_den ulp),
// given t0h + t0l within 2^-66 of it and in [0, pi/2]: t0 + atan(u) with
// u = (num cos t0 - den sin t0)/(den cos t0 + num sin t0), the identity holding for any t0.
// On the grid t0 is the nearest step j pi/256 (within 0.0062 of the result), its sin and
// cos from the table (e_s = e_c = 1) and t0 itself off by grid_angle's error e_t0, which
// the result carries; otherwise t0 = t0h + t0l as it converts (exact, e_t0 = 0), its sin
// and cos from the series. Errors: sin and cos of t0 e_s, e_c ulp; the numerator and
// the denominator of u each within 4 (e_s + e_c) + e_num + e_den + 2 ulp (|num|, |den| < 4,
// two truncated products); the denominator is at least 0.99 (it is rho cos(theta - t0)
// with rho >= 1) and |u| <= 0.01, so u is within 1.02 e + 0.02 e + 1 <= 2 e + 1 ulp;
// atan moves it by no more, and the series adds its own.
Fixed atan_core(const Fixed& num, const Fixed& den, std::uint64_t e_num, std::uint64_t e_den,
                double t0h, double t0l, std::uint64_t& err)
{
    const int n = num.size();
    Fixed t0(n);
    std::uint64_t e_t0 = 0, es, ec;
    Fixed s(n), c(n);
    if (grid_serves(n)) {
        // t0 the step nearest to the fast angle (within pi/512 (1 + 2^-42) of it, so within
        // 0.0062 + 2^-66 of the result), its sin and cos from the grid.
        int j = nearest_step(t0h);
        j = j < 0 ? 0 : (j > kGridHalf ? kGridHalf : j);
        t0 = grid_angle(j, n, e_t0);
        SinCos g = grid_sin_cos(j);
        s = g.s;
        c = g.c;
        es = ec = 1;
    } else {
        t0 = from_double(t0h, 0, n);
        add_in(t0, from_double(t0l, 0, n));
        s = sin_cos_series(t0, false, es);
        c = sin_cos_series(t0, true, ec);
    }
    Fixed top = mul(num, c);
    sub_in(top, mul(den, s));
    Fixed bottom = mul(den, c);
    add_in(bottom, mul(num, s));
    const std::uint64_t e_parts = 4 * (es + ec) + e_num + e_den + 2;
    std::uint64_t e_series;
    const Fixed delta = atan_series(div(top, bottom), e_series);
    add_in(t0, delta);
    err = 2 * e_parts + 1 + e_series + e_t0;
    return t0;
}

// The precision loop: attempt(n, out) with n words, doubling F until it decides.
template <class Attempt>
double ziv(Attempt attempt)
{
    count_accurate_run();
    for (int n = 4;; n = 2 * n - 1) {
        double out;
        if (attempt(n, out))
            return out;
    }
}

// The words of 2/pi in the table's layout (one integer word, then the fraction), at least
// `words` of them: the table, or past its end 2/pi computed as 2 / pi with an error below
// pi_err / 4 + 1 ulp of the last word (pi_err < 2^40 for any size asked for here).
Words two_over_pi_words(int words)
{
    bool from_table = words <= kTwoOverPiWords;
    from_table = from_table && !constants_at_run_time();
    if (from_table) {
        Words table(static_cast<std::size_t>(kTwoOverPiWords));
        for (int i = 0; i < kTwoOverPiWords; ++i)
            table[static_cast<std::size_t>(i)] = kTwoOverPiBits[i];
        return table;
    }
    std::uint64_t err;
    const int n = words + 1;
    const Fixed two = mul_small(one_fixed(n), 2);
    return div(two, pi_fixed(n, err)).w;
}

// For |x| > pi/4, x = m 2^e: the quadrant q and the fraction f of a quadrant, |f| <= 1/2,
// with |x| = (q + f) pi/2 modulo 2 pi, f in fixed point of n words off by less than 2 ulp.
// The W = 64 (n + 1) bits of 2/pi from weight 2^-(e-1) on times m, modulo 2^W, are
// (|x| 2/pi modulo 4) 2^(W-2) short of less than m 2^e 2^-(e-2+W) < 2^(55-W) (the bits past
// the window; the run-time 2/pi adds less than 2^(-73-W)): with the quadrant in the top two
// bits, the fraction f is then truncated to F bits, off by less than 2 ulp in all. The
// signs are those of |x|: the callers turn them for x < 0.
Fixed quadrant_fraction(double x, int n, int& quadrant)
{
    const std::uint64_t u = bits_of(x);
    const int e = static_cast<int>((u >> 52) & 0x7ff) - 1075;
    const std::uint64_t m = (u & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int pos = kTwoOverPiPadBits + e - 2;  // >= 0: |x| > pi/4 has e >= -53
    const int window = n + 1;
    const Words src = two_over_pi_words((pos + 64 * window) / 64 + 2);
    const int count = static_cast<int>(src.size());
    // m times the window, modulo 2^W: from the last word up, m < 2^53.
    Words v(static_cast<std::size_t>(window));
    std::uint64_t carry = 0;
    for (int i = window - 1; i >= 0; --i) {
        std::uint64_t hi, lo;
        mul_64x64(m, bit_window(src.data(), count, pos + 64 * i), hi, lo);
        v[static_cast<std::size_t>(i)] = lo + carry;
        carry = hi + (v[static_cast<std::size_t>(i)] < lo);
    }
    quadrant = static_cast<int>(v[0] >> 62);
    Fixed f(n);  // the fraction: the window shifted left by two bits
    for (int i = 1; i < n; ++i)
        f.w[i] = (v[static_cast<std::size_t>(i) - 1] << 2) | (v[static_cast<std::size_t>(i)] >> 62);
    if (f.w[1] >> 63) {  // f >= 1/2: f - 1, and the next quadrant
        f.w[0] = ~std::uint64_t{0};
        quadrant = (quadrant + 1) & 3;
    }
    return f;
}

// pi/2 = pi 2^-1 truncated, with its error: half of pi's and half an ulp, rounded up.
Fixed half_pi_fixed(int n, std::uint64_t& err)
{
    std::uint64_t e_pi;
    const Fixed pio2 = shifted_right_1(pi_fixed(n, e_pi));
    err = e_pi / 2 + 1;
    return pio2;
}

// x = quadrant pi/2 + r with r in fixed point of n words, |r| <= pi/4 (1 + 2^-100), and
// the error of r in ulps, for the series over the whole of r.
//
// |x| <= pi/4: r = x, exact (x >= 2^-26 has no bits below 2^-78). Otherwise r = f pi/2 (f
// off by 2 ulp, |f| <= 1/2) with pi/2 off by e_h ulp (half_pi_fixed) and a truncated
// product: error <= 2 pi/2 + e_h / 2 + 1 < e_h / 2 + 4.15 ulp.
Fixed reduce_accurate(double x, int n, int& quadrant, std::uint64_t& err)
{
    if (std::fabs(x) <= kPio4) {
        quadrant = 0;
        err = 0;
        return from_double(x, 0, n);
    }
    const Fixed f = quadrant_fraction(x, n, quadrant);
    std::uint64_t e_h;
    const Fixed pio2 = half_pi_fixed(n, e_h);
    Fixed r = mul(f, pio2);
    err = (e_h + 1) / 2 + 5;
    if (x < 0.0) {
        negate(r);
        quadrant = (4 - quadrant) & 3;
    }
    return r;
}

// x = quadrant pi/2 + j pi/256 + d with |j| <= 64 and |d| <= pi/512 (1 + 2^-42), d in
// fixed point of n words, with its error in ulps.
//
// |x| <= pi/4: j is the nearest step to x and d = x - j pi/256, off by grid_angle's error.
// Otherwise j = round(128 f) for the fraction f of quadrant_fraction (|j| <= 64), h = f -
// j/128 exact from f's bits (|h| <= 1/256), and d = h pi/2: f's 2 ulp times pi/2, pi/2 off
// by e_h ulp (half_pi_fixed) times |h|, and the truncated product: error <= pi +
// e_h / 256 + 1 < e_h / 256 + 4.15 ulp (f's own error moves d, not the identity: d is
// taken as what f - j/128 is exactly).
Fixed reduce_to_grid(double x, int n, int& quadrant, int& j, std::uint64_t& err)
{
    if (std::fabs(x) <= kPio4) {
        quadrant = 0;
        j = nearest_step(x);
        Fixed d = from_double(x, 0, n);
        sub_in(d, grid_angle(j, n, err));
        return d;
    }
    Fixed h = quadrant_fraction(x, n, quadrant);
    // 128 f = floor + the rest, rounded to the nearest: the top bits of w[0]:w[1].
    const std::uint64_t top = (h.w[0] << 7) | (h.w[1] >> 57);
    j = static_cast<int>(static_cast<std::int64_t>(top)) + static_cast<int>((h.w[1] >> 56) & 1);
    // h = f - j/128 in two's complement: j/128 has the integer word j >> 7 (arithmetic)
    // and the fraction (j mod 128) 2^-7, the top 7 bits of the first fraction word.
    Fixed step(n);
    step.w[0] = static_cast<std::uint64_t>(static_cast<std::int64_t>(j) >> 7);
    step.w[1] = (static_cast<std::uint64_t>(j) & 127) << 57;
    sub_in(h, step);
    std::uint64_t e_h;
    const Fixed pio2 = half_pi_fixed(n, e_h);
    Fixed d = mul(h, pio2);
    err = e_h / 256 + 6;
    if (x < 0.0) {
        negate(d);
        j = -j;
        quadrant = (4 - quadrant) & 3;
    }
    return d;
}

// sin(x) or cos(x) on the grid: with S, C = sin, cos of j pi/256 (1 ulp each) and the
// series of d (e_s, e_c ulp), sin(j pi/256 + d) = S cos d + C sin d and cos(...) = C cos d -
// S sin d: the table's errors times |cos d|, |sin d| <= 1 (2 ulp; |cos d| <= 1 + 2^-180
// with its error, absorbed by the rounding up), the series' errors times |S|, |C| <= 1,
// and two truncated products: error <= e_s + e_c + 4, plus d's own error (the derivative
// is at most 1).
Fixed sin_cos_on_grid(double x, bool is_cos, int n, std::uint64_t& err)
{
    int quadrant, j;
    std::uint64_t e_d, e_s, e_c;
    const Fixed d = reduce_to_grid(x, n, quadrant, j, e_d);
    const Fixed sd = sin_cos_series(d, false, e_s), cd = sin_cos_series(d, true, e_c);
    const SinCos g = grid_sin_cos(j);
    const int k = (quadrant + (is_cos ? 1 : 0)) & 3;
    Fixed v(n);
    if (k & 1) {
        v = mul(g.c, cd);
        sub_in(v, mul(g.s, sd));
    } else {
        v = mul(g.s, cd);
        add_in(v, mul(g.c, sd));
    }
    if (k >= 2)
        negate(v);
    err = e_d + e_s + e_c + 4;
    return v;
}

TAVREL_NOINLINE double sin_cos_accurate(double x, bool is_cos)
{
    return ziv([&](int n, double& out) {
        if (grid_serves(n)) {
            std::uint64_t err;
            const Fixed v = sin_cos_on_grid(x, is_cos, n, err);
            return decide(v, err, out);
        }
        int quadrant;
        std::uint64_t e_r, e_s;
        const Fixed r = reduce_accurate(x, n, quadrant, e_r);
        const int k = (quadrant + (is_cos ? 1 : 0)) & 3;
        Fixed v = sin_cos_series(r, (k & 1) != 0, e_s);
        if (k >= 2)
            negate(v);
        return decide(v, e_r + e_s, out);
    });
}

// asin x for 2^-26 <= |x| < 1, from t0 ~ asin |x|: X = |x| is exact, 1 - X^2 too (X^2 has
// no bits below 2^-156, above the 192 fraction bits of the first attempt), w = sqrt(1 - X^2)
// is off by less than an ulp; both doubled so that the larger is at least 1.
TAVREL_NOINLINE double asin_accurate(double x, double t0h, double t0l)
{
    return ziv([&](int n, double& out) {
        const Fixed ax = from_double(std::fabs(x), 0, n);
        Fixed h = one_fixed(n);
        sub_in(h, mul(ax, ax));
        std::uint64_t err;
        Fixed theta = atan_core(doubled(ax), doubled(sqrt_of(h)), 0, 2, t0h, t0l, err);
        if (x < 0.0)
            negate(theta);
        return decide(theta, err, out);
    });
}

// atan2(y, x) for finite non-zero y, x with min(|x|, |y|) >= 2^-60 max(|x|, |y|) or a
// result of at least pi/2 in magnitude, from the first-octant angle t0: the operands scaled
// by one power of two so that the larger is in [1, 2) (exact; the smaller is truncated to
// the fixed point, off by < 1 ulp), then base + sign theta with base 0, pi/2 or pi (pi off
// by e_pi ulp, pi/2 by e_pi / 2 + 1).
TAVREL_NOINLINE double atan2_accurate(double y, double x, double t0h, double t0l)
{
    const double ay = std::fabs(y), ax = std::fabs(x);
    const bool swap = ay > ax;
    const bool x_negative = std::signbit(x);
    const double n_d = swap ? ax : ay, d_d = swap ? ay : ax;
    const int k = -std::ilogb(d_d);
    return ziv([&](int n, double& out) {
        std::uint64_t err, e_base;
        Fixed theta = atan_core(from_double(n_d, k, n), from_double(d_d, k, n), 1, 0, t0h, t0l,
                                err);
        if (swap != x_negative)
            negate(theta);
        if (swap || x_negative) {
            add_in(theta, swap ? half_pi_fixed(n, e_base) : pi_fixed(n, e_base));
            err += e_base;
        }
        if (std::signbit(y))
            negate(theta);
        return decide(theta, err, out);
    });
}

// --- the functions, with the accurate phase forced on for the tests -----------------------

// sin or cos of x = r.k pi/1024 + r: the kernel, then the rounding test, or the accurate
// phase when it does not decide.
//
// The bound: the kernel's 2^-68.6 |f|, the rounding of v.lo +- e in the test (v.lo is not
// normalised: u (|v.lo| + e) <= 2^-53 (2^-18.4 + 2^-67) |f| < 2^-71.39 |f|) and the
// reduction's (2^-102 |r| + 2^-138 for large arguments, below 2^-102 |f|; 2^-102.5
// absolute for medium ones, 2^-108 for short ones) add up to 2^-68.4 |f| + 2^-102.5, below
// 2^-68 |lead| + 2^-102 (|f| <= |lead| (1 + 2^-18): the tail beyond A + B bh is below
// 2^-18.4 |f|).
template <bool kCos>
TAVREL_ALWAYS_INLINE double sin_cos_finish(double x, const Reduced& r, bool force_accurate)
{
    double lead, sign;
    const Dd v = sincos_kernel(r.hi, r.lo, r.k + (kCos ? kQuarterTurn : 0), lead, sign);
    double out;
    if (rounds_to(v.hi, v.lo, 0x1p-68 * std::fabs(lead) + 0x1p-102, out) && !force_accurate)
        return sign * out;
    return sin_cos_accurate(x, kCos);
}

template <bool kCos>
double sin_cos(double x, bool force_accurate)
{
    // The usual arguments, 2^-26 (2^-27 for cos) <= |x| < 2^12, pass one integer test of
    // the bits of |x|, which order as the magnitudes do.
    constexpr std::uint64_t kTiny = power_bits(kCos ? -27 : -26);
    constexpr std::uint64_t kShort = power_bits(kShortBits);
    constexpr std::uint64_t kMedium = power_bits(kMediumBits);
    constexpr std::uint64_t kInfBits = std::uint64_t{0x7ff} << 52;
    const std::uint64_t ax = bits_of(x) & kMagnitudeMask;
    // Each reduction has the kernel and the test inlined after it, so that every path runs
    // straight on to its return.
    if (ax - kTiny < kShort - kTiny)
        return sin_cos_finish<kCos>(x, reduce_short(x), force_accurate);
    if (ax - kShort < kMedium - kShort)
        return sin_cos_finish<kCos>(x, reduce_medium(x), force_accurate);
    if (ax >= kInfBits)
        return x - x;  // NaN for an infinity, and for a NaN
    if (ax < kTiny)
        return kCos ? 1.0 : x;  // see the notes; sin keeps -0
    return sin_cos_finish<kCos>(x, reduce_large(x), force_accurate);
}

// asin of everything but 2^-26 <= |x| < 1: NaN for |x| > 1, infinities and NaN; x for
// tiny x (see the notes); +-pi/2 for +-1.
TAVREL_NOINLINE double asin_unusual(double x)
{
    const double ax = std::fabs(x);
    if (!(ax <= 1.0))
        return (x - x) / (x - x);
    if (ax < 0x1p-26)
        return x;
    return std::copysign(kPio2Dd[0], x);
}

double asin_impl(double x, bool force_accurate)
{
    // The usual arguments, 2^-26 <= |x| < 1, pass one integer test of the bits of |x|,
    // which order as the magnitudes do.
    constexpr std::uint64_t kTiny = power_bits(-26), kOne = power_bits(0);
    const std::uint64_t ux = bits_of(x) & kMagnitudeMask;
    if (ux - kTiny >= kOne - kTiny)
        return asin_unusual(x);
    const double ax = std::fabs(x);
    // |x| <= 1/2: the kernel at |x| (2^-68.48 relative), tested on its unnormalised hi + lo:
    // the sums lo +- e round by u (|lo| + e) < 2^-71.23 f more (|lo| <= 1.02 S f, S =
    // 2^-18.26), 2^-68.28 f in all, under the bound 1.75 2^-69 = 2^-68.19 |hi|. Above (the branch stays: both sides in every call
    // cost more than the half of the calls that mispredict it): asin |x| = pi/2 - 2 A with
    // A = asin t = t G(u), t = sqrt(u), u = (1 - |x|)/2 exact (Sterbenz, then a halving of
    // a number >= 2^-53), G(u) = asin(sqrt u) / sqrt u, 1 <= G <= pi/3. The table of G is
    // read at u itself, so that its polynomial runs beside the square root instead of after
    // it; only the product t G waits for both. R = asin |x| below; A <= pi/6 <= R.
    //
    // tl: with th in [2^e, 2^(e+1)) split into heads t1 (26 bits) + t2 (0 <= t2 < 2^-25 t1),
    // t1^2 and 2 t1 t2 are exact, and so are u - t1^2 (a multiple of 2^(2e-53) below
    // 2^(2e-22)) and its difference with 2 t1 t2 ((u - th^2) + t2^2, a multiple of 2^(2e-76)
    // below 2^(2e-49)); t2^2 and the last subtraction are rounded (2^-103 th^2, 2^-105 th^2),
    // as is the division (by th: tl2 = 2 tl, exactly the double of the quotient by 2 th):
    // |th + tl - t| <= 2^-103 t.
    //
    // G = g.hi + g.lo from taylor_kernel over kAsinGTable (y = u, yl = 0), its bound derived
    // anew for G, relative to G(u) (u = 2^-53): the table's figures (beside it) are S =
    // 2^-21.07, tau = 2^-84.2 (taken at 2^-83.2), |a2| >= 656 |a3 d|, rho < 2^-18.51; a0 >=
    // 1 and a1 = G'(c) <= 0.215, so |a1 d| < 2^-11.2. s = a0 hi + a1 head dhh is exact as
    // there (a0 >= 1 > |a1 head dh|, for i = 0 too); small = a0 lo + a1 head dhl + a1 rest
    // dh has terms below 2^-53, 2^-36.2 and 2^-37.2 and roundings below 2^-87 (yl = 0 drops
    // the rest); left out: a1 and a0 beyond their parts, 2^-90 and 2^-105. T carries 5.64 u S
    // as there (its P at most 2.61 u, as rho and the ratio are smaller here); the last sums
    // 2^-89 and 1.02 u S. Total 6.66 u S + tau + 2^-86 < 2^-71.33 G, |g.lo| < 2^-21.04 G.
    //
    // The product and the result, errors relative to A or R:
    //   - g1 = g.hi's 26-bit head, g.hi - g1 in [0, 2^-25) exact (1 <= g.hi < 2), g2 =
    //     (g.hi - g1) + g.lo below 2^-20.95 G, its sum rounded (u 2^-20.95 G).
    //   - p0 = 2 t1 g1 exact (26 by 26 bits); 2 t G - p0 = 2 (t2 g1 + th g2 + tl G) +
    //     2 th (g2 exact - g2) + ... is b2: 2 t2 g1 exact (27 by 26 bits), 2 th g2 below
    //     2^-19.95 A (rounding u of it), their sum below 2^-19.87 A and the sum with tl2 g1
    //     rounded (u of it each), tl2 g1's own and tl (G - g1) below 2^-104 A: with g2's
    //     rounding (times 2 th), b2 is within 2^-71.9 of 2 A of its target.
    //   - p0 + b2 is within 2^-71.33 + 2^-71.9 + 2^-102 < 2^-70.59 of 2 A from 2 A, which
    //     is at most 2 R (A <= R): 2^-69.59 R.
    //   - s = pi/2 hi - p0 is exact (fast_two_diff: p0 <= 2 A (1 + 2^-20) < pi/2 hi); lo =
    //     (s.lo + pi/2 lo) - b2 below 2^-19.86 R (s.lo, pi/2 lo below 2^-52 R), its two
    //     roundings 2^-105 R and u 2^-19.86 R = 2^-72.86 R, pi/2 beyond hi + lo 2^-105 R.
    //   So |s.hi + lo - R| < 2^-69.45 R, and the test's sums lo +- e, with lo unnormalised,
    //   round by u (|lo| + e) < 2^-72.86 R more: 2^-69.33 R in all, below the bound 2^-69
    //   |s.hi| (s.hi >= R (1 - 2^-19.8)). The accurate phase gets s.hi + lo normalised.
    const bool big = ux > power_bits(-1);  // |x| > 1/2
    if (big) {
        const double u = 0.5 * (1.0 - ax);
        const double th = std::sqrt(u);
        double t1, t2;
        head_split(th, t1, t2);
        const double tl2 = (((u - t1 * t1) - (t1 + t1) * t2) - t2 * t2) / th;  // 2 tl
        const Dd g = taylor_kernel<true>(kAsinGTable, u);
        double g1, g2;
        head_split(g.hi, g1, g2);
        g2 += g.lo;
        const double p0 = (t1 + t1) * g1;  // exact
        const double b2 = ((t2 + t2) * g1 + (th + th) * g2) + tl2 * g1;
        const Dd s = fast_two_diff(kPio2Dd[0], p0);  // exact
        const double lo = (s.lo + kPio2Dd[1]) - b2;
        double out;
        if (rounds_to(s.hi, lo, 0x1p-69 * s.hi, out) && !force_accurate)
            return std::copysign(out, x);
        const Dd r = fast_two_sum(s.hi, lo);
        return asin_accurate(x, r.hi, r.lo);
    }
    const Dd f = taylor_kernel<true>(kAsinTable, ax);
    double out;
    if (rounds_to(f.hi, f.lo, 0x1.cp-69 * f.hi, out) && !force_accurate)
        return std::copysign(out, x);
    const Dd r = fast_two_sum(f.hi, f.lo);
    return asin_accurate(x, r.hi, r.lo);
}

// The octants of atan2 by (|y| > |x|, x < 0): the result is base + sign * atan(n/d).
struct Octant {
    double hi, lo;  // base
    double sign;
};
constexpr Octant kOctants[4] = {
    {0.0, 0.0, 1.0},                 // |y| <= |x|, x > 0: theta
    {kPiDd[0], kPiDd[1], -1.0},      // |y| <= |x|, x < 0: pi - theta
    {kPio2Dd[0], kPio2Dd[1], -1.0},  // |y| > |x|, x > 0: pi/2 - theta
    {kPio2Dd[0], kPio2Dd[1], 1.0},   // |y| > |x|, x < 0: pi/2 + theta
};

// The result base + sign theta of the octant, rounded, or the accurate phase when the
// fast bound does not decide. base is 0 or at least pi/2 > |theta.hi|: exact. Then
// (s.lo + base lo), below 2^-51 |r| (rounding 2^-104 |r|), plus theta's lo (|lo| <= 1.02 S
// theta): u 1.02 S theta. The last sum is not normalised: lo <= 2^-17.2 |r|, and the
// rounding test's lo +- e adds u (|lo| + e) <= 2^-70.2 |r|. With the kernel's 2^-67.49
// theta, the quotient's 2^-102.3 and base's own (2^-105 |r|), and |r| >= theta: 2^-67.11
// |r|, under the bound 2^-67 |s.hi| (|r| <= |s.hi| (1 + 2^-17)).
TAVREL_ALWAYS_INLINE double atan2_finish(double y, double x, unsigned octant, Dd theta,
                                         bool force_accurate)
{
    const Octant& oct = kOctants[octant];
    const Dd s = fast_two_sum(oct.hi, oct.sign * theta.hi);
    const double lo = (s.lo + oct.lo) + oct.sign * theta.lo;
    double out;
    if (rounds_to(s.hi, lo, 0x1p-67 * s.hi, out) && !force_accurate)
        return std::copysign(out, y);
    theta = fast_two_sum(theta.hi, theta.lo);
    return atan2_accurate(y, x, theta.hi, theta.lo);
}

// Every argument but the usual ones (see atan2_impl): NaNs, zeros and infinities by Annex
// F, ratios below 2^-58, and operands outside [2^-500, 2^500).
TAVREL_NOINLINE double atan2_unusual(double y, double x, bool force_accurate)
{
    if (y != y || x != x)
        return x + y;
    const bool x_negative = std::signbit(x);
    if (y == 0.0)
        return std::copysign(x_negative ? kPiDd[0] : 0.0, y);
    if (x == 0.0)
        return std::copysign(kPio2Dd[0], y);
    const double ay = std::fabs(y), ax = std::fabs(x);
    if (ax == kInf) {
        if (ay == kInf)
            return std::copysign(x_negative ? k3Pio4Dd[0] : kPio4Dd[0], y);
        return std::copysign(x_negative ? kPiDd[0] : 0.0, y);
    }
    if (ay == kInf)
        return std::copysign(kPio2Dd[0], y);

    // theta = atan(n / d) in [0, pi/4], and the result base + sign * theta.
    const unsigned octant = (ay > ax ? 2u : 0u) | (x_negative ? 1u : 0u);
    double n = std::min(ax, ay);
    double d = std::max(ax, ay);
    Dd theta;
    if (n < d * 0x1p-60) {
        if (octant == 0)
            return std::copysign(tiny_atan(n, d), y);
        // Beside pi/2 or pi, atan(q) = q (1 - q^2/3 ...) is q to 2^-120: q rounded (it may
        // underflow, by less than 2^-1074) is within 2^-110 of the result.
        theta = {n / d, 0.0};
    } else {
        // Scale both by one power of two (exactly) so that the products below neither
        // overflow nor lose their error terms to underflow.
        if (d > 0x1p500) {
            n *= 0x1p-600;
            d *= 0x1p-600;
        } else if (d < 0x1p-500) {
            n *= 0x1p600;
            d *= 0x1p600;
        }
        theta = atan_kernel(n, d);
    }
    return atan2_finish(y, x, octant, theta, force_accurate);
}

double atan2_impl(double y, double x, bool force_accurate)
{
    // The usual arguments pass one integer test of their exponents: both in [2^-500,
    // 2^500) (so nothing below needs scaling, and no NaN, zero or infinity is among them)
    // and within 58 of each other (n/d > 2^-59). The bits of |y| and |x| order as the
    // magnitudes do. The octant is read from a table rather than branched on: it is as
    // random as the arguments.
    constexpr std::uint64_t kLow = 1023 - 500, kSpan = 999, kApart = 58;
    const std::uint64_t uy = bits_of(y) & kMagnitudeMask, ux = bits_of(x) & kMagnitudeMask;
    const std::uint64_t ey = uy >> 52, ex = ux >> 52;
    if (ey - kLow > kSpan || ex - kLow > kSpan || ey - ex + kApart > 2 * kApart)
        return atan2_unusual(y, x, force_accurate);
    const double ay = std::fabs(y), ax = std::fabs(x);
    const unsigned octant = (uy > ux ? 2u : 0u) | static_cast<unsigned>(bits_of(x) >> 63);
    const Dd theta = atan_kernel(std::min(ax, ay), std::max(ax, ay));
    return atan2_finish(y, x, octant, theta, force_accurate);
}

}  // namespace

double sin(double x) { return sin_cos<false>(x, false); }
double cos(double x) { return sin_cos<true>(x, false); }
double asin(double x) { return asin_impl(x, false); }
double atan2(double y, double x) { return atan2_impl(y, x, false); }

namespace trig_testing {
double sin_accurate(double x) { return sin_cos<false>(x, true); }
double cos_accurate(double x) { return sin_cos<true>(x, true); }
double asin_accurate(double x) { return asin_impl(x, true); }
double atan2_accurate(double y, double x) { return atan2_impl(y, x, true); }
unsigned long accurate_runs() { return g_accurate_runs.load(std::memory_order_relaxed); }
void set_constants_at_run_time(bool on)
{
    g_constants_at_run_time.store(on, std::memory_order_relaxed);
}
}  // namespace trig_testing

}  // namespace tavrel::detail

#endif  // TAVREL_SYSTEM_TRIG
