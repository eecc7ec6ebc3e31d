// The operations on vectors, points and directions that combine several formulas
// (normalising, direction and point predicates, projections, products), each held bit for
// bit to its formula as vector.h and parameter.h state it, written out once below, on
// seeded random data full of NaN, infinities, signed zeros, subnormals and extremes. A
// NaN result only has to be a NaN.

#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <tavrel/constants.h>
#include <tavrel/parameter.h>
#include <tavrel/vector.h>

#include "support/expect_bits.h"
#include "support/scoped_global.h"

namespace {

using tavrel_test::bits_match;
using tavrel_test::special_doubles;
using tavrel_test::xyz_bits_match;

constexpr int kCases = 4000;
// Angles lie in [0, pi]; a few units in the last place of pi (4.4e-16 each).
constexpr double kArcTangentRounding = 2e-15;

// The reference formulas, on plain triples.
using R = tavrel_test::triple;
using tavrel_test::of;

double dot(R a, R b) { return a.x_ * b.x_ + a.y_ * b.y_ + a.z_ * b.z_; }
R cross(R a, R b)
{
    return {a.y_ * b.z_ - a.z_ * b.y_, a.z_ * b.x_ - a.x_ * b.z_, a.x_ * b.y_ - a.y_ * b.x_};
}
R minus(R a, R b) { return {a.x_ - b.x_, a.y_ - b.y_, a.z_ - b.z_}; }
double length(R v) { return std::sqrt(v.x_ * v.x_ + v.y_ * v.y_ + v.z_ * v.z_); }

// The normalising rule with bound MK_RESNOR (normalise), and normalize()'s with MK_RESABS.
R normalised(R v)
{
    const double len = length(v);
    if (MK_RESNOR > len)
        return {0.0, 0.0, 0.0};
    return {v.x_ / len, v.y_ / len, v.z_ / len};
}
R normalized(R v)
{
    const double len = length(v);
    if (!(len > MK_RESABS))
        return {0.0, 0.0, 0.0};
    return {v.x_ / len, v.y_ / len, v.z_ / len};
}

bool band(double a, double b, double t) { return b - t < a && a < b + t; }
int vectors_equal(R a, R b)
{
    return band(a.x_, b.x_, MK_RESABS) && band(a.y_, b.y_, MK_RESABS) &&
           band(a.z_, b.z_, MK_RESABS);
}
bool is_null(R v) { return vectors_equal(v, {0.0, 0.0, 0.0}); }

double clamped_dot(R a, R b)
{
    const double d = dot(a, b);
    return d > 1.0 ? 1.0 : d < -1.0 ? -1.0 : d;
}

int perpendicular_ref(R a, R b, double tol)
{
    if (is_null(a) || is_null(b))
        return 0;
    return std::fabs(dot(a, b)) < tol;
}

int parallel_ref(R a, R b, double tol)
{
    const R ua = normalised(a), ub = normalised(b);
    if (is_null(ua) || is_null(ub))
        return 0;
    if (!(length(cross(ua, ub)) < tol))
        return 0;
    return band(clamped_dot(ua, ub), 1.0, MK_RESABS) ? 1 : -1;
}

// GetComponentsAlongInclinedAxes: the result, and alpha and beta when it is 1.
int components_ref(R v, R a, R b, double& alpha, double& beta)
{
    const double c = clamped_dot(a, b);
    if (c >= 1.0 - MK_RESABS)
        return 0;
    const double p = dot(v, cross(a, b));
    if (p > MK_RESABS || p < -MK_RESABS)
        return 0;
    const double det = 1.0 - c * c;
    if (band(det, 0.0, MK_RESABS))
        return 0;
    alpha = (dot(v, a) - c * dot(v, b)) / det;
    beta = (dot(v, b) - c * dot(v, a)) / det;
    return 1;
}

int points_equal(R p, R q)
{
    return std::fabs(p.x_ - q.x_) < MK_RESABS && std::fabs(p.y_ - q.y_) < MK_RESABS &&
           std::fabs(p.z_ - q.z_) < MK_RESABS;
}

int poseq_ref(R p, R q, double t)
{
    const R d = {std::fabs(p.x_ - q.x_), std::fabs(p.y_ - q.y_), std::fabs(p.z_ - q.z_)};
    if (d.x_ > t || d.y_ > t || d.z_ > t)
        return 0;
    return t * t > dot(d, d);
}

R project_ref(R p, R on_line, R direction)
{
    const R n = normalised(direction);
    const double s = dot(n, minus(p, on_line));
    return {on_line.x_ + s * n.x_, on_line.y_ + s * n.y_, on_line.z_ + s * n.z_};
}

R project_on_plane_ref(R p, R on_plane, R normal)
{
    const R n = normalised(normal);
    const double h = dot(n, p) - dot(n, on_plane);
    return {p.x_ - n.x_ * h, p.y_ - n.y_ * h, p.z_ - n.z_ * h};
}

// A unit vector holding these components as they are (a caller may write any).
MKUnitVector raw_unit(R v)
{
    MKUnitVector u;
    u.x() = v.x_;
    u.y() = v.y_;
    u.z() = v.z_;
    return u;
}

// The operands of one case. b lies on or near a line or a plane of a in some cases, q near
// p or exactly MK_RESABS away, w near u, and the tolerance s is 0 now and then, so that
// every tolerance test goes either way, on its bound too.
struct Operands {
    R a, b, p, q;
    MKUnitVector u, w;
    double s;
};

R random_r(special_doubles& d) { return {d.next(), d.next(), d.next()}; }

Operands draw(special_doubles& d)
{
    Operands o;
    o.a = random_r(d);
    const double small = 1e-3 * d.uniform(-1.5, 1.5);
    switch (d.below(6)) {
    case 0: {  // nearly parallel, either sense
        const double k = d.uniform(-3.0, 3.0);
        o.b = {k * o.a.x_ + small, k * o.a.y_ - small, k * o.a.z_};
        break;
    }
    case 1: {  // nearly perpendicular
        const R c = cross(o.a, random_r(d));
        o.b = {c.x_ + small, c.y_, c.z_};
        break;
    }
    case 2:  // exactly parallel: scaled by a power of two
        o.b = {-2.0 * o.a.x_, -2.0 * o.a.y_, -2.0 * o.a.z_};
        break;
    case 3:  // exactly perpendicular: the dot product is an exact 0
        o.b = {-o.a.y_, o.a.x_, 0.0};
        break;
    default:
        o.b = random_r(d);
    }
    o.p = random_r(d);
    switch (d.below(6)) {
    case 0:
    case 1:
        o.q = {o.p.x_ + small, o.p.y_ - small, o.p.z_ + 0.5 * small};
        break;
    case 2:  // on the bound of point equality, or just inside it
        o.p = {0.0, -0.0, 0.0};
        o.q = {d.below(2) ? MK_RESABS : -MK_RESABS, d.below(2) ? 0.0 : 0.999 * MK_RESABS, 0.0};
        break;
    default:
        o.q = random_r(d);
    }
    const R u = random_r(d);
    o.u = d.below(6) == 0 ? raw_unit(u) : MKUnitVector(u.x_, u.y_, u.z_);
    const R w = d.below(2) ? R{o.u.x() + small, o.u.y() - small, -o.u.z()} : random_r(d);
    o.w = d.below(6) == 0 ? raw_unit(w) : MKUnitVector(w.x_, w.y_, w.z_);
    const unsigned tolerance = d.below(8);
    o.s = tolerance == 0 ? 0.0 : tolerance == 1 ? d.next() : d.uniform(0.0, 0.01);
    return o;
}

MKVector vec(R v) { return MKVector(v.x_, v.y_, v.z_); }
MKPosition pos(R v) { return MKPosition(v.x_, v.y_, v.z_); }

TEST(VectorFormulas, NormalisingRules)
{
    special_doubles d(101);
    for (int n = 0; n < kCases; ++n) {
        SCOPED_TRACE("case " + std::to_string(n));
        const R v = random_r(d);
        double xyz[3] = {v.x_, v.y_, v.z_};
        ASSERT_TRUE(xyz_bits_match(MKUnitVector(v.x_, v.y_, v.z_), normalised(v)));
        ASSERT_TRUE(xyz_bits_match(MKUnitVector(xyz), normalised(v)));
        ASSERT_TRUE(xyz_bits_match(normalise(vec(v)), normalised(v)));
        ASSERT_TRUE(xyz_bits_match(vec(v).normalize(), normalized(v)));
    }
    // The bound is read at the call.
    ScopedGlobal<double> coarse(MK_RESNOR, 0.5);
    const R v = {0.3, 0.0, 0.3};
    EXPECT_TRUE(xyz_bits_match(normalise(vec(v)), normalised(v)));
    EXPECT_EQ(normalise(vec(v)).x(), 0.0);
}

TEST(VectorFormulas, ProductsAndLengths)
{
    special_doubles d(102);
    for (int n = 0; n < kCases; ++n) {
        SCOPED_TRACE("case " + std::to_string(n));
        const Operands o = draw(d);
        const MKVector a = vec(o.a), b = vec(o.b);
        const MKPosition p = pos(o.p), q = pos(o.q);
        ASSERT_TRUE(xyz_bits_match(a * b, cross(o.a, o.b)));
        ASSERT_TRUE(xyz_bits_match(p * o.u, cross(o.p, of(o.u))));
        ASSERT_TRUE(xyz_bits_match(o.u * p, cross(of(o.u), o.p)));
        ASSERT_TRUE(bits_match("a % b", a % b, dot(o.a, o.b)));
        ASSERT_TRUE(bits_match("p % a", p % a, dot(o.p, o.a)));
        ASSERT_TRUE(bits_match("a % p", a % p, dot(o.a, o.p)));
        ASSERT_TRUE(bits_match("p % u", p % o.u, dot(o.p, of(o.u))));
        ASSERT_TRUE(bits_match("u % p", o.u % p, dot(of(o.u), o.p)));
        ASSERT_TRUE(bits_match("u % w", o.u % o.w, clamped_dot(of(o.u), of(o.w))));
        ASSERT_TRUE(bits_match("a.len()", a.len(), length(o.a)));
        ASSERT_TRUE(bits_match("p.len()", p.len(), length(o.p)));
        ASSERT_TRUE(bits_match("distance", p.distance(q), length(minus(o.p, o.q))));
    }
}

// Run at the loaded tolerances and at a coarse MK_RESABS, under which ordinary random
// values fall on either side of the bands.
class VectorPredicateFormulas : public testing::TestWithParam<double> {};

TEST_P(VectorPredicateFormulas, DirectionTests)
{
    ScopedGlobal<double> resabs(MK_RESABS, GetParam());
    special_doubles d(103);
    for (int n = 0; n < kCases; ++n) {
        SCOPED_TRACE("case " + std::to_string(n));
        const Operands o = draw(d);
        const MKVector a = vec(o.a), b = vec(o.b);
        ASSERT_EQ(a == b, vectors_equal(o.a, o.b));
        ASSERT_EQ(perpendicular(a, b), perpendicular_ref(o.a, o.b, MK_RESABS));
        ASSERT_EQ(perpendicular(a, b, o.s), perpendicular_ref(o.a, o.b, o.s));
        ASSERT_EQ(parallel(a, b), parallel_ref(o.a, o.b, MK_RESABS));
        ASSERT_EQ(parallel(a, b, o.s), parallel_ref(o.a, o.b, o.s));
        ASSERT_EQ(parallel(o.u, o.w), parallel_ref(of(o.u), of(o.w), MK_RESABS));

        // The split along two axes, into outputs that keep their values on failure. The
        // vector lies in the axes' plane in some of the cases; in others the axes are x and
        // a second axis whose dot product with x is exactly 1 - MK_RESABS or 0, and the
        // vector leaves their plane by exactly MK_RESABS or less.
        MKUnitVector u = o.u, w = o.w;
        R in = o.a;
        switch (d.below(3)) {
        case 0:
            in = {2.0 * u.x() + 3.0 * w.x(), 2.0 * u.y() + 3.0 * w.y(), 2.0 * u.z() + 3.0 * w.z()};
            break;
        case 1:
            u = raw_unit({1.0, 0.0, 0.0});
            w = raw_unit({d.below(2) ? 1.0 - MK_RESABS : 0.0, 1.0, 0.0});
            in = {o.a.x_, o.a.y_, d.below(2) ? MK_RESABS : -0.5 * MK_RESABS};
            break;
        }
        double alpha = 7.0, beta = 8.0, ref_alpha = 7.0, ref_beta = 8.0;
        ASSERT_EQ(vec(in).GetComponentsAlongInclinedAxes(u, w, alpha, beta),
                  components_ref(in, of(u), of(w), ref_alpha, ref_beta));
        ASSERT_TRUE(bits_match("alpha", alpha, ref_alpha));
        ASSERT_TRUE(bits_match("beta", beta, ref_beta));

        // The angle comes from the arc tangent of the C runtime or of the library, which
        // this test does not fix: its value is held to the arc tangent of the reference
        // cross and dot products within rounding; whether it is stored, exactly.
        double angle = 42.0;
        const int stored = a.angle(b, angle);
        ASSERT_EQ(stored, is_null(o.a) || is_null(o.b) ? 0 : 1);
        if (!stored) {
            ASSERT_EQ(angle, 42.0);
        } else {
            double expected = std::atan2(length(cross(o.a, o.b)), dot(o.a, o.b));
            if (std::fabs(expected) < MK_RESNOR)
                expected = 0.0;
            if (std::isnan(expected))
                ASSERT_TRUE(std::isnan(angle));
            else
                ASSERT_NEAR(angle, expected, kArcTangentRounding);
        }
    }
}

TEST_P(VectorPredicateFormulas, PointTestsAndProjections)
{
    ScopedGlobal<double> resabs(MK_RESABS, GetParam());
    special_doubles d(104);
    for (int n = 0; n < kCases; ++n) {
        SCOPED_TRACE("case " + std::to_string(n));
        const Operands o = draw(d);
        const MKPosition p = pos(o.p), q = pos(o.q);
        const int equal = points_equal(o.p, o.q);
        ASSERT_EQ(p == q, equal);
        ASSERT_EQ(p && q, equal);
        ASSERT_EQ(p != q, !equal);
        ASSERT_EQ(POSEQ(p, q, o.s), poseq_ref(o.p, o.q, o.s));
        ASSERT_EQ(p.is_pos_within_tol(q, o.s), poseq_ref(o.p, o.q, o.s));

        const R on_line = project_ref(o.p, o.q, o.a);
        const R on_plane = project_on_plane_ref(o.p, o.q, of(o.u));
        ASSERT_TRUE(xyz_bits_match(p.project(q, vec(o.a)), on_line));
        ASSERT_TRUE(xyz_bits_match(p.project_on_plane(q, o.u), on_plane));
        const bool null_u = is_null(of(o.u));
        ASSERT_EQ(p.is_on_plane(q, o.u), null_u ? 0 : points_equal(on_plane, o.p));
        ASSERT_EQ(p.is_on_line(o.u, q),
                  null_u ? 0 : points_equal(project_ref(o.p, o.q, of(o.u)), o.p));
        // A point moved slightly off its projection, so that both answers occur.
        const R near = {on_plane.x_ + o.s, on_plane.y_, on_plane.z_ - o.s};
        ASSERT_EQ(pos(near).is_on_plane(q, o.u),
                  null_u ? 0 : points_equal(project_on_plane_ref(near, o.q, of(o.u)), near));
    }
}

INSTANTIATE_TEST_SUITE_P(Tolerances, VectorPredicateFormulas, testing::Values(0.001, 0.25));

TEST(VectorFormulas, ParameterDirections)
{
    special_doubles d(105);
    for (int n = 0; n < kCases; ++n) {
        SCOPED_TRACE("case " + std::to_string(n));
        const double u = d.next(), v = d.next();
        const double len = std::sqrt(u * u + v * v);
        const double eu = MK_RESNOR > len ? 0.0 : u / len;
        const double ev = MK_RESNOR > len ? 0.0 : v / len;
        double uv[2] = {u, v};
        const MKParDirection forms[] = {MKParDirection(u, v), MKParDirection(MKParVector(u, v)),
                                        MKParDirection(uv)};
        for (const MKParDirection& dir : forms) {
            ASSERT_TRUE(bits_match("u", dir.u(), eu));
            ASSERT_TRUE(bits_match("v", dir.v(), ev));
        }
    }
}

}  // namespace
