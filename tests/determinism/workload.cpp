// The determinism workload: a fixed seeded sequence of calls over the whole interface of
// the library, family by family. Every input is made by integer work and by products and
// sums that no contraction can change (no rounded product is ever added to), so it is the
// same wherever and however the program is compiled; what could differ is the library's
// results, and the recorder hashes every one of them.
//
// The trigonometric families are kept apart (angle, circle, rotation_matrix,
// rotate_factories, xy_plane): the transforms of the other families are built without
// rotations, so that a difference in sin, cos, asin or atan2 shows in those five alone.

#include "workload.h"

#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include <tavrel/tavrel.h>

#include "support/dump_text.h"
#include "support/seeded.h"

namespace tavrel_determinism {

namespace {

// Feeds pseudo-random but repeatable arguments to the library and hands the results to a Recorder,
// in one function per family. Such a function opens its family, makes its own Gen, and loops: draw
// the inputs, call the library, chain in() for the report and out() for the hash. Starting an
// operation closes the one before it, and end_family() closes the last. The sequence of draws, of
// operations and of out() calls within a family is therefore part of the golden data: adding or
// moving one changes that family's hashes. Inputs and operation names are kept for the report but
// are not hashed.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The values drawn from a seeded generator.
class Gen : public tavrel_test::Seeded {
public:
    using Seeded::Seeded;

    // A multiple of 2^-52 in [-8, 8).
    double uniform()
    {
        // The offset 2^55 is subtracted as an integer, so the conversion to double is the one step
        // that can round; scaling by a power of two is exact here. A shifted value of 0 gives
        // -2^55 * 2^-52 = -8, and 2^55 gives 0.
        return static_cast<double>(static_cast<std::int64_t>(next() >> 8) -
                                   (std::int64_t{1} << 55)) *
               0x1p-52;
    }

    // Signed zeros, infinities, NaN, the extremes of the double range and values around small
    // tolerances, to drive the library into its edge cases.
    double special()
    {
        static const double values[] = {0.0,
                                        -0.0,
                                        kInf,
                                        -kInf,
                                        kNaN,
                                        1e-300,
                                        -1e300,
                                        5e-324,
                                        2.2250738585072014e-308,
                                        1.7976931348623157e308,
                                        0.001,
                                        -0.001,
                                        1e-9};
        // The bound follows the array's size, so a new entry changes which value a given draw
        // picks, and with it the inputs of the families that reach this table through real().
        return values[below(static_cast<int>(sizeof values / sizeof values[0]))];
    }

    // A coordinate: mostly ordinary values, with small integers, values near the
    // tolerances and the special values mixed in.
    double real()
    {
        // One draw picks the kind, by ranges of k out of 50: 1 special, 4 small integers, 3 near
        // the tolerance, 2 tiny, 2 far out, and the remaining 38 ordinary. How many further draws
        // follow depends on the branch, so moving a threshold shifts the whole rest of a family's
        // sequence.
        const int k = below(50);
        if (k == 0)
            return special();
        // Integers from -4 to 4, so that equal coordinates, zeros and axis-aligned vectors turn up
        // often enough to matter.
        if (k < 5)
            return static_cast<double>(below(9) - 4);
        if (k < 8) {
            const double s = sign();
            // The offset is one of nine steps from -4 * 2^-40 to 4 * 2^-40, about 9e-13 apart. The
            // product is an integer times a power of two and hence exact, so fusing it with the
            // addition cannot change the sum. The sign is drawn in its own statement to fix its
            // place before below(9).
            return s * (0.001 + (below(9) - 4) * 0x1p-40);  // at the MK_RESABS band
        }
        // Magnitudes up to about 7.6e-6 (8 * 2^-20) here, and up to about 8.4 million (8 * 2^20)
        // in the next branch.
        if (k < 10)
            return uniform() * 0x1p-20;  // near zero
        if (k < 12)
            return uniform() * 0x1p20;  // far out
        return uniform();
    }

    // An angle: ordinary ones, near multiples of pi/2, large and huge ones, special ones.
    double angle()
    {
        // Out of 20: 1 from the table, 3 near a multiple of pi/2, 2 huge, 3 moderately scaled, and
        // 11 ordinary.
        const int k = below(20);
        if (k == 0) {
            static const double values[] = {0.0,
                                            -0.0,
                                            kNaN,
                                            kInf,
                                            -kInf,
                                            1e22,
                                            1e300,
                                            1.7976931348623157e308,
                                            0x1.921fb54442d18p0,
                                            0x1.921fb54442d18p1,
                                            6381956970095103.0 * 0x1p797};
            return values[below(static_cast<int>(sizeof values / sizeof values[0]))];
        }
        if (k < 4) {  // a few doubles either side of a multiple of pi/2
            // From -64 to 64 quarter turns, then up to 4 ulps to either side. These are the angles
            // where a sine or cosine is close to zero and argument reduction loses the most
            // digits. The first draw has its own statement, because the order in which function
            // arguments are evaluated is unspecified.
            const double turns = below(129) - 64;
            return ulps_from(turns * 0x1.921fb54442d18p0, below(9) - 4);
        }
        if (k < 6) {
            const double s = sign();
            const double m = 1.0 + unit();
            // A power of two from 2^0 to 2^61, later multiplied by 2^900 in half of the cases.
            // Both factors change just the exponent, so the digits of m survive, and the exponent
            // stays far below the double limit of 1023. The separate statements keep the draws in
            // a fixed order.
            const double e = static_cast<double>(std::uint64_t{1} << below(62));
            return s * m * e * (below(2) ? 0x1p+900 : 1.0);
        }
        if (k < 9) {
            // u is drawn first because the two operands of a multiplication may be evaluated in
            // either order. The factor is a power of two up to 2^19, so the product is exact.
            const double u = uniform();
            return u * static_cast<double>(1 << below(20));
        }
        return uniform() * 0.875;  // [-7, 7)
    }

    // x moved by n ulps away from zero (n > 0) or towards it, by integer steps on its bits:
    // no floating-point sum that a caller's compiler could fuse with the product before.
    static double ulps_from(double x, int n)
    {
        // Zero needs its own rule: subtracting 1 from the bits of +0.0 would wrap to a pattern of
        // all ones, which is a NaN. Instead the result is n times the smallest subnormal, so n =
        // -4 gives -4 * 2^-1074, and the sign of n picks the side of zero.
        if (x == 0.0)
            return n * 0x1p-1074;
        std::uint64_t u;
        std::memcpy(&u, &x, sizeof u);
        // With the sign in the top bit, adding 1 to the pattern gives the next double of larger
        // magnitude for either sign: 0x3ff921fb54442d18 with n = 2 becomes 0x3ff921fb54442d1a. x
        // must be finite and more than |n| steps away from zero and from infinity, which holds for
        // the nonzero multiples of pi/2 passed by angle().
        u = static_cast<std::uint64_t>(static_cast<std::int64_t>(u) + n);
        std::memcpy(&x, &u, sizeof x);
        return x;
    }

    // Braces, not parentheses, wherever several draws fill one object: a braced list is evaluated
    // left to right, while the order of parenthesised arguments is up to the compiler. With
    // parentheses, two compilers could swap x and z and disagree about the inputs.
    MKVector vector() { return MKVector{real(), real(), real()}; }
    MKPosition position() { return MKPosition{real(), real(), real()}; }
    // Two fixed axis directions, one kind in the xy plane and, in 5 cases of 8, a general
    // direction. The components come from uniform() rather than real(), so that no NaN or infinity
    // is passed in.
    MKUnitVector unit_vector()
    {
        switch (below(8)) {
        case 0:
            return MKUnitVector(1.0, 0.0, 0.0);
        case 1:
            return MKUnitVector(0.0, 0.0, -1.0);
        case 2:
            return MKUnitVector{uniform(), uniform(), 0.0};
        default:
            return MKUnitVector{uniform(), uniform(), uniform()};
        }
    }
    MKMatrix matrix() { return MKMatrix{vector(), vector(), vector()}; }
    // A transform without rotation factories: scalings, reflections, translations, frames
    // and arbitrary fields.
    MKTransf transform()
    {
        switch (below(6)) {
        case 0:
            return GetScaleTransf(real());
        case 1:
            return GetReflectTransf(vector());
        case 2:
            return GetTranslateTransf(vector());
        // The arguments are drawn into named variables first, because the call below uses
        // parentheses and would leave the order of its draws open.
        case 3: {
            const MKPosition o = position();
            const MKUnitVector u = unit_vector(), w = unit_vector();
            return GetCoordinateTransf(o, u, w);
        }
        case 4: {
            // One vector supplies the three factors in a fixed order, where three real() calls as
            // arguments would not.
            const MKVector s = vector();
            return GetScaleTransf(s.x(), s.y(), s.z());
        }
        default:
            // The three flags are drawn without regard to the matrix, so they may contradict it.
            // This covers library code that branches on the flags instead of looking at the
            // elements.
            return MKTransf{matrix(), vector(), real(), below(2), below(2), below(2)};
        }
    }
    MKInterval interval()
    {
        // Both bounds are drawn before the kind is chosen, even where a case uses one or neither.
        // They are not sorted, so the constructor also meets a first bound above the second.
        const double a = real(), b = real();
        switch (below(8)) {
        case 0:
            return MKInterval();
        case 1:
            return MKInterval(a);
        case 2:
            return MKInterval(MK_INTERVAL_FINITE_BELOW, a, nullptr);
        case 3:
            return MKInterval(MK_INTERVAL_FINITE_ABOVE, nullptr, b);
        case 4:
            return MKInterval(MK_INTERVAL_INFINITE, &a, &b);
        case 5:
            return MKInterval(MK_INTERVAL_FINITE, b, a);  // ordered by the constructor
        default:
            return MKInterval(a, b);
        }
    }
    MKBox box()
    {
        // One box in four comes from two unordered corner points; the others come from three
        // independent intervals, so a single box can be bounded in x, half-bounded in y and
        // unbounded in z.
        if (below(4) == 0)
            return MKBox{position(), position()};
        return MKBox{interval(), interval(), interval()};
    }
    MKParVector par_vector() { return MKParVector{real(), real()}; }
    MKParPosition par_position() { return MKParPosition{real(), real()}; }
    MKParBox par_box()
    {
        // As for box(), but with one in three built from corner points.
        if (below(3) == 0)
            return MKParBox{par_position(), par_position()};
        return MKParBox{interval(), interval()};
    }
};

// Iterations per family (the trigonometric families run more): about 78,000 operations in
// all.
constexpr int kRounds = 400;

// Each family draws from a generator of its own, seeded by its name, so that a change to
// one family leaves the inputs of the others as they were.
Gen family_gen(const char* name)
{
    std::uint64_t h = 0xcbf29ce484222325u;  // FNV-1a
    // The cast matters because plain char is signed on some platforms and unsigned on others: a
    // byte above 127 would otherwise be sign-extended and give a different seed there.
    for (const char* c = name; *c; ++c) h = (h ^ static_cast<unsigned char>(*c)) * 0x100000001b3u;
    return Gen(h);
}

// The operators of vectors, points and unit vectors, with both operand orders where the library
// has both, since these are separate overloads.
void vectors(Recorder& r)
{
    // The name is used twice: here it selects the entry in the golden file, below it seeds the
    // generator. Renaming a family thus changes its inputs as well as its label.
    r.begin_family("vector");
    Gen g = family_gen("vector");
    for (int i = 0; i < kRounds; ++i) {
        const MKVector a = g.vector(), b = g.vector();
        const MKPosition p = g.position(), q = g.position();
        const MKUnitVector u = g.unit_vector();
        const double s = g.real();
        r.op("a + b").in(a).in(b).out(a + b);
        r.op("a - b").in(a).in(b).out(a - b);
        r.op("-a").in(a).out(-a);
        r.op("a * s").in(a).in(s).out(a * s);
        r.op("s * a").in(s).in(a).out(s * a);
        r.op("a / s").in(a).in(s).out(a / s);
        r.op("a * b").in(a).in(b).out(a * b);
        r.op("a % b").in(a).in(b).out(a % b);
        r.op("a.len").in(a).out(a.len());
        // Runs the in-place operators one after another on a copy, so that rounding carries over
        // from step to step. One hash covers the sequence; the separate operations above help tell
        // which operator is at fault.
        MKVector c = a;
        c += b;
        c -= a * 0.5;
        c *= s;
        c /= 3.0;
        r.op("compound").in(a).in(b).in(s).out(c);
        r.op("p + a").in(p).in(a).out(p + a);
        r.op("a + p").in(a).in(p).out(a + p);
        r.op("p + q").in(p).in(q).out(p + q);
        r.op("p - q").in(p).in(q).out(p - q);
        r.op("p - a").in(p).in(a).out(p - a);
        r.op("-p").in(p).out(-p);
        r.op("p * s").in(p).in(s).out(p * s);
        r.op("p / s").in(p).in(s).out(p / s);
        r.op("p.len").in(p).out(p.len());
        r.op("p.distance").in(p).in(q).out(p.distance(q));
        r.op("p * u").in(p).in(u).out(p * u);
        r.op("u * p").in(u).in(p).out(u * p);
        r.op("p % a").in(p).in(a).out(p % a);
        r.op("a % p").in(a).in(p).out(a % p);
        r.op("p % u").in(p).in(u).out(p % u);
        r.op("u % p").in(u).in(p).out(u % p);
        r.op("-u").in(u).out(-u);
        r.op("u * s").in(u).in(s).out(u * s);
        r.op("a * 3").in(a).out(a * 3);
        MKPosition pc = p;
        pc += a;
        pc += q;
        pc -= b;
        pc *= s;
        r.op("point compound").in(p).in(q).in(a).in(b).in(s).out(pc);
    }
    r.end_family();
}

void directions(Recorder& r)
{
    r.begin_family("direction");
    Gen g = family_gen("direction");
    for (int i = 0; i < kRounds; ++i) {
        // One b in four is scaled down to 1e-4 of its drawn length, so that normalisation and the
        // comparisons below also meet very short vectors.
        const MKVector a = g.vector(), b = g.below(4) ? g.vector() : g.vector() * 1e-4;
        const MKUnitVector u = g.unit_vector(), w = g.unit_vector();
        const double tol = g.unit() * 0.01;
        double xyz[3] = {a.x(), a.y(), a.z()};
        r.op("normalise").in(a).out(normalise(a));
        r.op("normalize").in(a).out(a.normalize());
        r.op("MKUnitVector(x, y, z)").in(b).out(MKUnitVector(b.x(), b.y(), b.z()));
        r.op("MKUnitVector(xyz)").in(a).out(MKUnitVector(xyz));
        r.op("u % w").in(u).in(w).out(u % w);
        r.op("a == b").in(a).in(b).out(a == b);
        r.op("perpendicular").in(a).in(b).out(perpendicular(a, b));
        r.op("perpendicular tol").in(a).in(b).in(tol).out(perpendicular(a, b, tol));
        r.op("parallel").in(a).in(b).out(parallel(a, b));
        r.op("parallel tol").in(a).in(b).in(tol).out(parallel(a, b, tol));
        // Two random directions are practically never close to parallel, so this pair is built:
        // 1e-4 added across a vector of length 2 tilts it by about 5e-5 radians at most, if u has
        // unit length.
        r.op("parallel near").in(u).out(parallel(u, u * 2.0 + MKVector(0.0, 1e-4, 0.0)));
        // Start values that a failing call may leave in place. They are hashed with the return
        // value, so whether the call writes its outputs is checked too.
        double alpha = 7.0, beta = 7.0;
        const double cu = g.real(), cw = g.real();
        // A combination of u and w lies in the plane they span, so there are components to find. A
        // free random vector would lie outside that plane nearly every time.
        const MKVector v = u * cu + w * cw;
        // Called before the chain, because it fills alpha and beta by reference and the chain must
        // read them afterwards. Before C++17 the language did not fix that order inside a single
        // expression.
        const int ok = v.GetComponentsAlongInclinedAxes(u, w, alpha, beta);
        r.op("GetComponentsAlongInclinedAxes").in(v).in(u).in(w).out(ok).out(alpha).out(beta);
    }
    r.end_family();
}

// Runs 3200 rounds, since the result depends on trigonometric functions, where platforms tend to
// differ in the last bit.
void angles(Recorder& r)
{
    r.begin_family("angle");
    Gen g = family_gen("angle");
    for (int i = 0; i < kRounds * 8; ++i) {
        const MKVector a = g.vector();
        MKVector b = g.vector();
        if (g.below(3) == 0) {  // nearly parallel
            // A negative s makes the vectors nearly opposite, so both ends of the angle range are
            // covered. s has its own statement because the operands of + may be evaluated in
            // either order, and both would draw.
            const double s = g.real();
            b = a * s + MKVector(g.real(), 0.0, 0.0) * 1e-6;
        }
        double result = -1.0;
        const int ok = a.angle(b, result);
        r.op("angle").in(a).in(b).out(ok).out(result);
    }
    r.end_family();
}

void positions(Recorder& r)
{
    r.begin_family("position");
    Gen g = family_gen("position");
    for (int i = 0; i < kRounds; ++i) {
        const MKPosition p = g.position();
        // In half of the rounds q sits beside p, off by a thousandth of a drawn value per axis: a
        // draw of 2 moves it by 0.002. Without that, the equality and tolerance tests below would
        // answer no almost every time.
        const MKPosition q = g.below(2) ? g.position()
                                        : p + MKVector{g.real(), g.real(), g.real()} * 0.001;
        const MKVector d = g.vector();
        const MKUnitVector n = g.unit_vector();
        const double tol = g.unit() * 0.01, t = g.real();
        r.op("p == q").in(p).in(q).out(p == q);
        r.op("p && q").in(p).in(q).out(p && q);
        r.op("p != q").in(p).in(q).out(p != q);
        r.op("is_pos_within_tol").in(p).in(q).in(tol).out(p.is_pos_within_tol(q, tol));
        r.op("POSEQ").in(p).in(q).in(tol).out(POSEQ(p, q, tol));
        r.op("interpolate").in(t).in(p).in(q).out(interpolate(t, p, q));
        r.op("project").in(p).in(q).in(d).out(p.project(q, d));
        r.op("project_on_plane").in(p).in(q).in(n).out(p.project_on_plane(q, n));
        r.op("is_on_plane").in(p).in(q).in(n).out(p.is_on_plane(q, n));
        // p lies in the plane, and moving it along the normal by a drawn multiple of 0.002 puts it
        // close to the plane, where the answer depends on the tolerance.
        r.op("is_on_plane near").in(p).in(n).out((p + n * (g.unit() * 0.002)).is_on_plane(p, n));
        r.op("is_on_line").in(p).in(n).in(q).out(p.is_on_line(n, q));
    }
    r.end_family();
}

// Each function is called first and recorded afterwards, since it returns its point or line
// through reference arguments.
void intersections(Recorder& r)
{
    r.begin_family("intersect");
    Gen g = family_gen("intersect");
    for (int i = 0; i < kRounds; ++i) {
        const MKPosition p = g.position(), q = g.position();
        const MKUnitVector u = g.unit_vector(), w = g.unit_vector();
        // A start value of 9 in each coordinate, hashed even when the call reports no
        // intersection, so that a change in whether it writes the result shows up.
        MKPosition result(9.0, 9.0, 9.0);
        int k = MKIntersectLinePlane(p, u, q, w, result);
        r.op("MKIntersectLinePlane").in(p).in(u).in(q).in(w).out(k).out(result);
        MKPosition lp(9.0, 9.0, 9.0);
        MKUnitVector ld(9.0, 9.0, 9.0);
        k = MKIntersectPlanePlane(p, q, u, w, lp, ld);
        r.op("MKIntersectPlanePlane").in(p).in(q).in(u).in(w).out(k).out(lp).out(ld);
        // Reset because the variable is reused. Otherwise a call that leaves it untouched would
        // hash the point of the line and plane case, and a difference there would be reported for
        // this operation as well.
        result = MKPosition(9.0, 9.0, 9.0);
        const MKPosition on_first = p + u * g.real();  // so that the lines often meet
        k = MKIntersectLineLine(p, on_first, u, w, result);
        r.op("MKIntersectLineLine").in(p).in(on_first).in(u).in(w).out(k).out(result);
        const double tol = g.unit() * 0.01;
        // Two independent choices: half of the second points lie on the first axis, three steps
        // along u, and half of the second directions are u reversed. About one round in four
        // therefore describes the same line twice with opposite directions.
        const MKPosition p2 = g.below(2) ? q : p + u * 3.0;
        const MKUnitVector u2 = g.below(2) ? w : -u;
        k = IdenticalAxis(p, u, p2, u2, tol);
        r.op("IdenticalAxis").in(p).in(u).in(p2).in(u2).in(tol).out(k);
    }
    r.end_family();
}

void circles(Recorder& r)
{
    r.begin_family("circle");
    Gen g = family_gen("circle");
    for (int i = 0; i < kRounds * 5; ++i) {
        const MKPosition c = g.position();
        // Mostly a plain radius; one in eight comes from real() and can be zero, negative,
        // infinite or NaN.
        const double radius = g.below(8) ? g.unit() * 8.0 : g.real();
        const MKUnitVector cn = g.unit_vector(), pn = g.unit_vector();
        // In half of the rounds the plane is placed at a drawn multiple of the radius from the
        // centre, measured along its own normal, so that it has a good chance of cutting the
        // circle. With a free point most planes would miss.
        const MKPosition pp = g.below(2) ? c + pn * (g.unit() * radius) : g.position();
        MKPosition points[2];
        // Both points are hashed below whatever k says, so entries the call does not fill count as
        // results too.
        const int k = MKIntersectCirclePlane(c, radius, cn, pp, pn, points);
        r.op("MKIntersectCirclePlane")
            .in(c)
            .in(radius)
            .in(cn)
            .in(pp)
            .in(pn)
            .out(k)
            .out(points[0])
            .out(points[1]);
    }
    r.end_family();
}

void polygons(Recorder& r)
{
    r.begin_family("polygon");
    Gen g = family_gen("polygon");
    for (int i = 0; i < kRounds; ++i) {
        MKPosition v[8];
        // From 0 to 8 vertices, which fits the array and includes the counts below 3 that enclose
        // no area.
        const int count = g.below(9);
        // The reference points to the recorder's single operation, which the next op() call
        // clears. It is held here so that a varying number of vertices can be added as inputs; no
        // other operation may start before the out() below.
        Operation& op = r.op("GetSignedAreaOfPolygon");
        for (int k = 0; k < count; ++k) {
            // Three vertices in four lie in the plane z = 0 with ordinary coordinates; the others
            // are free points, so most larger polygons are not flat.
            v[k] = g.below(4) ? MKPosition{g.uniform(), g.uniform(), 0.0} : g.position();
            op.in(v[k]);
        }
        const MKUnitVector n = g.unit_vector();
        op.in(n).out(GetSignedAreaOfPolygon(count, v, n));
    }
    r.end_family();
}

void quadratics(Recorder& r)
{
    r.begin_family("roots");
    Gen g = family_gen("roots");
    for (int i = 0; i < kRounds * 2; ++i) {
        double a = g.real(), b = g.real(), c = g.real();
        // With b = -2 a x0 and c = a x0^2 the discriminant b^2 - 4ac is zero in exact arithmetic:
        // a = 1 and x0 = 3 give b = -6, c = 9 and 36 - 36 = 0. After rounding it may land on
        // either side of zero, so one changed bit can change the number of roots. These are
        // products without a sum, as the rule at the top of the file demands.
        if (g.below(4) == 0) {  // a double root, to rounding
            const double x0 = g.uniform();
            a = g.uniform();
            b = -2.0 * a * x0;
            c = a * x0 * x0;
        }
        // Start values again: roots that are not written keep 5, and an unwritten count keeps 7.
        double x[2] = {5.0, 5.0};
        int count = 7;
        const int k = roots(a, b, c, x, &count);
        r.op("roots").in(a).in(b).in(c).out(k).out(x[0]).out(x[1]).out(count);
    }
    r.end_family();
}

void parameters(Recorder& r)
{
    r.begin_family("parameter");
    Gen g = family_gen("parameter");
    for (int i = 0; i < kRounds; ++i) {
        const MKParameter p(g.real()), q(g.real());
        const double d = g.real();
        r.op("-p").in(p).out(static_cast<double>(-p));
        MKParameter m = p;
        // The value returned by each compound operator is copied at once, before the next one
        // changes m. Hashing the copies and the final m checks the returned value as well as the
        // stored one.
        const MKParameter r1 = (m += d);
        const MKParameter r2 = (m -= q);
        const MKParameter r3 = (m *= d);
        const MKParameter r4 = (m /= q);
        r.op("p compound")
            .in(p)
            .in(q)
            .in(d)
            .out(static_cast<double>(r1))
            .out(static_cast<double>(r2))
            .out(static_cast<double>(r3))
            .out(static_cast<double>(r4))
            .out(static_cast<double>(m));
        r.op("p + q, p + d, d + p").in(p).in(q).in(d).out(p + q).out(p + d).out(d + p);
        r.op("p - q, p - d, d - p").in(p).in(q).in(d).out(p - q).out(p - d).out(d - p);
        r.op("p * q, p * d, d * p").in(p).in(q).in(d).out(p * q).out(p * d).out(d * p);
        r.op("p / q, p / d, d / p").in(p).in(q).in(d).out(p / q).out(p / d).out(d / p);
        // The comparisons are recorded one by one rather than derived from each other: with a NaN
        // operand, ordinary floating-point < and >= are both false, so neither follows from the
        // other.
        r.op("p < q ...")
            .in(p)
            .in(q)
            .in(d)
            .out(p < q)
            .out(p < d)
            .out(d < p)
            .out(p > q)
            .out(p > d)
            .out(d > p);
        r.op("p <= q ...")
            .in(p)
            .in(q)
            .in(d)
            .out(p <= q)
            .out(p <= d)
            .out(d <= p)
            .out(p >= q)
            .out(p >= d)
            .out(d >= p);

        const MKParVector a = g.par_vector(), b = g.par_vector();
        const MKParPosition s = g.par_position(), t = g.par_position();
        const MKParDirection dir{g.real(), g.real()};
        double uv[2] = {a.u(), a.v()};
        r.op("a + b").in(a).in(b).out(a + b);
        r.op("a - b").in(a).in(b).out(a - b);
        r.op("-a").in(a).out(-a);
        r.op("a * d, d * a").in(a).in(d).out(a * d).out(d * a);
        r.op("a / d").in(a).in(d).out(a / d);
        r.op("a * b (cross)").in(a).in(b).out(a * b);
        r.op("a % b").in(a).in(b).out(a % b);
        r.op("a.len").in(a).out(a.len());
        MKParVector c = a;
        c += b;
        // Taking a away again leaves b except for what rounding lost in the sum, so those lost
        // bits reach the result.
        c -= a;
        c *= d;
        c /= 3.0;
        r.op("vector compound").in(a).in(b).in(d).out(c);
        r.op("s + a, a + s, s - a, s - t")
            .in(s)
            .in(t)
            .in(a)
            .out(s + a)
            .out(a + s)
            .out(s - a)
            .out(s - t);
        MKParPosition sc = s;
        sc += a;
        sc -= b;
        r.op("position compound").in(s).in(a).in(b).out(sc);
        r.op("s % a, a % s, s % dir, dir % s")
            .in(s)
            .in(a)
            .in(dir)
            .out(s % a)
            .out(a % s)
            .out(s % dir)
            .out(dir % s);
        r.op("MKParDirection")
            .in(a)
            .out(MKParDirection(a))
            .out(MKParDirection(uv))
            .out(-MKParDirection(a));
        r.op("MKParVector(dir)").in(dir).out(MKParVector(dir));
    }
    r.end_family();
}

void matrices(Recorder& r)
{
    r.begin_family("matrix");
    Gen g = family_gen("matrix");
    for (int i = 0; i < kRounds; ++i) {
        const MKMatrix a = g.matrix(), b = g.matrix();
        const MKVector v = g.vector();
        const MKPosition p = g.position();
        const double s = g.real();
        r.op("GetScalingMatrix(s)").in(s).out(GetScalingMatrix(s));
        r.op("GetScalingMatrix(sx, sy, sz)").in(v).out(GetScalingMatrix(v.x(), v.y(), v.z()));
        r.op("GetReflectionMatrix").in(v).out(GetReflectionMatrix(v));
        r.op("transpose").in(a).out(a.transpose());
        r.op("a * b").in(a).in(b).out(a * b);
        MKMatrix c = a;
        c *= b;
        // The same object is target and operand. A product that stored elements before it had
        // finished reading them would give different values here, though not in the line above.
        c *= c;
        r.op("a *= b, squared").in(a).in(b).out(c);
        // A vector on the left is multiplied as a row and one on the right as a column. The two
        // differ unless the matrix is symmetric, so both sides are recorded.
        r.op("v * a").in(v).in(a).out(v * a);
        r.op("p * a").in(p).in(a).out(p * a);
        r.op("a * v").in(a).in(v).out(a * v);
        r.op("a * p").in(a).in(p).out(a * p);
        MKVector vc = v;
        vc *= a;
        MKPosition pc = p;
        pc *= a;
        r.op("v *= a, p *= a").in(v).in(p).in(a).out(vc).out(pc);
    }
    r.end_family();
}

void rotation_matrices(Recorder& r)
{
    r.begin_family("rotation_matrix");
    Gen g = family_gen("rotation_matrix");
    for (int i = 0; i < kRounds * 10; ++i) {
        const double angle = g.angle();
        // One axis in six lies along z with a drawn length, which may be negative or zero.
        const MKVector axis = g.below(6) ? g.vector() : MKVector(0.0, 0.0, g.real());
        r.op("GetRotationMatrix").in(angle).in(axis).out(GetRotationMatrix(angle, axis));
    }
    r.end_family();
}

// Covers the value, pointer and null-pointer forms of the transform operators. Null results are
// hashed like the rest, so what the library does for a missing transform is fixed by the golden
// file too.
void transforms(Recorder& r)
{
    r.begin_family("transform");
    Gen g = family_gen("transform");
    for (int i = 0; i < kRounds; ++i) {
        const MKTransf a = g.transform(), b = g.transform();
        const MKPosition p = g.position();
        const MKVector v = g.vector();
        const MKUnitVector u = g.unit_vector();
        r.op("a * b").in(a).in(b).out(a * b);
        r.op("a * &b, &a * b").in(a).in(b).out(a * &b).out(&a * b);
        r.op("a * null, null * b")
            .in(a)
            .in(b)
            .out(a * static_cast<const MKTransf*>(nullptr))
            .out(static_cast<const MKTransf*>(nullptr) * b);
        MKTransf c = a;
        c *= b;
        c *= &a;
        // The typed null selects the pointer overload; a bare nullptr would leave the choice to
        // overload resolution.
        c *= static_cast<const MKTransf*>(nullptr);
        r.op("a *= b, *= &a").in(a).in(b).out(c);
        r.op("compose")
            .in(a)
            .in(b)
            .out(MKTransf::compose(&a, &b))
            .out(MKTransf::compose(nullptr, &b))
            .out(MKTransf::compose(nullptr, nullptr));
        r.op("inverse")
            .in(a)
            .out(a.inverse())
            .out(MKTransf::inverse(&a))
            .out(MKTransf::inverse(nullptr));
        // The last comparison sets a against a copy made from its own address. The answer is
        // recorded and not asserted, because the fields of a may hold NaN.
        r.op("a == b, a != b, a == a").in(a).in(b).out(a == b).out(a != b).out(a == MKTransf(&a));
        r.op("p * a").in(p).in(a).out(p * a).out(p * &a).out(p *
                                                             static_cast<const MKTransf*>(nullptr));
        r.op("v * a").in(v).in(a).out(v * a).out(v * &a);
        r.op("u * a").in(u).in(a).out(u * a).out(u * &a);
        MKPosition pc = p;
        pc *= a;
        MKVector vc = v;
        vc *= a;
        MKUnitVector uc = u;
        uc *= a;
        r.op("p *= a, v *= a, u *= a").in(p).in(v).in(u).in(a).out(pc).out(vc).out(uc);
        r.op("accessors")
            .in(a)
            .out(MKTransf::affine(&a))
            .out(MKTransf::translation(nullptr))
            .out(MKTransf::GetScalingMatrix(&a))
            .out(MKTransf::rotate(&a))
            .out(MKTransf::reflect(nullptr))
            .out(MKTransf::shear(&a))
            .out(a.GetScalingMatrix());
    }
    r.end_family();
}

void factories(Recorder& r)
{
    r.begin_family("factories");
    Gen g = family_gen("factories");
    for (int i = 0; i < kRounds; ++i) {
        const double s = g.real();
        const MKVector v = g.vector();
        const MKPosition p = g.position();
        const MKUnitVector u = g.unit_vector(), w = g.unit_vector();
        r.op("GetScaleTransf(s)").in(s).out(GetScaleTransf(s));
        r.op("GetScaleTransf(sx, sy, sz)").in(v).out(GetScaleTransf(v.x(), v.y(), v.z()));
        r.op("GetReflectTransf(n)").in(v).out(GetReflectTransf(v));
        r.op("GetReflectTransf(p, n)").in(p).in(u).out(GetReflectTransf(p, u));
        r.op("GetTranslateTransf").in(v).out(GetTranslateTransf(v));
        r.op("GetCoordinateTransf").in(p).in(u).in(w).out(GetCoordinateTransf(p, u, w));
        const MKMatrix m = g.matrix();
        r.op("GetRestoreTransf").in(m).in(v).in(s).out(GetRestoreTransf(m, v, s, 1, 0, 1));
        const MKTransf frame = GetCoordinateTransf(p, u, w);
        // Into the frame and back gives p again up to rounding, as long as the frame can be
        // inverted; the hash keeps the exact rounding error. Nearly parallel u and w are possible
        // inputs and are recorded as they come.
        r.op("frame round trip").in(p).in(u).in(w).out(p * frame * frame.inverse());
    }
    r.end_family();
}

void rotate_factories(Recorder& r)
{
    r.begin_family("rotate_factories");
    Gen g = family_gen("rotate_factories");
    for (int i = 0; i < kRounds * 3; ++i) {
        const double angle = g.angle();
        const MKVector axis = g.vector();
        const MKPosition p = g.position();
        const MKUnitVector u = g.unit_vector();
        const MKTransf t = GetRotateTransf(angle, axis);
        r.op("GetRotateTransf(angle, axis)").in(angle).in(axis).out(t);
        const MKTransf tp = GetRotateTransf(angle, p, u);
        r.op("GetRotateTransf(angle, p, axis)").in(angle).in(p).in(u).out(tp);
        // Uses the two rotations just recorded. If a difference shows in this operation but not in
        // the two before it, it comes from applying, composing or inverting and not from the
        // factories.
        r.op("rotation applied, composed, inverted")
            .in(angle)
            .in(axis)
            .in(p)
            .in(u)
            .out(p * tp)
            .out(u * t)
            .out(t * tp)
            .out(tp.inverse());
    }
    r.end_family();
}

void xy_planes(Recorder& r)
{
    r.begin_family("xy_plane");
    Gen g = family_gen("xy_plane");
    for (int i = 0; i < kRounds * 5; ++i) {
        // One normal in eight is close to the x axis: 1e-4 in y and z beside an ordinary x. This
        // gives the function a direction that almost coincides with a coordinate axis.
        const MKUnitVector n = g.below(8) ? g.unit_vector() : MKUnitVector(g.uniform(), 1e-4, 1e-4);
        const MKPosition p = g.position();
        const MKTransf t = get_transform_to_xy_plane(n, p);
        // The transformed normal is hashed too, as it shows where the transform takes the
        // direction it was built from.
        r.op("get_transform_to_xy_plane").in(n).in(p).out(t).out(n * t);
    }
    r.end_family();
}

// What debug() writes. "-nan" is written as "nan": the sign of a NaN is not reproducible.
std::string dump_text(const MKTransf& t, const char* label)
{
    std::string text;
    // The fallback text is hashed like a dump, so a failed read shows up as a mismatch in this
    // family instead of ending the run.
    if (!tavrel_test::read_dump(t, label, text))
        return "no temporary file";
    // Erases just the minus sign and searches again from the start, until none is left: "-nan 1.0"
    // becomes "nan 1.0". Each pass shortens the text, so the loop ends.
    for (std::size_t at; (at = text.find("-nan")) != std::string::npos;) text.erase(at, 1);
    return text;
}

void dumps(Recorder& r)
{
    r.begin_family("dump");
    Gen g = family_gen("dump");
    for (int i = 0; i < kRounds / 2; ++i) {
        // Values with a few decimals, ties at the sixth decimal among them, and now and
        // then a special value.
        MKMatrix m;
        for (int k = 0; k < 9; ++k) {
            double e = g.real();
            // Nine elements in ten are an ordinary value times a power of two up to 2^23, so the
            // printed numbers range from a single digit to eight before the point. The real()
            // drawn above is used up either way.
            if (g.below(10)) {
                const double u = g.uniform();
                e = u * static_cast<double>(1 << g.below(24));
            }
            m.set_element(k / 3, k % 3, e);
        }
        // The value is 2^-7, and adding an integer below 100 keeps it exact, so 99.0078125 is
        // still a true tie. Its sixth decimal becomes 2 or 3 depending on how the printing code
        // rounds halves.
        const double tie = g.below(2) * 0.0078125;  // 0.0078125 lies halfway at six decimals
        const MKVector v{tie + g.below(100), g.real(), g.uniform() * 1e6};
        const MKTransf t(m, v, g.below(8) ? g.uniform() : g.special(), 0, 0, 0);
        r.op("debug").in(t).out(dump_text(t, "T"));
    }
    r.end_family();
}

void intervals(Recorder& r)
{
    r.begin_family("interval");
    Gen g = family_gen("interval");
    for (int i = 0; i < kRounds; ++i) {
        // One b in four is a shifted by 2^-21, about 4.8e-7, so its bounds almost coincide with
        // those of a. This is where exact and tolerant comparisons give different answers.
        const MKInterval a = g.interval(), b = g.below(4) ? g.interval() : a + 0x1p-21;
        // Half of the x values lie 5e-7 above the upper bound of a, just outside it. Where that
        // bound is infinite or huge, the sum is the bound itself.
        const double d = g.real(), x = g.below(2) ? g.real() : a.high() + 5e-7;
        r.op("kind tests")
            .in(a)
            .out(a.finite())
            .out(a.bounded())
            .out(a.finite_below())
            .out(a.finite_above())
            .out(a.infinite())
            .out(a.bounded_below())
            .out(a.bounded_above())
            .out(a.unbounded())
            .out(a.unbounded_below())
            .out(a.unbounded_above())
            .out(a.empty())
            .out(a.scalar());
        r.op("length, mid_pt, interpolate")
            .in(a)
            .in(d)
            .out(a.length())
            .out(a.mid_pt())
            .out(a.interpolate(d));
        r.op("shifts").in(a).in(d).out(a + d).out(d + a).out(a - d).out(d - a).out(-a);
        // Division by a literal zero is recorded on purpose, because d is seldom zero.
        r.op("scaling").in(a).in(d).out(a * d).out(d * a).out(a / d).out(a / 0.0);
        MKInterval c = a;
        c += d;
        c -= 1.5;
        c *= d;
        c /= -2.0;
        c += b;
        c -= a;
        r.op("compound").in(a).in(b).in(d).out(c);
        r.op("a + b, a - b").in(a).in(b).out(a + b).out(a - b);
        r.op("hull, intersection").in(a).in(b).out(a | b).out(a & b);
        // The in-place forms work on copies, so that a stays as drawn for the operations that
        // follow.
        MKInterval h = a, k = a;
        h |= b;
        k &= b;
        r.op("|=, &=").in(a).in(b).out(h).out(k);
        r.op("overlap").in(a).in(b).out(a && b);
        // Interval in interval, number in interval, and the pointer and null forms, in both
        // reading directions. The order of the out() calls feeds the hash, so new cases would
        // change it wherever they are put.
        r.op("containment")
            .in(a)
            .in(b)
            .in(x)
            .out(a >> b)
            .out(a >> &b)
            .out(a >> x)
            .out(a << b)
            .out(a << &b)
            .out(a << 2)
            .out(x << a)
            .out(MKInterval::contains(&a, x))
            .out(MKInterval::contains(nullptr, x))
            .out(MKInterval::contains(&a, &b))
            .out(&a >> b)
            .out(&a << b);
        r.op("order")
            .in(a)
            .in(b)
            .in(x)
            .out(a < x)
            .out(x < a)
            .out(a < b)
            .out(a > x)
            .out(x > a)
            .out(a > b)
            .out(a <= x)
            .out(x <= a)
            .out(a <= b)
            .out(a >= x)
            .out(x >= a)
            .out(a >= b);
        r.op("kinds equal").in(a).in(b).out(a == b).out(a != b);
        // Covers the automatic kind with the lower bound alone, the upper bound alone and both,
        // and then a finite interval given no bounds at all.
        r.op("constructors")
            .in(d)
            .in(x)
            .out(MKInterval(d, x))
            .out(MKInterval(MK_INTERVAL_AUTO, &d, nullptr))
            .out(MKInterval(MK_INTERVAL_AUTO, nullptr, &x))
            .out(MKInterval(MK_INTERVAL_AUTO, d, x))
            .out(MKInterval(MK_INTERVAL_FINITE, static_cast<const double*>(nullptr), nullptr));
    }
    r.end_family();
}

// The containment operators the box and the parameter box share, recorded in one order.
template <class Box, class Point>
Operation& record_containment(Recorder& r, const Box& a, const Box& b, const Point& p)
{
    // Returns the operation while it is still open, so a caller can append results of its own:
    // boxes() adds the null case and par_boxes() adds nothing. A change to this list changes the
    // golden results of both families.
    return r.op("containment")
        .in(a)
        .in(b)
        .in(p)
        .out(a >> p)
        .out(a >> b)
        .out(a >> &b)
        .out(a << b)
        .out(a << &b)
        .out(&a >> p)
        .out(&a >> b)
        .out(&a << b)
        .out(p << a)
        .out(p << &a)
        .out(Box::contains(&a, &b));
}

void boxes(Recorder& r)
{
    r.begin_family("box");
    Gen g = family_gen("box");
    for (int i = 0; i < kRounds; ++i) {
        // One b in four is a moved by 2^-21 up in x and down in z, with y unchanged, so that
        // containment, overlap and equality are tested where bounds nearly touch.
        const MKBox a = g.box(), b = g.below(4) ? g.box() : a + MKVector(0x1p-21, 0.0, -0x1p-21);
        const MKPosition p = g.position();
        const MKVector v = g.vector();
        const double s = g.real();
        r.op("low, high, mid").in(a).out(a.low()).out(a.high()).out(a.mid());
        r.op("ranges")
            .in(a)
            .out(MKBox::x_range(&a))
            .out(MKBox::y_range(nullptr))
            .out(MKBox::z_range(&a));
        r.op("empty").in(a).out(a.empty()).out(MKBox::empty(&a)).out(MKBox::empty(nullptr));
        r.op("hull, intersection")
            .in(a)
            .in(b)
            .out(a | b)
            .out(a & b)
            .out(a & &b)
            .out(&a & b)
            .out(a & static_cast<const MKBox*>(nullptr));
        // Three copies, since each in-place operator needs an untouched start value.
        MKBox h = a, k = a, m = a;
        h |= b;
        k &= b;
        m &= static_cast<const MKBox*>(nullptr);
        r.op("|=, &=").in(a).in(b).out(h).out(k).out(m);
        r.op("overlap").in(a).in(b).out(a && b).out(a && &b).out(&a && b).out(
            MKBox::overlap(nullptr, &b));
        record_containment(r, a, b, p).out(MKBox::contains(nullptr, &b));
        r.op("a == b").in(a).in(b).out(a == b);
        r.op("translation, scaling")
            .in(a)
            .in(v)
            .in(s)
            .out(a + v)
            .out(v + a)
            .out(a - v)
            .out(a * s)
            .out(s * a)
            .out(a / s)
            .out(a * 2);
        MKBox c = a;
        c += v;
        c -= v * 0.5;
        c *= s;
        c /= 4.0;
        c *= 3;
        r.op("compound").in(a).in(v).in(s).out(c);
        MKBox o = a;
        // s may be negative or far larger than the box, so the box can shrink past nothing; the
        // later steps then work on whatever the library makes of that.
        o.offset(s);
        o.expand(0.25);
        o.offset_along_x(s);
        o.offset_along_y(-0.5);
        o.offset_along_z(1.0);
        r.op("offsets").in(a).in(s).out(o);
        MKInterval range = g.interval();
        MKBox set = a;
        // x and z get the same new range while y keeps that of a, so a setter that wrote to the
        // wrong axis would show.
        set.x_setrange(range);
        set.z_setrange(range);
        r.op("setrange").in(a).in(range).out(set);
        r.op("statics")
            .in(a)
            .in(b)
            .out(MKBox::intersection(&a, &b))
            .out(MKBox::intersection(nullptr, &b))
            .out(MKBox::intersection(nullptr, nullptr));
        r.op("constructors").in(p).in(p + v).out(MKBox(p)).out(MKBox(p, p + v));
    }
    r.end_family();
}

void box_algorithms(Recorder& r)
{
    r.begin_family("box_algorithms");
    Gen g = family_gen("box_algorithms");
    for (int i = 0; i < kRounds; ++i) {
        MKPosition pts[6];
        // From 0 to 6 points, so the box of no points at all is part of the test.
        const int count = g.below(7);
        // As in polygons(), the open operation is held by reference while the loop adds the
        // points; the result must go in before the next op() call clears it.
        Operation& op = r.op("CreateBoxFromPoints");
        for (int k = 0; k < count; ++k) {
            pts[k] = g.position();
            op.in(pts[k]);
        }
        op.out(CreateBoxFromPoints(pts, count));
        const MKBox b = g.box();
        const MKUnitVector u = g.unit_vector();
        const MKPosition p = g.position();
        // Half of the matrices are arbitrary and half are reflections, which keep lengths as long
        // as the normal is usable.
        const MKMatrix m = g.below(2) ? g.matrix() : GetReflectionMatrix(g.vector());
        r.op("GetFarthestPointOnBoxAlongDirection")
            .in(b)
            .in(u)
            .out(GetFarthestPointOnBoxAlongDirection(b, u))
            .out(GetFarthestPointOnBoxAlongDirection(nullptr, u));
        r.op("GetProjectedBox")
            .in(b)
            .in(p)
            .in(u)
            .out(GetProjectedBox(b, p, u))
            .out(GetProjectedBox(nullptr, p, u));
        MKBox c = b;
        c *= m;
        // The null matrix is tried in the in-place form here and as a binary operator below, since
        // these are separate overloads.
        MKBox d = b;
        d *= static_cast<const MKMatrix*>(nullptr);
        r.op("box * matrix")
            .in(b)
            .in(m)
            .out(b * m)
            .out(b * &m)
            .out(b * static_cast<const MKMatrix*>(nullptr))
            .out(c)
            .out(d);
        r.op("extent").in(u).in(b).out(u % b).out(b % u);
    }
    r.end_family();
}

void par_boxes(Recorder& r)
{
    r.begin_family("par_box");
    Gen g = family_gen("par_box");
    for (int i = 0; i < kRounds; ++i) {
        const MKParBox a = g.par_box(), b = g.par_box();
        const MKParPosition p = g.par_position();
        const MKParVector v = g.par_vector();
        const MKParDirection d{g.real(), g.real()};
        r.op("low, high, mid").in(a).out(a.low()).out(a.high()).out(a.mid());
        r.op("hull, intersection").in(a).in(b).out(a | b).out(a & b).out(a & &b).out(&a & b);
        MKParBox h = a, k = a, m = a;
        h |= b;
        k &= b;
        m &= &b;
        r.op("|=, &=").in(a).in(b).out(h).out(k).out(m);
        r.op("overlap").in(a).in(b).out(a && b).out(a && &b).out(&a && b).out(
            MKParBox::overlap(&a, nullptr));
        record_containment(r, a, b, p);
        MKParBox c = a;
        c += v;
        c -= v * 0.25;
        r.op("translation").in(a).in(v).out(a + v).out(v + a).out(a - v).out(c);
        r.op("extent").in(d).in(a).out(d % a).out(a % d);
        MKParBox s = a;
        // Puts the v range of b into the u slot of the copy, so that mixing up the two parameters
        // changes the result.
        s.SetURange(b.v_range());
        s.SetVRange(g.interval());
        r.op("set ranges").in(a).in(b).out(s);
        r.op("statics")
            .in(a)
            .in(b)
            .out(MKParBox::intersection(&a, &b))
            .out(MKParBox::intersection(nullptr, nullptr));
        r.op("constructors").in(p).out(MKParBox(p)).out(MKParBox(p, p + v));
    }
    r.end_family();
}

}  // namespace

// Runs the families in a fixed order, which decides the order of the golden file and of the report
// but not the hashes, as each family starts from a fresh generator and a fresh hash. A new family
// must be added here and to the golden file: the recorder counts a failure for a family found in
// one but not in the other.
void run_workload(Recorder& r)
{
    vectors(r);
    directions(r);
    angles(r);
    positions(r);
    intersections(r);
    circles(r);
    polygons(r);
    quadratics(r);
    parameters(r);
    matrices(r);
    rotation_matrices(r);
    transforms(r);
    factories(r);
    rotate_factories(r);
    xy_planes(r);
    dumps(r);
    intervals(r);
    boxes(r);
    box_algorithms(r);
    par_boxes(r);
}

}  // namespace tavrel_determinism
