// The library's own sin, cos, asin and atan2.
//
// Implementation notes. Everything is IEEE 754 double arithmetic with round to nearest,
// each operation rounded once (the library is compiled with -ffp-contract=off; an x87
// build with extended intermediates would break the exact steps and is refused below),
// plus integer arithmetic for the reduction of huge arguments. Where a rounding would
// cost accuracy, the exact error of a sum or product is recovered by the classical
// error-free transformations: two_sum (Knuth), fast_two_sum (Dekker) and two_prod
// (Dekker's product with Veltkamp's split, as no fused multiply-add may be used). Values
// carried as hi + lo are "double-double". Every result is formed by one final rounding
// of a main part and a small correction, which keeps the error near 0.5 ulp.
//
// sin, cos. |x| <= pi/4 goes to the kernels directly. Otherwise x = k pi/2 + r with
// |r| <= pi/4 (a little more when the quadrant estimate rounds the other way), r in
// double-double:
//   - |x| < 2^20: Cody and Waite's reduction with pi/2 split into three 33-bit parts and a
//     fourth: k * part is exact for k < 2^20, x - k * part1 is exact (Sterbenz), and the
//     rest is subtracted with two_sum, to an absolute error near 2^-130. The closest a
//     double of this range comes to a multiple of pi/2 is about 2^-60.5, so r keeps at
//     least 70 correct bits.
//   - larger |x|: Payne and Hanek's reduction in integers. x = m 2^e with m < 2^53; the
//     bits of 2/pi above weight 2^-(e-2) only add multiples of 4 to x * 2/pi, so a window
//     of 192 bits from there on, times m modulo 2^192, holds the quadrant (2 bits) and
//     190 bits of fraction. The closest a double comes to a multiple of pi/2 is about
//     2^-61 (x = 6381956970095103 * 2^797), so at least 120 bits of r are right.
// The kernels take r = hi + lo: sin(r) = hi + (hi z S(z) + lo (1 - z/2)), z = hi^2, and
// cos(r) = (1 - z/2) + z^2 C(z) - hi lo with z exact in double-double and the rounding of
// 1 - z/2 recovered, where S and C are fitted polynomials (scripts/gen-trig-constants.py).
//
// asin. |x| <= 1/2: x + x z A(z), z = x^2. Beyond, asin(x) = pi/2 - 2 asin(t) with
// t = sqrt((1 - |x|) / 2): 1 - |x| is exact, t is carried as a short head and a corrected
// tail, and t^2 is the exact double (1 - |x|) / 2 itself.
//
// atan2. The special cases of Annex F first. Then with n = min(|x|, |y|) and
// d = max(|x|, |y|), scaled together by a power of two into a safe range, theta =
// atan(n / d) in [0, pi/4] is atan(c) + atan((n - c d) / (d + c n)) for c = j/16 the
// nearest sixteenth of n / d: the numerator is exact (Sterbenz), the quotient is formed
// in double-double, and |(n - c d) / (d + c n)| <= 1/32 needs only a short polynomial.
// atan(c) comes from a table in double-double. The result is theta, pi/2 - theta,
// pi/2 + theta or pi - theta by the octant, summed in double-double, with the sign of y.

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#include "base/trig.h"

#if defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD != 0
#error "double arithmetic must round each operation to double (SSE2 on x86)"
#endif

#ifndef TAVREL_SYSTEM_TRIG

namespace tavrel::detail {
namespace {

#include "base/trig_constants.inc"

constexpr double kInf = std::numeric_limits<double>::infinity();

struct Dd {
    double hi;
    double lo;
};

// a + b = s.hi + s.lo exactly, for any finite a and b.
inline Dd two_sum(double a, double b)
{
    const double s = a + b;
    const double bb = s - a;
    const double e = (a - (s - bb)) + (b - bb);
    return {s, e};
}

// a + b = s.hi + s.lo exactly, provided |a| >= |b| or a == 0.
inline Dd fast_two_sum(double a, double b)
{
    const double s = a + b;
    return {s, b - (s - a)};
}

// a = hi + lo, each with at most 26 significant bits; |a| must stay below 2^995.
inline void split(double a, double& hi, double& lo)
{
    const double c = 134217729.0 * a;  // 2^27 + 1
    hi = c - (c - a);
    lo = a - hi;
}

// a * b = p.hi + p.lo exactly, provided neither the product nor its error underflows.
inline Dd two_prod(double a, double b)
{
    const double p = a * b;
    double ah, al, bh, bl;
    split(a, ah, al);
    split(b, bh, bl);
    const double e = ((ah * bh - p) + ah * bl + al * bh) + al * bl;
    return {p, e};
}

// a * b = p.hi + p.lo exactly when a has at most 26 significant bits (no split needed).
inline Dd two_prod_short(double a, double b)
{
    const double p = a * b;
    double bh, bl;
    split(b, bh, bl);
    return {p, (a * bh - p) + a * bl};
}

inline Dd two_square(double a)
{
    const double p = a * a;
    double ah, al;
    split(a, ah, al);
    const double e = ((ah * ah - p) + (ah + ah) * al) + al * al;
    return {p, e};
}

// Horner's scheme, highest coefficient first.
template <std::size_t N>
inline double horner(const double (&c)[N], double z)
{
    double p = c[N - 1];
    for (std::size_t i = N - 1; i-- > 0;) p = p * z + c[i];
    return p;
}

// Estrin's scheme over c[lo .. lo + n): the halves of the coefficients evaluated apart
// and joined with a power of z, so that the dependent chain is logarithmic in the degree.
// zp[k] holds z^(2^k).
template <std::size_t Lo, std::size_t Count, std::size_t N>
inline double estrin_part(const double (&c)[N], const double* zp)
{
    if constexpr (Count == 1) {
        return c[Lo];
    } else {
        constexpr std::size_t half = Count > 8 ? 8 : Count > 4 ? 4 : Count > 2 ? 2 : 1;
        constexpr int level = half == 8 ? 3 : half == 4 ? 2 : half == 2 ? 1 : 0;
        return estrin_part<Lo, half>(c, zp) +
               estrin_part<Lo + half, Count - half>(c, zp) * zp[level];
    }
}

template <std::size_t N>
inline double estrin(const double (&c)[N], double z)
{
    static_assert(N <= 16, "powers up to z^8 only");
    const double z2 = z * z, z4 = z2 * z2;
    const double zp[4] = {z, z2, z4, z4 * z4};
    return estrin_part<0, N>(c, zp);
}

std::uint64_t bits_of(double x)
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

// 2^k for a normal power of two, -1022 <= k <= 1023.
double power_of_two(int k) { return from_bits(static_cast<std::uint64_t>(k + 1023) << 52); }

// --- sin and cos kernels: |hi| <= pi/4 + 2^-30, |lo| <= ulp(hi) ----------------------

double sin_kernel(double hi, double lo)
{
    const double z = hi * hi;
    const double tail = (hi * z) * horner(kSinPoly, z) + lo * (1.0 - 0.5 * z);
    return hi + tail;
}

double cos_kernel(double hi, double lo)
{
    const Dd z = two_square(hi);
    const double hz = 0.5 * z.hi;
    const double w = 1.0 - hz;
    const double w_err = (1.0 - w) - hz;  // exact: the rounding error of w
    const double tail = (z.hi * z.hi) * horner(kCosPoly, z.hi) - 0.5 * z.lo - hi * lo;
    return w + (w_err + tail);
}

// --- argument reduction: x = quadrant * pi/2 + (hi + lo), modulo 2 pi -----------------

struct Reduced {
    double hi;
    double lo;
    int quadrant;  // 0..3
};

// |x| < 2^20.
Reduced reduce_medium(double x)
{
    constexpr double kRound = 0x1.8p52;  // adding and subtracting it rounds to an integer
    const double k = (x * kTwoOverPi + kRound) - kRound;
    const double r1 = x - k * kPio2[0];  // exact
    const Dd s = two_sum(r1, -(k * kPio2[1]));
    const Dd t = two_sum(s.hi, -(k * kPio2[2]));
    const double lo = (s.lo + t.lo) - k * kPio2[3];
    const Dd r = two_sum(t.hi, lo);
    return {r.hi, r.lo, static_cast<int>(static_cast<long long>(k) & 3)};
}

// The high and low 64 bits of a * b.
void mul_64x64(std::uint64_t a, std::uint64_t b, std::uint64_t& hi, std::uint64_t& lo)
{
    const std::uint64_t a0 = a & 0xffffffffu, a1 = a >> 32;
    const std::uint64_t b0 = b & 0xffffffffu, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t mid = (p00 >> 32) + (p01 & 0xffffffffu) + (p10 & 0xffffffffu);
    lo = (mid << 32) | (p00 & 0xffffffffu);
    hi = p11 + (p01 >> 32) + (p10 >> 32) + (mid >> 32);
}

// The 64 bits of the padded 2/pi string that start at bit `pos`.
std::uint64_t two_over_pi_window(int pos)
{
    const int w = pos / 64, sh = pos % 64;
    if (sh == 0)
        return kTwoOverPiBits[w];
    return (kTwoOverPiBits[w] << sh) | (kTwoOverPiBits[w + 1] >> (64 - sh));
}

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

// 2^20 <= |x| < inf.
Reduced reduce_large(double x)
{
    const std::uint64_t u = bits_of(x);
    const int e = static_cast<int>((u >> 52) & 0x7ff) - 1075;  // |x| = m * 2^e
    const std::uint64_t m = (u & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);

    // The 192 bits of 2/pi from weight 2^-(e-1) on: |x| * 2/pi = m * w * 2^-190 modulo 4.
    const int pos = kTwoOverPiPadBits + e - 2;
    const std::uint64_t w0 = two_over_pi_window(pos);
    const std::uint64_t w1 = two_over_pi_window(pos + 64);
    const std::uint64_t w2 = two_over_pi_window(pos + 128);
    std::uint64_t p1h, p1l, p2h, p2l;
    mul_64x64(m, w1, p1h, p1l);
    mul_64x64(m, w2, p2h, p2l);
    std::uint64_t r2 = p2l;
    std::uint64_t r1 = p2h + p1l;
    std::uint64_t r0 = p1h + m * w0 + (r1 < p2h ? 1 : 0);

    // r0:r1:r2 is (|x| * 2/pi modulo 4) * 2^190: the quadrant, then the fraction.
    int quadrant = static_cast<int>(r0 >> 62);
    r0 &= (std::uint64_t{1} << 62) - 1;
    bool negative = false;
    if (r0 >> 61) {  // fraction >= 1/2: round the quadrant up, the fraction becomes negative
        quadrant = (quadrant + 1) & 3;
        negative = true;
        // 2^190 - fraction, in three words.
        r2 = ~r2 + 1;
        r1 = ~r1 + (r2 == 0 ? 1 : 0);
        r0 = ((~r0) + (r2 == 0 && r1 == 0 ? 1 : 0)) & ((std::uint64_t{1} << 62) - 1);
    }

    // Normalise so that the top bit of r0 is set; the fraction is then r * 2^-(190 + shift).
    int shift = 0;
    while (r0 == 0) {
        if (r1 == 0 && r2 == 0)
            return {0.0, 0.0, quadrant};  // no double is a multiple of pi/2; kept for safety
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
        return {-r.hi, -r.lo, (4 - quadrant) & 3};
    return {r.hi, r.lo, quadrant};
}

Reduced reduce(double x)
{
    if (std::fabs(x) < 0x1p20)
        return reduce_medium(x);
    return reduce_large(x);
}

constexpr double kPio4 = 0x1.921fb54442d18p-1;  // pi/4 rounded down

}  // namespace

double sin(double x)
{
    const double ax = std::fabs(x);
    if (!(ax < kInf))
        return x - x;  // NaN for an infinity, and for a NaN
    if (ax <= kPio4) {
        if (ax < 0x1p-26)
            return x;  // x^3 / 6 is below half an ulp of x (and keeps -0)
        return sin_kernel(x, 0.0);
    }
    const Reduced r = reduce(x);
    switch (r.quadrant) {
    case 0:
        return sin_kernel(r.hi, r.lo);
    case 1:
        return cos_kernel(r.hi, r.lo);
    case 2:
        return -sin_kernel(r.hi, r.lo);
    default:
        return -cos_kernel(r.hi, r.lo);
    }
}

double cos(double x)
{
    const double ax = std::fabs(x);
    if (!(ax < kInf))
        return x - x;
    if (ax <= kPio4) {
        if (ax < 0x1p-27)
            return 1.0;  // x^2 / 2 is below half an ulp of 1
        return cos_kernel(x, 0.0);
    }
    const Reduced r = reduce(x);
    switch (r.quadrant) {
    case 0:
        return cos_kernel(r.hi, r.lo);
    case 1:
        return -sin_kernel(r.hi, r.lo);
    case 2:
        return -cos_kernel(r.hi, r.lo);
    default:
        return sin_kernel(r.hi, r.lo);
    }
}

double asin(double x)
{
    const double ax = std::fabs(x);
    if (!(ax <= 1.0))
        return (x - x) / (x - x);  // NaN for |x| > 1, infinities and NaN
    if (ax < 0x1p-26)
        return x;  // x^3 / 6 is below half an ulp of x
    if (ax <= 0.5) {
        const double z = x * x;
        return x + x * (z * estrin(kAsinPoly, z));
    }
    if (ax == 1.0)
        return std::copysign(kPio2Dd[0], x);
    // asin(|x|) = pi/2 - 2 asin(t), t = sqrt(u), u = (1 - |x|) / 2 exactly. sqrt(u) is
    // carried as w + c: w is t cut to 21 significant bits, so w * w and u - w * w are exact,
    // and c = (u - w^2) / (t + w) to about 2^-72 t.
    const double u = (1.0 - ax) * 0.5;
    const double t = std::sqrt(u);
    const double w = from_bits(bits_of(t) & 0xffffffff00000000u);
    const double c = (u - w * w) / (t + w);
    const double asin_tail = c + (t * u) * estrin(kAsinPoly, u);
    const Dd s = fast_two_sum(kPio2Dd[0], -(w + w));
    const double r = s.hi + ((s.lo + kPio2Dd[1]) - (asin_tail + asin_tail));
    return std::copysign(r, x);
}

double atan2(double y, double x)
{
    if (y != y || x != x)
        return x + y;
    const bool x_negative = std::signbit(x);
    if (y == 0.0)
        return std::copysign(x_negative ? kPiDd[0] : 0.0, y);
    if (x == 0.0)
        return std::copysign(kPio2Dd[0], y);
    double ay = std::fabs(y), ax = std::fabs(x);
    if (ax == kInf) {
        if (ay == kInf)
            return std::copysign(x_negative ? k3Pio4Dd[0] : kPio4Dd[0], y);
        return std::copysign(x_negative ? kPiDd[0] : 0.0, y);
    }
    if (ay == kInf)
        return std::copysign(kPio2Dd[0], y);

    // theta = atan(n / d) in [0, pi/4], and the result base + sign * theta.
    const bool swap = ay > ax;
    double n = swap ? ax : ay;
    double d = swap ? ay : ax;
    const double sign = swap != x_negative ? -1.0 : 1.0;
    const Dd base = swap ? Dd{kPio2Dd[0], kPio2Dd[1]}
                         : (x_negative ? Dd{kPiDd[0], kPiDd[1]} : Dd{0.0, 0.0});

    Dd theta;
    if (n < d * 0x1p-60) {
        // atan(a) = a (1 - a^2 / 3 ...) rounds to the quotient; it may underflow.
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
        // One reciprocal serves the choice of j and the low part of the quotient; the high
        // part need not be the rounded quotient, its residual is exact either way.
        const double inv_d = 1.0 / d;
        const double a = n * inv_d;
        const int j = static_cast<int>(a * 16.0 + 0.5);
        Dd q;  // (n - c d) / (d + c n), c = j / 16, in double-double
        if (j == 0) {
            const Dd e = two_prod(a, d);
            q = {a, ((n - e.hi) - e.lo) * inv_d};
        } else {
            const double c = j * 0.0625;
            const Dd cd = two_prod_short(c, d);         // c = j/16 has at most 5 bits
            const Dd num = two_sum(n - cd.hi, -cd.lo);  // n - cd.hi is exact
            const Dd cn = two_prod_short(c, n);
            const Dd den0 = fast_two_sum(d, cn.hi);  // c n <= d
            const double den_lo = den0.lo + cn.lo;
            const double inv_den = 1.0 / den0.hi;
            const double qh = num.hi * inv_den;
            const Dd e = two_prod(qh, den0.hi);
            const double rest = (((num.hi - e.hi) - e.lo) + num.lo) - qh * den_lo;
            q = {qh, rest * inv_den};
        }
        const double z = q.hi * q.hi;
        const double poly = (q.hi * z) * horner(kAtanPoly, z);
        const Dd s = fast_two_sum(kAtanTable[j][0], q.hi);  // atan(j/16) >= 1/16 > |q|, or 0
        theta = {s.hi, s.lo + (kAtanTable[j][1] + (q.lo + poly))};
    }
    const Dd r = fast_two_sum(base.hi, sign * theta.hi);  // base is 0 or at least pi/2 >= theta
    const double result = r.hi + (r.lo + (base.lo + sign * theta.lo));
    return std::copysign(result, y);
}

}  // namespace tavrel::detail

#endif  // TAVREL_SYSTEM_TRIG
