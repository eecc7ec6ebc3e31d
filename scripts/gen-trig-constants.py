#!/usr/bin/python3
"""Generates the constants of the library's own trigonometry and the reference table of
its accuracy test, with high-precision arithmetic (Debian's python3-mpmath).

    /usr/bin/python3 scripts/gen-trig-constants.py [--constants]

writes src/base/trig_constants.inc (polynomial coefficients, the splits of pi/1024, the bits of
2/pi, the tables of sin, cos, asin, asin(sqrt u)/sqrt u and atan), tests/base/trig/trig_reference.inc (arguments where
the reductions and polynomials are hardest, with the exact results to about 120 bits, hi
being the correctly rounded result) and tests/base/trig/trig_hard_cases.inc (arguments
whose exact results lie closest to a midpoint between two doubles, found by scanning runs
of consecutive doubles with Taylor polynomials in integer arithmetic, with the correctly
rounded results); with --constants, only the first. The build and the tests only read the
committed files; run this again only to change them.

The polynomials are weighted least-squares fits at Chebyshev nodes (close to minimax),
rounded to double one coefficient at a time, each later coefficient refitted to absorb
the rounding of the earlier ones. Each gets the smallest degree whose error, with the
rounded coefficients, stays below 2^-60 relative to the function.
"""

import math
import os
import sys
from fractions import Fraction

import mpmath
from mpmath import mp, mpf

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
mp.prec = 400

TARGET = mpf(2) ** -60      # polynomial error bound, relative to the function
DBL_MAX = float.fromhex("0x1.fffffffffffffp+1023")


def rnd(x):
    """x rounded to the nearest double (mpmath rounds to nearest even)."""
    with mp.workprec(53):
        return float(+x)


def dd(x):
    """x as an unevaluated sum hi + lo of two doubles."""
    hi = rnd(x)
    lo = rnd(x - mpf(hi))
    return hi, lo


def hexf(x):
    if x != x:
        return "kNaN"
    if x == float("inf"):
        return "kInf"
    if x == -float("inf"):
        return "-kInf"
    return float.hex(x)


# ---------------------------------------------------------------------------------------
# Polynomial fits

def fit(h, weight, b, degree, nodes=None):
    """Coefficients c0..c_degree (doubles) of P(z) ~ h(z) on [0, b], weighted by weight(z)."""
    n = degree + 1
    m = nodes or 6 * n
    zs = [b * (1 - mpmath.cos(mp.pi * (i + mpf(0.5)) / m)) / 2 for i in range(m)]
    hv = [h(z) for z in zs]
    wv = [weight(z) for z in zs]
    coeffs = []
    for k in range(n):
        # Least squares for c_k..c_degree with the rounded c_0..c_{k-1} fixed.
        cols = list(range(k, n))
        A = mpmath.matrix(m, len(cols))
        rhs = mpmath.matrix(m, 1)
        for i, z in enumerate(zs):
            fixed = sum(mpf(c) * z ** j for j, c in enumerate(coeffs))
            rhs[i] = (hv[i] - fixed) * wv[i]
            for jj, j in enumerate(cols):
                A[i, jj] = z ** j * wv[i]
        sol, _ = mpmath.qr_solve(A, rhs)
        coeffs.append(rnd(sol[0]))
    return coeffs


def poly_error(coeffs, h, weight, b, samples=4000):
    """Largest weighted error of the rounded polynomial, sampled densely."""
    worst = mpf(0)
    for i in range(samples + 1):
        z = b * mpf(i) / samples
        p = sum(mpf(c) * z ** j for j, c in enumerate(coeffs))
        worst = max(worst, abs((p - h(z)) * weight(z)))
    return worst


def best_fit(name, h, weight, b, start=1, target=TARGET):
    for degree in range(start, 30):
        coeffs = fit(h, weight, b, degree)
        err = poly_error(coeffs, h, weight, b)
        if err < target:
            print(f"{name}: degree {degree}, error 2^{float(mpmath.log(err, 2)):.1f}", file=sys.stderr)
            return coeffs
    raise RuntimeError(name)


# sin(r) = r + r z S(z), z = r^2: S(z) = (sin(sqrt z) - sqrt z) / (z sqrt z).
def sin_tail(z):
    if z == 0:
        return mpf(-1) / 6
    s = mpmath.sqrt(z)
    return (mpmath.sin(s) - s) / (z * s)


# cos(r) = 1 - z/2 + z^2 C(z): C(z) = (cos(sqrt z) - 1 + z/2) / z^2.
def cos_tail(z):
    if z == 0:
        return mpf(1) / 24
    return (mpmath.cos(mpmath.sqrt(z)) - 1 + z / 2) / (z * z)


def asin_tail(z):
    if z == 0:
        return mpf(1) / 6
    s = mpmath.sqrt(z)
    return (mpmath.asin(s) - s) / (z * s)


# The sin and cos kernels reduce x to k pi/1024 + b with |b| <= pi/2048 (1 + 2^-20) < 2^-9.
# Their polynomials are fitted to a weighted error relative to the function well below the
# kernel's rounding errors (near 2^-68); the rounding of the constant coefficient to double
# sets the floor (2^-74 for sin, relative to the function). asin and atan use the Taylor
# polynomials of tables instead (taylor_table).
B_MAX = mpf(2) ** -9 + mpf(2) ** -26
SINCOS_STEPS = 1024     # the sin and cos kernels reduce x to a multiple of pi/1024 ...
SINCOS_ENTRIES = 513    # ... and read sin, cos of j pi/1024 for j = -256..256 (two octants)
STEP_PART_BITS = 24     # k * part exact for k < 2^29, |x| < 2^20
SHORT_PART_BITS = 32    # k * part exact for k < 2^21, |x| < 2^12
TAYLOR_STEPS = 256      # asin and atan of c + d by their Taylor polynomials at c = i/256,
TAYLOR_DEGREE = 8       # |d| <= 2^-9


def asin_over_sqrt(u):
    """G(u) = asin(sqrt u) / sqrt u, analytic for |u| < 1 (asinh(sqrt -u) / sqrt -u below 0,
    1 at 0), so that asin t = t G(t^2): the upper half of asin reads its table at u itself."""
    if u > 0:
        s = mpmath.sqrt(u)
        return mpmath.asin(s) / s
    if u < 0:
        s = mpmath.sqrt(-u)
        return mpmath.asinh(s) / s
    return mpf(1)


def make_polys():
    zb = B_MAX ** 2
    # sin(b) - b = b^3 S(z): the weight z makes the error relative to sin(b) ~ b.
    sin_c = best_fit("sin", sin_tail, lambda z: z, zb, target=mpf(2) ** -73)
    # cos(b) - 1 = z C0(z) with C0(z) = (cos(sqrt z) - 1) / z; relative to cos b ~ 1.
    cos_c = best_fit("cos", lambda z: mpf(-1) / 2 if z == 0 else (mpmath.cos(mpmath.sqrt(z)) - 1) / z,
                     lambda z: z, zb, target=mpf(2) ** -80)
    return sin_c, cos_c


# ---------------------------------------------------------------------------------------
# Constants of the argument reductions

def truncate_bits(x, bits):
    """x truncated to its leading `bits` significant bits (x > 0)."""
    e = int(mpmath.floor(mpmath.log(x, 2)))
    scale = mpf(2) ** (bits - 1 - e)
    return mpmath.floor(x * scale) / scale


def step_split(bits=STEP_PART_BITS, exact_parts=3):
    """pi/1024 = C1 + C2 + ... (+ tail), all but the last of `bits` bits so that k * Ci is
    exact for k < 2^(53 - bits)."""
    rest = mp.pi / SINCOS_STEPS
    parts = []
    for _ in range(exact_parts):
        p = truncate_bits(rest, bits)
        parts.append(rnd(p))
        assert mpf(parts[-1]) == p
        rest -= p
    parts.append(rnd(rest))
    return parts


PAD_BITS = 64        # zero bits in front of 2/pi, for arguments below 2^53
TWO_OVER_PI_BITS = 3008   # 52 words in all: the accurate phase reads up to ~3000 bits
PI_WORDS = 52             # pi in fixed point for the accurate phase's first four precisions
GRID_STEPS = 256          # the accurate phase's table of sin(j pi/256), j = 0..128 ...
GRID_WORDS = 4            # ... in fixed point of 4 words, its first precision


def two_over_pi_words():
    total = PAD_BITS + TWO_OVER_PI_BITS + 4 * 64
    total -= total % 64
    with mp.workprec(total + 64):
        n = int(mpmath.floor((2 / mp.pi) * mpf(2) ** (total - PAD_BITS)))
    words = []
    for w in range(total // 64):
        shift = total - 64 * (w + 1)
        words.append((n >> shift) & ((1 << 64) - 1))
    return words


def head26(x):
    """x rounded to the nearest number of 26 significant bits: a product of two such heads
    is exact in double."""
    with mp.workprec(26):
        return float(+x)


def fixed_words(v, count):
    """v >= 0 truncated to fixed point: one integer word, then count - 1 words of fraction."""
    n = int(mpmath.floor(v * mpf(2) ** (64 * (count - 1))))
    return [(n >> (64 * (count - 1 - w))) & ((1 << 64) - 1) for w in range(count)]


def pi_words(count=PI_WORDS):
    with mp.workprec(64 * count + 64):
        return fixed_words(mp.pi, count)


def sin_grid_words():
    with mp.workprec(64 * GRID_WORDS + 64):
        return [fixed_words(mpmath.sin(j * mp.pi / GRID_STEPS), GRID_WORDS)
                for j in range(GRID_STEPS // 2 + 1)]


def taylor_table(fn, count):
    """Rows a0 hi, a0 lo, a1 head, a1 rest, a2..a8: the Taylor coefficients of fn at i/256
    for i = 0..count-1 (a0 as a double-double, a1 as its 26-bit head and the double nearest
    to the rest), with the largest share of the terms from a2 on in fn, the truncation
    error, both relative to fn(c + d) over |d| <= 2^-9 (1 + 2^-20), c + d > 0, sampled
    densely, and the smallest |a2| / |a3 d| for i >= 1, the largest |z R| / |a2 + a3 d| (R
    the terms from a4 on, divided by d^4), the largest z (|a4| + |a5 d| + ...) / |a2 + a3 d|,
    and the largest effect of a low part yl <= 2^-51 y that the kernel leaves out, (|a1 rest|
    + |T'(d) - (2 a2 + 3 a3 d) d|) 2^-51 y / fn(c + d), which the kernel's bound uses."""
    rows = []
    tail_share = mpf(0)
    trunc = mpf(0)
    ratio = mpf(10) ** 9
    rest_share = mpf(0)
    abs_share = mpf(0)
    yl_share = mpf(0)
    dmax = mpf(2) ** -9 * (1 + mpf(2) ** -20)
    for i in range(count):
        c = mpf(i) / TAYLOR_STEPS
        a = mpmath.taylor(fn, c, TAYLOR_DEGREE + 1)
        a0h, a0l = dd(a[0])
        a1h = head26(a[1])
        a1l = rnd(a[1] - mpf(a1h))
        rows.append([a0h, a0l, a1h, a1l] + [rnd(a[k]) for k in range(2, TAYLOR_DEGREE + 1)])
        if i >= 1:
            ratio = min(ratio, abs(a[2]) / (abs(a[3]) * dmax))
        for m in range(-64, 65):
            d = dmax * m / 64
            if c + d <= 0:
                continue
            f = fn(c + d)
            tail = sum(a[k] * d ** k for k in range(2, TAYLOR_DEGREE + 1))
            poly = a[0] + a[1] * d + tail
            tail_share = max(tail_share, abs(tail) / f)
            trunc = max(trunc, abs(f - poly) / f)
            if d != 0:
                rest = sum(a[k] * d ** (k - 2) for k in range(4, TAYLOR_DEGREE + 1))
                rest_share = max(rest_share, abs(rest) / abs(a[2] + a[3] * d))
                absolute = sum(abs(a[k] * d ** (k - 2)) for k in range(4, TAYLOR_DEGREE + 1))
                abs_share = max(abs_share, absolute / abs(a[2] + a[3] * d))
            dropped = sum(k * a[k] * d ** (k - 1) for k in range(4, TAYLOR_DEGREE + 1))
            left = (abs(mpf(rows[-1][3])) + abs(dropped)) * mpf(2) ** -51 * (c + d)
            yl_share = max(yl_share, left / f)
    return rows, tail_share, trunc, ratio, rest_share, abs_share, yl_share


def write_taylor(out, name, fn_name, fn, count):
    rows, share, trunc, ratio, rest, absolute, yl = taylor_table(fn, count)
    out.append(f"// {fn_name}(c + d) = a0 + a1 d + ... + a{TAYLOR_DEGREE} d^{TAYLOR_DEGREE} at c = i/{TAYLOR_STEPS}, i = 0..{count - 1}: a0 as hi + lo, a1 as")
    out.append(f"// its 26-bit head + the rest, then a2..a{TAYLOR_DEGREE}. Sampled over |d| <= 2^-9 (1 + 2^-20), c + d > 0: the")
    out.append(f"// terms from a2 on stay below 2^{float(mpmath.log(share, 2)):.2f} {fn_name}(c + d), the truncation below 2^{float(mpmath.log(trunc, 2)):.1f} {fn_name}(c + d);")
    out.append(f"// |a2| >= {float(ratio):.2f} |a3 d| for i >= 1, d^2 (a4 + a5 d + ...) < 2^{float(mpmath.log(rest, 2)):.2f} |a2 + a3 d| and")
    out.append(f"// d^2 (|a4| + |a5 d| + ...) < 2^{float(mpmath.log(absolute, 2)):.2f} |a2 + a3 d|; what the kernel leaves out of a low part")
    out.append(f"// yl <= 2^-51 (c + d), (|a1 rest| + |4 a4 d^3 + 5 a5 d^4 + ...|) yl, < 2^{float(mpmath.log(yl, 2)):.2f} {fn_name}(c + d).")
    out.append(f"constexpr double {name}[][{TAYLOR_DEGREE + 3}] = {{")
    for row in rows:
        out.append("    {" + ", ".join(hexf(v) for v in row) + "},")
    out.append("};")
    out.append("")


def write_constants(path):
    sin_c, cos_c = make_polys()
    words = two_over_pi_words()
    out = []
    out.append("// Generated by scripts/gen-trig-constants.py: do not edit by hand.")
    out.append("// Constants of base/trig.cpp; see the implementation notes there.")
    out.append("")

    def arr(name, values, comment):
        out.append(f"// {comment}")
        out.append(f"constexpr double {name}[] = {{")
        for v in values:
            out.append(f"    {hexf(v)},")
        out.append("};")
        out.append("")

    arr("kSinPoly", sin_c, "sin(b) = b + b^3 S(b^2), |b| <= 2^-9 + 2^-26: coefficients of S, z^0 first.")
    arr("kCosPoly", cos_c, "cos(b) = 1 + b^2 C(b^2), |b| <= 2^-9 + 2^-26: coefficients of C, z^0 first.")

    for name, bits, count in (("kStep", STEP_PART_BITS, 3), ("kShortStep", SHORT_PART_BITS, 2)):
        parts = step_split(bits, count)
        last = len(parts) - 1
        out.append(f"// pi/{SINCOS_STEPS} = {name}[0] + ... + {name}[{last}]; all but the last have {bits}")
        out.append(f"// significant bits, so k * {name}[i] is exact for k below 2^{53 - bits}.")
        out.append(f"constexpr int {name}PartBits = {bits};")
        out.append(f"constexpr double {name}[] = {{" + ", ".join(hexf(v) for v in parts) + "};")
        tail = mp.pi / SINCOS_STEPS - sum(mpf(v) for v in parts)
        out.append(f"// |pi/{SINCOS_STEPS} - ({name}[0] + ... + {name}[{last}])| < 2^{int(mpmath.floor(mpmath.log(abs(tail), 2))) + 1},"
                   f" |{name}[{last}]| < 2^{int(mpmath.floor(mpmath.log(abs(parts[last]), 2))) + 1}.")
    out.append(f"// {SINCOS_STEPS}/pi rounded to double, for the estimate of k.")
    out.append(f"constexpr double kInvStep = {hexf(rnd(SINCOS_STEPS / mp.pi))};")
    out.append("")
    for name, value, what in (
        ("kPio2Dd", mp.pi / 2, "pi/2"),
        ("kPiDd", mp.pi, "pi"),
        ("kPio4Dd", mp.pi / 4, "pi/4"),
        ("k3Pio4Dd", 3 * mp.pi / 4, "3 pi/4"),
    ):
        hi, lo = dd(value)
        out.append(f"// {what} as hi + lo.")
        out.append(f"constexpr double {name}[] = {{{hexf(hi)}, {hexf(lo)}}};")
    out.append("")
    half = SINCOS_ENTRIES // 2
    out.append(f"// Row i: sin(j pi/{SINCOS_STEPS}) and cos(j pi/{SINCOS_STEPS}) for j = i - {half} (-{half}..{half}), each as hi + lo.")
    out.append(f"constexpr int kSinCosSteps = {SINCOS_STEPS};")
    out.append("constexpr double kSinCosTable[][4] = {")
    for i in range(SINCOS_ENTRIES):
        sh, sl = dd(mpmath.sin((i - half) * mp.pi / SINCOS_STEPS))
        ch, cl = dd(mpmath.cos((i - half) * mp.pi / SINCOS_STEPS))
        out.append(f"    {{{hexf(sh)}, {hexf(sl)}, {hexf(ch)}, {hexf(cl)}}},")
    out.append("};")
    out.append("")
    out.append(f"constexpr int kTaylorSteps = {TAYLOR_STEPS};")
    write_taylor(out, "kAsinTable", "asin", mpmath.asin, TAYLOR_STEPS // 2 + 1)
    out.append("// G(u) = asin(sqrt u) / sqrt u = 1 + u/6 + 3 u^2/40 + ..., analytic for |u| < 1, at u = i/256")
    out.append("// for 0 <= u <= 1/4: asin t = t G(t^2).")
    write_taylor(out, "kAsinGTable", "G", asin_over_sqrt, TAYLOR_STEPS // 4 + 1)
    write_taylor(out, "kAtanTable", "atan", mpmath.atan, TAYLOR_STEPS + 1)
    out.append(f"// The bits of 2/pi, most significant first, after {PAD_BITS} zero bits: bit")
    out.append(f"// {PAD_BITS} + i - 1 of this string (bit 0 the top bit of word 0) is the bit of weight")
    out.append("// 2^-i of 2/pi. Read as fixed point with one integer word, it is 2/pi truncated.")
    out.append(f"constexpr int kTwoOverPiPadBits = {PAD_BITS};")
    out.append("constexpr std::uint64_t kTwoOverPiBits[] = {")
    for i in range(0, len(words), 3):
        out.append("    " + " ".join(f"0x{w:016x}u," for w in words[i:i + 3]))
    out.append("};")
    out.append("")
    pi = pi_words()
    out.append(f"// pi truncated to fixed point: one integer word (3), then {PI_WORDS - 1} words of fraction,")
    out.append("// most significant first.")
    out.append("constexpr std::uint64_t kPiBits[] = {")
    for i in range(0, len(pi), 3):
        out.append("    " + " ".join(f"0x{w:016x}u," for w in pi[i:i + 3]))
    out.append("};")
    out.append("")
    out.append(f"// sin(j pi/{GRID_STEPS}) for j = 0..{GRID_STEPS // 2}, each truncated to fixed point of {GRID_WORDS} words (one")
    out.append("// integer word, then the fraction, most significant first).")
    out.append(f"constexpr int kSinGridSteps = {GRID_STEPS};")
    out.append(f"constexpr std::uint64_t kSinGridBits[][{GRID_WORDS}] = {{")
    for row in sin_grid_words():
        out.append("    {" + ", ".join(f"0x{w:016x}u" for w in row) + "},")
    out.append("};")
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")


# ---------------------------------------------------------------------------------------
# Reference table

def from_bits(m, e):
    return float(Fraction(m) * Fraction(2) ** e)


def reduction_worst_cases():
    """The double closest to a multiple of pi/2 in each binade 2^E <= x < 2^(E+1), as
    (log2 |x - k pi/2|, m, E - 52) with x = m 2^(E-52). Candidates come from the continued
    fraction of theta = frac(2^(E-52) 2/pi): the convergent denominators q, their sums and
    differences with small multiples of the one before, and small multiples of these moved
    into [2^52, 2^53); the nearest of them to an integer multiple of 1/theta is kept."""
    found = []
    lo_m, hi_m = 1 << 52, 1 << 53
    with mp.workprec(1400):
        two_over_pi = 2 / mp.pi
        for exp in range(1, 1024):
            theta = mpmath.frac(mpf(2) ** (exp - 52) * two_over_pi)
            dens = [1, 0]
            x = theta
            while dens[-1] < 4 * hi_m:
                a = int(mpmath.floor(x))
                dens.append(a * dens[-1] + dens[-2])
                rest = x - a
                if rest == 0:
                    break
                x = 1 / rest
            dens = [q for q in dens if q > 0]
            cands = set()
            for i in range(1, len(dens)):
                for a in range(-3, 4):
                    q = dens[i] + a * dens[i - 1]
                    if q <= 0:
                        continue
                    t0 = max(1, -(-lo_m // q))
                    for t in range(t0, t0 + 4):
                        if lo_m <= t * q < hi_m:
                            cands.add(t * q)
            best = None
            for m in cands:
                v = m * theta
                dist = abs(v - mpmath.nint(v))
                if best is None or dist < best[0]:
                    best = (dist, m)
            if best:
                log_r = float(mpmath.log(best[0] * mp.pi / 2, 2))
                found.append((log_r, best[1], exp - 52))
    return found


def sample_args():
    """(function, y or x, x or None) arguments of the reference table."""
    rows = []
    tiny = [float.fromhex(s) for s in (
        "0x0.0000000000001p-1022", "0x0.8p-1022", "0x1p-1022", "0x1p-600", "0x1.8p-300",
        "0x1p-60", "0x1.fffffffffffffp-28", "0x1p-27", "0x1.0000000000001p-27", "0x1p-26",
        "0x1.6a09e667f3bcdp-27", "0x1p-20", "0x1p-10")]
    for x in tiny:
        for s in (x, -x):
            rows += [("sin", s), ("cos", s), ("asin", s)]
    rows += [("sin", 0.0), ("sin", -0.0), ("cos", 0.0), ("cos", -0.0), ("asin", 0.0), ("asin", -0.0)]
    # Near multiples of pi/2: the nearest doubles and their neighbours.
    for k in list(range(1, 41)) + [100, 355, 710, 1000, 10000, 100000, 1000000, 2 ** 20 - 1,
                                    2 ** 20, 2 ** 20 + 1, 2 ** 30, 2 ** 40]:
        c = rnd(k * mp.pi / 2)
        for x in (math.nextafter(c, 0.0), c, math.nextafter(c, math.inf)):
            for f in ("sin", "cos"):
                rows += [(f, x), (f, -x)]
    # Where the reductions hand over, and around pi/4.
    for x in (float.fromhex("0x1.921fb54442d18p-1"), float.fromhex("0x1.921fb54442d19p-1"),
              float.fromhex("0x1.921fb54442d17p-1"), 0.5, 1.0, 2.0, 3.0, 10.0, 100.0, 1e5,
              float.fromhex("0x1.fffffffffffffp+19"), float.fromhex("0x1p+20"),
              float.fromhex("0x1.0000000000001p+20"), 1e6, 1e7, 1e10, 1e15, 1e16,
              float.fromhex("0x1p+52"), float.fromhex("0x1p+53"), float.fromhex("0x1p+63"),
              float.fromhex("0x1p+64"), 1e22, 1e30, 1e100, 1e200, 1e300, 1e308, DBL_MAX,
              float.fromhex("0x1.fffffffffffffp+1022")):
        for f in ("sin", "cos"):
            rows += [(f, x), (f, -x)]
    # The hardest reductions of each binade from the continued fraction scan, worst first,
    # with the case known from the literature among them.
    cases = reduction_worst_cases()
    cases.sort()
    picked = cases[:40] + cases[::25]
    for _, m, e in picked:
        x = from_bits(m, e)
        for f in ("sin", "cos"):
            rows += [(f, x), (f, -x)]
    # asin: near 1/2 (the change of formula), near 1, and a spread.
    for x in (0.5, float.fromhex("0x1.fffffffffffffp-2"), float.fromhex("0x1.0000000000001p-1"),
              0.25, 0.75, 0.9, 0.975, 0.99, 0.999999,
              float.fromhex("0x1.fffffffffffffp-1"), float.fromhex("0x1.ffffffffffffep-1"),
              float.fromhex("0x1.ffffffffffff0p-1"), 1.0, float.fromhex("0x1.0000000000001p+0"),
              2.0, 1e300):
        rows += [("asin", x), ("asin", -x)]
    for i in range(1, 64):
        rows.append(("asin", i / 64.0))
    # atan2: every quadrant and axis, the octant lines, j/16 ratios, extreme magnitudes.
    vals = [0.0, -0.0, 1.0, -1.0, 3.0, -3.0, float("inf"), -float("inf"), float("nan")]
    for y in vals:
        for x in vals:
            rows.append(("atan2", y, x))
    for y, x in ((1.0, 1.0), (1.0, -1.0), (-1.0, 1.0), (-1.0, -1.0),
                 (1.0, float.fromhex("0x1.0000000000001p+0")), (float.fromhex("0x1.0000000000001p+0"), 1.0),
                 (DBL_MAX, DBL_MAX), (DBL_MAX, -DBL_MAX), (DBL_MAX, 1.0), (1.0, DBL_MAX),
                 (-1.0, DBL_MAX), (1.0, -DBL_MAX), (5e-324, 1.0), (1.0, 5e-324), (5e-324, 5e-324),
                 (5e-324, -5e-324), (-5e-324, -1e300), (1e-300, 1e300), (1e300, 1e-300),
                 (float.fromhex("0x1p-1022"), float.fromhex("0x1.8p-1022")),
                 (float.fromhex("0x1p-1060"), float.fromhex("0x1p-1070")),
                 (3e-310, 7e-310), (1e-10, 1.0), (1.0, 1e10), (1e-20, -1.0), (-1e-20, -1.0),
                 (1.0, 1e-20), (1e160, 1e-160), (1e150, 3e150), (-4e-150, 1e-150)):
        rows.append(("atan2", y, x))
    for j in range(0, 17):
        for dj in (-1, 0, 1):
            y = rnd(mpf(j) / 16) if j else 0.0
            if dj and j:
                y = float(mpf(y) + dj * mpf(2) ** -56)
            for sy, sx in ((1, 1), (1, -1), (-1, 1), (-1, -1)):
                rows.append(("atan2", sy * y, sx * 1.0))
                rows.append(("atan2", sx * 1.0, sy * y))
        y = (2 * j + 1) / 64.0
        rows.append(("atan2", y, 1.0))
        rows.append(("atan2", 7.0 * y, 7.0))
    return rows


def exact(fn, a, b=None):
    """(kind, hi, lo) of fn at the doubles a, b: kind 0 a finite value, 1 an exact special
    value (hi is the bits to match), 2 a NaN."""
    nan = float("nan")
    inf = float("inf")
    if fn in ("sin", "cos"):
        if a != a or a in (inf, -inf):
            return 2, nan, 0.0
        if a == 0:
            return 1, (a if fn == "sin" else 1.0), 0.0
        with mp.workprec(2400):
            v = mpmath.sin(mpf(a)) if fn == "sin" else mpmath.cos(mpf(a))
            hi, lo = dd(v)
        return 0, hi, lo
    if fn == "asin":
        if a != a or abs(a) > 1:
            return 2, nan, 0.0
        if a == 0:
            return 1, a, 0.0
        v = mpmath.asin(mpf(a))
        hi, lo = dd(v)
        return 0, hi, lo
    y, x = a, b
    if y != y or x != x:
        return 2, nan, 0.0
    sy = math.copysign(1.0, y)
    sx = math.copysign(1.0, x)
    pi = rnd(mp.pi)
    if y == 0:
        return 1, math.copysign(pi if sx < 0 else 0.0, y), 0.0
    if math.isinf(y):
        if math.isinf(x):
            v = rnd(3 * mp.pi / 4) if x < 0 else rnd(mp.pi / 4)
        else:
            v = rnd(mp.pi / 2)
        return 1, math.copysign(v, y), 0.0
    if math.isinf(x):
        return 1, math.copysign(pi if x < 0 else 0.0, y), 0.0
    if x == 0:
        return 1, math.copysign(rnd(mp.pi / 2), y), 0.0
    v = mpmath.atan2(mpf(y), mpf(x))
    hi, lo = dd(v)
    return 0, hi, lo


def write_reference(path):
    rows = sample_args()
    seen = set()
    out = []
    out.append("// Generated by scripts/gen-trig-constants.py: do not edit by hand.")
    out.append("// {function, argument (y for atan2), second argument of atan2, kind, hi, lo}: the")
    out.append("// exact result is hi + lo to about 120 bits (kind kValue), or hi exactly (kExact),")
    out.append("// or a NaN (kNaNResult).")
    kinds = {0: "kValue", 1: "kExact", 2: "kNaNResult"}
    for row in rows:
        fn, a = row[0], row[1]
        b = row[2] if len(row) > 2 else 0.0
        key = (fn, float.hex(a) if a == a else "nan", float.hex(b) if b == b else "nan")
        if key in seen:
            continue
        seen.add(key)
        kind, hi, lo = exact(fn, a, b if fn == "atan2" else None)
        out.append(f"{{Fn::k{fn.capitalize()}, {hexf(a)}, {hexf(b)}, {kinds[kind]}, {hexf(hi)}, {hexf(lo)}}},")
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")
    print(f"reference table: {len(seen)} rows", file=sys.stderr)


# ---------------------------------------------------------------------------------------
# Hard cases: arguments whose exact results lie closest to a midpoint between two doubles

def series_pow(p, alpha, d):
    """Taylor coefficients of p(t)^alpha up to t^d, p a polynomial with p[0] != 0: from
    p g' = alpha p' g, k p0 g_k = sum_j (alpha j - (k - j)) p_j g_(k-j)."""
    g = [p[0] ** alpha]
    for k in range(1, d + 1):
        acc = mpf(0)
        for j in range(1, min(k, len(p) - 1) + 1):
            acc += (alpha * j - (k - j)) * p[j] * g[k - j]
        g.append(acc / (k * p[0]))
    return g


def taylor(fn, x0, d):
    """f(x0 + t) = sum c_k t^k, k = 0..d."""
    if fn in ("sin", "cos"):
        shift = 0 if fn == "sin" else 1
        return [mpmath.sin(x0 + (k + shift) * mp.pi / 2) / mpmath.factorial(k) for k in range(d + 1)]
    if fn == "asin":
        g, c0 = series_pow([1 - x0 * x0, -2 * x0, mpf(-1)], mpf(-1) / 2, d), mpmath.asin(x0)
    else:
        g, c0 = series_pow([1 + x0 * x0, 2 * x0, mpf(1)], mpf(-1), d), mpmath.atan(x0)
    return [c0] + [g[k - 1] / k for k in range(1, d + 1)]


def ulp_of(v):
    """The spacing of the doubles at the magnitude of v (normal range)."""
    e = int(mpmath.floor(mpmath.log(abs(v), 2)))
    return mpf(2) ** (e - 52), e


def scan_interval(fn, x0, count, degree=4, scale_bits=110):
    """The (distance in ulps, i) of the consecutive doubles x0 + i ulp(x0), i < count, whose
    f lies nearest a midpoint, from the Taylor polynomial of f at x0 evaluated in integers.
    count shrinks until the first neglected term is below 2^-40 ulp; None when the result
    changes binade inside the interval."""
    u = mpf(2) ** (math.frexp(x0)[1] - 53)
    c = taylor(fn, mpf(x0), degree + 1)
    big_u, e = ulp_of(c[0])
    while count > 16 and abs(c[degree + 1]) * (count * u) ** (degree + 1) > big_u * mpf(2) ** -40:
        count //= 2
    end = sum(c[k] * (count * u) ** k for k in range(degree + 1))
    if ulp_of(end)[1] != e or float(x0 + (count - 1) * float(u)) != x0 + (count - 1) * float(u):
        return None
    one = 1 << scale_bits
    coef = [int(mpmath.nint(c[k] * u ** k / big_u * one)) for k in range(degree + 1)]
    half = one >> 1
    best = []
    for i in range(count):
        v = coef[degree]
        for k in range(degree - 1, -1, -1):
            v = v * i + coef[k]
        dist = abs((v % one) - half)
        if len(best) < 2 or dist < best[-1][0]:
            best.append((dist, i))
            best.sort()
            best = best[:2]
    return [(mpf(dist) / one, x0 + i * float(u)) for dist, i in best]


def exact_value(fn, a, b=None):
    with mp.workprec(2400 if fn in ("sin", "cos") else 400):
        if fn == "sin":
            return mpmath.sin(mpf(a))
        if fn == "cos":
            return mpmath.cos(mpf(a))
        if fn == "asin":
            return mpmath.asin(mpf(a))
        return mpmath.atan2(mpf(a), mpf(b))


def midpoint_distance(v):
    """|v / ulp - (k + 1/2)| for the nearest midpoint, in ulps (normal results)."""
    big_u, _ = ulp_of(v)
    t = abs(v) / big_u
    return abs(t - mpmath.floor(t) - mpf(1) / 2)


def hard_cases(seed=19):
    """Per function, the arguments found nearest a midpoint: consecutive doubles of small
    intervals spread over every binade served (Taylor scans), and for sin and cos of huge
    arguments, where consecutive doubles no longer follow a polynomial, random doubles of
    every binade evaluated directly. The closest of each binade and the closest overall."""
    import random
    rng = random.Random(seed)
    plan = {
        "sin": [e for e in range(-26, 26)],
        "cos": [e for e in range(-26, 26)],
        "asin": [e for e in range(-26, 0)],
        "atan2": [e for e in range(-30, 60)],
    }
    rows = []
    for fn, exps in plan.items():
        found = []
        for e in exps:
            per_binade = []
            for _ in range(8):
                x0 = math.ldexp(1.0 + rng.random(), e)
                if fn == "asin" and x0 >= 1.0:
                    continue
                arg = "atan" if fn == "atan2" else fn
                got = scan_interval(arg, x0, 8192)
                if got:
                    per_binade += got
            per_binade.sort()
            found += per_binade[:2]
        if fn in ("sin", "cos"):
            with mp.workprec(80):
                for e in range(26, 1024, 3):
                    cands = []
                    for _ in range(150):
                        x = math.ldexp(1.0 + rng.random(), e)
                        cands.append((midpoint_distance(exact_value(fn, x)), x))
                    cands.sort()
                    found += cands[:1]
        found.sort()
        print(f"hard cases {fn}: {len(found)}, closest 2^{float(mpmath.log(found[0][0], 2)):.1f} ulp",
              file=sys.stderr)
        for dist, x in found:
            a, b = (x, 1.0) if fn == "atan2" else (x, 0.0)
            for sa in (1.0, -1.0):
                v = exact_value(fn, sa * a, b if fn == "atan2" else None)
                d = midpoint_distance(v)
                rows.append((fn, sa * a, b, rnd(v), float(mpmath.log(d, 2))))
    return rows


def write_hard_cases(path):
    rows = hard_cases()
    out = ["// Generated by scripts/gen-trig-constants.py: do not edit by hand.",
           "// {function, argument (y for atan2), x of atan2, the correctly rounded result, log2 of",
           "// the distance of the exact result from the nearest midpoint between doubles, in ulps}."]
    for fn, a, b, r, d in rows:
        out.append(f"{{Fn::k{fn.capitalize()}, {hexf(a)}, {hexf(b)}, {hexf(r)}, {d:.1f}}},")
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")
    print(f"hard-case table: {len(rows)} rows", file=sys.stderr)


if __name__ == "__main__":
    write_constants(os.path.join(ROOT, "src", "base", "trig_constants.inc"))
    if sys.argv[1:] == ["--constants"]:
        sys.exit(0)
    write_reference(os.path.join(ROOT, "tests", "base", "trig", "trig_reference.inc"))
    write_hard_cases(os.path.join(ROOT, "tests", "base", "trig", "trig_hard_cases.inc"))
