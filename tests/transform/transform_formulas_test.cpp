// Matrix products, transform composition, inverse and application (one element per call
// and the batch forms), and the factories, each held bit for bit to its formula as
// matrix.h and transform.h state it, written out once below, on seeded random data full
// of NaN, infinities, signed zeros, subnormals and extremes, with every flag combination
// and absent transforms. A NaN result only has to be a NaN.

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tavrel/constants.h>
#include <tavrel/matrix.h>
#include <tavrel/transform.h>
#include <tavrel/vector.h>

#include "support/expect_bits.h"

namespace {

using tavrel_test::bits_match;
using tavrel_test::special_doubles;
using tavrel_test::xyz_bits_match;

constexpr int kCases = 3000;

// ---- The reference formulas. Matrices and transforms serve as storage only.

using R = tavrel_test::triple;
using tavrel_test::of;

double e(const MKMatrix& m, int i, int j) { return m.element(i, j); }

// v x m: r_j = (v_x * m(0, j) + v_y * m(1, j)) + v_z * m(2, j).
R row_times(R v, const MKMatrix& m)
{
    double r[3];
    for (int j = 0; j < 3; ++j) r[j] = v.x_ * e(m, 0, j) + v.y_ * e(m, 1, j) + v.z_ * e(m, 2, j);
    return {r[0], r[1], r[2]};
}

// m x v: r_i = (m(i, 0) * v_x + m(i, 1) * v_y) + m(i, 2) * v_z.
R times_column(const MKMatrix& m, R v)
{
    double r[3];
    for (int i = 0; i < 3; ++i) r[i] = e(m, i, 0) * v.x_ + e(m, i, 1) * v.y_ + e(m, i, 2) * v.z_;
    return {r[0], r[1], r[2]};
}

MKMatrix product(const MKMatrix& a, const MKMatrix& b)
{
    MKMatrix r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.set_element(i, j,
                          e(a, i, 0) * e(b, 0, j) + e(a, i, 1) * e(b, 1, j) +
                              e(a, i, 2) * e(b, 2, j));
    return r;
}

MKMatrix transposed(const MKMatrix& m)
{
    MKMatrix r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.set_element(i, j, e(m, j, i));
    return r;
}

MKMatrix diagonal(double a, double b, double c)
{
    MKMatrix r;
    r.set_element(0, 0, a);
    r.set_element(1, 1, b);
    r.set_element(2, 2, c);
    return r;
}

MKMatrix identity() { return diagonal(1.0, 1.0, 1.0); }

R normalised(R v)
{
    const double len = std::sqrt(v.x_ * v.x_ + v.y_ * v.y_ + v.z_ * v.z_);
    if (MK_RESNOR > len)
        return {0.0, 0.0, 0.0};
    return {v.x_ / len, v.y_ / len, v.z_ / len};
}

// I - 2 n n^T, row by row: k = n_i * -2.0, k * n_j, then 1.0 added on the diagonal.
MKMatrix reflection(R normal)
{
    const R n = normalised(normal);
    const double c[3] = {n.x_, n.y_, n.z_};
    MKMatrix r;
    for (int i = 0; i < 3; ++i) {
        const double k = c[i] * -2.0;
        for (int j = 0; j < 3; ++j) r.set_element(i, j, k * c[j]);
        r.set_element(i, i, e(r, i, i) + 1.0);
    }
    return r;
}

MKVector vec(R v) { return MKVector(v.x_, v.y_, v.z_); }
MKPosition pos(R v) { return MKPosition(v.x_, v.y_, v.z_); }

int truth(int f) { return f != 0 ? 1 : 0; }

// a * b: affine part a.A x b.A, translation (a.t x b.A) * b.s + b.t, scale b.s * a.s;
// rotate and shear set when either operand's is, reflect when exactly one operand's is.
MKTransf compose(const MKTransf& a, const MKTransf& b)
{
    const R at = row_times(of(a.get_translation_part()), b.get_affine_part());
    const double bs = b.get_scaling_part();
    const R bt = of(b.get_translation_part());
    return MKTransf(product(a.get_affine_part(), b.get_affine_part()),
                    MKVector(at.x_ * bs + bt.x_, at.y_ * bs + bt.y_, at.z_ * bs + bt.z_),
                    bs * a.get_scaling_part(),
                    truth(a.get_rotate_flag()) | truth(b.get_rotate_flag()),
                    truth(a.get_reflect_flag()) ^ truth(b.get_reflect_flag()),
                    truth(a.get_shear_flag()) | truth(b.get_shear_flag()));
}

MKTransf identity_transform() { return MKTransf(identity(), MKVector(), 1.0, 0, 0, 0); }

// The identity when sheared; otherwise the translation by -t composed with
// (transpose(A), null, 1 / s, rotate, reflect, 0). Composed, not written out: where A holds
// an infinity, the product with the identity matrix turns its row into NaN (0 * inf), and
// a translation of -0 comes out as +0 (-0 + 0).
MKTransf inverse(const MKTransf& t)
{
    if (t.get_shear_flag())
        return identity_transform();
    const R d = of(t.get_translation_part());
    return compose(MKTransf(identity(), MKVector(-d.x_, -d.y_, -d.z_), 1.0, 0, 0, 0),
                   MKTransf(transposed(t.get_affine_part()), MKVector(), 1.0 / t.get_scaling_part(),
                            t.get_rotate_flag(), t.get_reflect_flag(), 0));
}

// (p x A) * s + t; (v x A) * s; u x A.
R apply_point(R p, const MKTransf& t)
{
    const R r = row_times(p, t.get_affine_part());
    const double s = t.get_scaling_part();
    const R d = of(t.get_translation_part());
    return {r.x_ * s + d.x_, r.y_ * s + d.y_, r.z_ * s + d.z_};
}
R apply_vector(R v, const MKTransf& t)
{
    const R r = row_times(v, t.get_affine_part());
    const double s = t.get_scaling_part();
    return {r.x_ * s, r.y_ * s, r.z_ * s};
}
R apply_unit(R u, const MKTransf& t) { return row_times(u, t.get_affine_part()); }

// ---- Comparisons.

testing::AssertionResult matrix_bits_match(const MKMatrix& actual, const MKMatrix& expected)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const char* names[3][3] = {{"(0, 0)", "(0, 1)", "(0, 2)"},
                                       {"(1, 0)", "(1, 1)", "(1, 2)"},
                                       {"(2, 0)", "(2, 1)", "(2, 2)"}};
            const testing::AssertionResult r = bits_match(names[i][j], e(actual, i, j),
                                                          e(expected, i, j));
            if (!r)
                return r;
        }
    return testing::AssertionSuccess();
}

testing::AssertionResult transf_bits_match(const MKTransf& actual, const MKTransf& expected)
{
    testing::AssertionResult r = matrix_bits_match(actual.get_affine_part(),
                                                   expected.get_affine_part());
    if (!r)
        return r << " in the affine part";
    r = xyz_bits_match(actual.get_translation_part(), expected.get_translation_part());
    if (!r)
        return r << " in the translation";
    r = bits_match("scale", actual.get_scaling_part(), expected.get_scaling_part());
    if (!r)
        return r;
    if (actual.get_rotate_flag() != expected.get_rotate_flag() ||
        actual.get_reflect_flag() != expected.get_reflect_flag() ||
        actual.get_shear_flag() != expected.get_shear_flag())
        return testing::AssertionFailure()
               << "flags " << actual.get_rotate_flag() << actual.get_reflect_flag()
               << actual.get_shear_flag() << ", expected " << expected.get_rotate_flag()
               << expected.get_reflect_flag() << expected.get_shear_flag();
    return testing::AssertionSuccess();
}

// ---- Random operands.

R random_r(special_doubles& d) { return {d.next(), d.next(), d.next()}; }

MKMatrix random_matrix(special_doubles& d)
{
    MKMatrix m;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m.set_element(i, j, d.next());
    return m;
}

// Flags as callers may store them: any int, not only 0 and 1.
int random_flag(special_doubles& d)
{
    const int flags[] = {0, 1, 2, -1};
    return flags[d.below(4)];
}

// A transform of any kind: arbitrary numbers and flags (most often), a rigid motion, a
// per-axis scaling (sheared) or a mirror in a plane through a point.
MKTransf random_transf(special_doubles& d)
{
    switch (d.below(6)) {
    case 0:
        return GetRotateTransf(d.uniform(-4.0, 4.0), vec(random_r(d))) *
               GetTranslateTransf(vec(random_r(d)));
    case 1:
        return GetScaleTransf(d.next(), d.next(), d.next());
    case 2: {
        const R n = random_r(d);
        return GetReflectTransf(pos(random_r(d)), MKUnitVector(n.x_, n.y_, n.z_));
    }
    default:
        return MKTransf(random_matrix(d), vec(random_r(d)), d.next(), random_flag(d),
                        random_flag(d), random_flag(d));
    }
}

// A unit vector of either kind: normalised, or holding whatever a caller wrote into it.
MKUnitVector random_unit(special_doubles& d)
{
    const R v = random_r(d);
    if (d.below(4) == 0) {
        MKUnitVector u;
        u.x() = v.x_;
        u.y() = v.y_;
        u.z() = v.z_;
        return u;
    }
    return MKUnitVector(v.x_, v.y_, v.z_);
}

// ---- Matrices.

TEST(MatrixFormulas, Products)
{
    special_doubles d(201);
    for (int n = 0; n < kCases; ++n) {
        SCOPED_TRACE("case " + std::to_string(n));
        const MKMatrix a = random_matrix(d), b = random_matrix(d);
        const R v = random_r(d);
        const MKUnitVector u = random_unit(d);
        ASSERT_TRUE(matrix_bits_match(a * b, product(a, b)));
        MKMatrix m = a;
        m *= b;
        ASSERT_TRUE(matrix_bits_match(m, product(a, b)));
        m = a;
        m *= m;
        ASSERT_TRUE(matrix_bits_match(m, product(a, a))) << "m *= m, case " << n;
        ASSERT_TRUE(matrix_bits_match(a.transpose(), transposed(a)));

        ASSERT_TRUE(xyz_bits_match(vec(v) * a, row_times(v, a)));
        ASSERT_TRUE(xyz_bits_match(pos(v) * a, row_times(v, a)));
        ASSERT_TRUE(xyz_bits_match(a * vec(v), times_column(a, v)));
        ASSERT_TRUE(xyz_bits_match(a * pos(v), times_column(a, v)));
        MKVector w = vec(v);
        w *= a;
        ASSERT_TRUE(xyz_bits_match(w, row_times(v, a)));
        MKPosition p = pos(v);
        p *= a;
        ASSERT_TRUE(xyz_bits_match(p, row_times(v, a)));
        MKUnitVector uu = u;
        uu *= a;
        ASSERT_TRUE(xyz_bits_match(uu, row_times(of(u), a)));
    }
}

TEST(MatrixFormulas, Factories)
{
    special_doubles d(202);
    for (int n = 0; n < kCases; ++n) {
        SCOPED_TRACE("case " + std::to_string(n));
        const double s = d.next();
        const R v = random_r(d);
        ASSERT_TRUE(matrix_bits_match(GetScalingMatrix(s), diagonal(s, s, s)));
        ASSERT_TRUE(
            matrix_bits_match(GetScalingMatrix(v.x_, v.y_, v.z_), diagonal(v.x_, v.y_, v.z_)));
        ASSERT_TRUE(matrix_bits_match(GetReflectionMatrix(vec(v)), reflection(v)));

        // A turn by a signed zero is exact whatever sine and cosine the library uses:
        // ((1 - 1) * n_i) * n_j, then 1 added on the diagonal, then a skew part of n * (+-0).
        const double zero = d.below(2) ? 0.0 : -0.0;
        const R axis = normalised(v);
        const double c[3] = {axis.x_, axis.y_, axis.z_};
        MKMatrix turn;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) turn.set_element(i, j, ((1.0 - 1.0) * c[i]) * c[j]);
        for (int i = 0; i < 3; ++i) turn.set_element(i, i, e(turn, i, i) + 1.0);
        const R w = {c[0] * zero, c[1] * zero, c[2] * zero};
        turn.set_element(1, 2, e(turn, 1, 2) + w.x_);
        turn.set_element(2, 1, e(turn, 2, 1) - w.x_);
        turn.set_element(2, 0, e(turn, 2, 0) + w.y_);
        turn.set_element(0, 2, e(turn, 0, 2) - w.y_);
        turn.set_element(0, 1, e(turn, 0, 1) + w.z_);
        turn.set_element(1, 0, e(turn, 1, 0) - w.z_);
        ASSERT_TRUE(matrix_bits_match(GetRotationMatrix(zero, vec(v)), turn));
    }
}

// ---- Transforms.

TEST(TransformFormulas, Application)
{
    special_doubles d(203);
    for (int n = 0; n < kCases; ++n) {
        SCOPED_TRACE("case " + std::to_string(n));
        const MKTransf t = random_transf(d);
        const R v = random_r(d);
        const MKUnitVector u = random_unit(d);
        const R ep = apply_point(v, t), ev = apply_vector(v, t), eu = apply_unit(of(u), t);

        ASSERT_TRUE(xyz_bits_match(pos(v) * t, ep));
        ASSERT_TRUE(xyz_bits_match(pos(v) * &t, ep));
        MKPosition p = pos(v);
        p *= t;
        ASSERT_TRUE(xyz_bits_match(p, ep));

        ASSERT_TRUE(xyz_bits_match(vec(v) * t, ev));
        ASSERT_TRUE(xyz_bits_match(vec(v) * &t, ev));
        MKVector w = vec(v);
        w *= t;
        ASSERT_TRUE(xyz_bits_match(w, ev));

        ASSERT_TRUE(xyz_bits_match(u * t, eu));
        ASSERT_TRUE(xyz_bits_match(u * &t, eu));
        MKUnitVector uu = u;
        uu *= t;
        ASSERT_TRUE(xyz_bits_match(uu, eu));

        // An absent transform leaves every operand as it was, to the bit.
        const MKTransf* none = nullptr;
        ASSERT_TRUE(xyz_bits_match(pos(v) * none, v));
        ASSERT_TRUE(xyz_bits_match(vec(v) * none, v));
        ASSERT_TRUE(xyz_bits_match(u * none, of(u)));
    }
}

// The batch forms against the formula element by element, for counts around the pairs the
// batch may work in (0 to 9, and an odd 33), out of place and in place, with an absent
// transform among them. The element after the last must stay untouched.
template <class V>
void check_batch(void (*batch)(const V*, int, const MKTransf*, V*),
                 R (*formula)(R, const MKTransf&), V (*make)(special_doubles&), std::uint64_t seed)
{
    special_doubles d(seed);
    const std::size_t counts[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 33};
    for (int n = 0; n < kCases / 10; ++n) {
        SCOPED_TRACE("case " + std::to_string(n));
        for (std::size_t count : counts) {
            const MKTransf t = random_transf(d);
            const MKTransf* pt = d.below(8) == 0 ? nullptr : &t;
            std::vector<V> in;
            for (std::size_t i = 0; i <= count; ++i) in.push_back(make(d));
            const V sentinel = make(d);
            std::vector<V> out(count + 1, sentinel);

            const bool in_place = d.below(2) == 0;
            if (in_place) {
                out = in;
                batch(out.data(), static_cast<int>(count), pt, out.data());
            } else {
                batch(in.data(), static_cast<int>(count), pt, out.data());
            }
            for (std::size_t i = 0; i < count; ++i) {
                const R expected = pt ? formula(of(in[i]), t) : of(in[i]);
                ASSERT_TRUE(xyz_bits_match(out[i], expected))
                    << "element " << i << " of " << count << (in_place ? ", in place" : "")
                    << ", case " << n;
            }
            ASSERT_TRUE(xyz_bits_match(out[count], in_place ? in[count] : sentinel))
                << "the element after " << count << ", case " << n;
        }
    }
}

MKPosition random_position(special_doubles& d) { return pos(random_r(d)); }
MKVector random_vector(special_doubles& d) { return vec(random_r(d)); }

TEST(TransformFormulas, BatchForms)
{
    check_batch<MKPosition>(MKTransformPositions, apply_point, random_position, 204);
    check_batch<MKVector>(MKTransformVectors, apply_vector, random_vector, 205);
    check_batch<MKUnitVector>(MKTransformUnitVectors, apply_unit, random_unit, 206);

    // A negative count, like 0, reads and writes nothing.
    const MKTransf t = GetTranslateTransf(MKVector(1, 2, 3));
    MKPosition p(4, 5, 6);
    MKTransformPositions(&p, -1, &t, &p);
    EXPECT_TRUE(xyz_bits_match(p, MKPosition(4, 5, 6)));
}

TEST(TransformFormulas, CompositionInverseAndEquality)
{
    special_doubles d(207);
    const MKTransf* none = nullptr;
    for (int n = 0; n < kCases; ++n) {
        SCOPED_TRACE("case " + std::to_string(n));
        const MKTransf a = random_transf(d);
        const MKTransf b = d.below(8) == 0 ? a : random_transf(d);
        const MKTransf ab = compose(a, b);

        ASSERT_TRUE(transf_bits_match(a * b, ab));
        ASSERT_TRUE(transf_bits_match(a * &b, ab));
        ASSERT_TRUE(transf_bits_match(&a * b, ab));
        ASSERT_TRUE(transf_bits_match(MKTransf::compose(&a, &b), ab));
        // An absent operand leaves a copy of the other, flags as stored.
        ASSERT_TRUE(transf_bits_match(a * none, a));
        ASSERT_TRUE(transf_bits_match(none * b, b));
        ASSERT_TRUE(transf_bits_match(MKTransf::compose(&a, none), a));
        ASSERT_TRUE(transf_bits_match(MKTransf::compose(none, &b), b));
        ASSERT_TRUE(transf_bits_match(MKTransf::compose(none, none), identity_transform()));

        MKTransf c = a;
        c *= b;
        ASSERT_TRUE(transf_bits_match(c, ab));
        c = a;
        c *= &b;
        ASSERT_TRUE(transf_bits_match(c, ab));
        c = a;
        c *= none;
        ASSERT_TRUE(transf_bits_match(c, a));
        c = a;
        c *= c;
        ASSERT_TRUE(transf_bits_match(c, compose(a, a))) << "t *= t, case " << n;

        ASSERT_TRUE(transf_bits_match(a.inverse(), inverse(a)));
        ASSERT_TRUE(transf_bits_match(MKTransf::inverse(&a), inverse(a)));
        ASSERT_TRUE(transf_bits_match(MKTransf::inverse(none), identity_transform()));
        ASSERT_TRUE(transf_bits_match(MKTransf(&a), a));
        ASSERT_TRUE(transf_bits_match(MKTransf(none), identity_transform()));

        // Equality compares the thirteen numbers exactly, and no flag.
        bool equal = a.get_scaling_part() == b.get_scaling_part();
        for (int i = 0; i < 3; ++i) {
            equal = equal && a.get_translation_part()[i] == b.get_translation_part()[i];
            for (int j = 0; j < 3; ++j)
                equal = equal && e(a.get_affine_part(), i, j) == e(b.get_affine_part(), i, j);
        }
        ASSERT_EQ(a == b, equal ? 1 : 0);
        ASSERT_EQ(a != b, equal ? 0 : 1);
    }
    ASSERT_TRUE(transf_bits_match(MKTransf(), identity_transform()));
    ASSERT_TRUE(matrix_bits_match(MKTransf::affine(none), identity()));
}

TEST(TransformFormulas, Factories)
{
    special_doubles d(208);
    for (int n = 0; n < kCases; ++n) {
        SCOPED_TRACE("case " + std::to_string(n));
        const double s = d.next();
        const R v = random_r(d), p = random_r(d);
        const MKUnitVector u = random_unit(d), w = random_unit(d);
        const MKTransf to_p(identity(), vec(p), 1.0, 0, 0, 0);

        ASSERT_TRUE(
            transf_bits_match(GetScaleTransf(s), MKTransf(identity(), MKVector(), s, 0, 0, 0)));
        const double len = std::sqrt(v.x_ * v.x_ + v.y_ * v.y_ + v.z_ * v.z_);
        ASSERT_TRUE(transf_bits_match(GetScaleTransf(v.x_, v.y_, v.z_),
                                      MKTransf(diagonal(v.x_ / len, v.y_ / len, v.z_ / len),
                                               MKVector(), len, 0, 0, 1)));
        ASSERT_TRUE(transf_bits_match(GetTranslateTransf(vec(v)),
                                      MKTransf(identity(), vec(v), 1.0, 0, 0, 0)));
        const MKMatrix m = random_matrix(d);
        ASSERT_TRUE(transf_bits_match(GetRestoreTransf(m, vec(v), s, 1, 2, -1),
                                      MKTransf(m, vec(v), s, 1, 2, -1)));

        // The turn itself comes from GetRotationMatrix, taken as given here.
        const double angle = d.below(8) == 0 ? d.pick() : d.uniform(-4.0, 4.0);
        const MKTransf turn(GetRotationMatrix(angle, vec(v)), MKVector(), 1.0, angle == 0.0 ? 0 : 1,
                            0, 0);
        ASSERT_TRUE(transf_bits_match(GetRotateTransf(angle, vec(v)), turn));
        const MKTransf turn_u(GetRotationMatrix(angle, u), MKVector(), 1.0, angle == 0.0 ? 0 : 1, 0,
                              0);
        ASSERT_TRUE(transf_bits_match(GetRotateTransf(angle, pos(p), u),
                                      compose(compose(inverse(to_p), turn_u), to_p)));

        const int zeros = (v.x_ == 0.0) + (v.y_ == 0.0) + (v.z_ == 0.0);
        const MKTransf mirror(reflection(v), MKVector(), 1.0, zeros >= 2 ? 0 : 1, 1, 0);
        ASSERT_TRUE(transf_bits_match(GetReflectTransf(vec(v)), mirror));
        const int u_zeros = (u.x() == 0.0) + (u.y() == 0.0) + (u.z() == 0.0);
        const MKTransf mirror_u(reflection(of(u)), MKVector(), 1.0, u_zeros >= 2 ? 0 : 1, 1, 0);
        ASSERT_TRUE(transf_bits_match(GetReflectTransf(pos(p), u),
                                      compose(compose(to_p, mirror_u), inverse(to_p))));

        // The frame: d = u % w clamped, y = normalise(w - d * u), z = u x y.
        const double dot = u.x() * w.x() + u.y() * w.y() + u.z() * w.z();
        const double c = dot > 1.0 ? 1.0 : dot < -1.0 ? -1.0 : dot;
        const R y = normalised({w.x() - c * u.x(), w.y() - c * u.y(), w.z() - c * u.z()});
        const R z = {u.y() * y.z_ - u.z() * y.y_, u.z() * y.x_ - u.x() * y.z_,
                     u.x() * y.y_ - u.y() * y.x_};
        ASSERT_TRUE(transf_bits_match(GetCoordinateTransf(pos(p), u, w),
                                      MKTransf(MKMatrix(u, vec(y), vec(z)), vec(p), 1.0, 1, 0, 0)));
    }
}

// The turns of get_transform_to_xy_plane come from the arc tangent of the C runtime or of
// the library, which this test does not fix; the composition around them is held to the
// formula within the rounding of the angles, on finite input.
TEST(TransformFormulas, TransformToXyPlane)
{
    const double kAngleRounding = 1e-14;  // entries of order 1 built from sin, cos and atan2
    special_doubles d(209);
    for (int n = 0; n < kCases; ++n) {
        SCOPED_TRACE("case " + std::to_string(n));
        const MKUnitVector u(d.uniform(-2, 2), d.uniform(-2, 2),
                             d.below(4) ? d.uniform(-2, 2) : 0.0);
        const R p = {d.uniform(-9, 9), d.uniform(-9, 9), d.uniform(-9, 9)};
        MKTransf t = identity_transform();
        const double r = std::sqrt(u.z() * u.z() + u.y() * u.y());
        const double a1 = std::atan2(u.x(), r);
        t = compose(t, MKTransf(GetRotationMatrix(a1, MKYAxis), MKVector(), 1.0, a1 == 0.0 ? 0 : 1,
                                0, 0));
        if (r > MK_RESABS) {
            const double a2 = -std::atan2(u.y() / r, u.z() / r);
            t = compose(t, MKTransf(GetRotationMatrix(a2, MKXAxis), MKVector(), 1.0,
                                    a2 == 0.0 ? 0 : 1, 0, 0));
        }
        t = compose(t, MKTransf(identity(), MKVector(-p.x_, -p.y_, -p.z_), 1.0, 0, 0, 0));
        const MKTransf actual = get_transform_to_xy_plane(u, pos(p));
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                ASSERT_NEAR(e(actual.get_affine_part(), i, j), e(t.get_affine_part(), j, i),
                            kAngleRounding);
        ASSERT_TRUE(xyz_bits_match(actual.get_translation_part(), t.get_translation_part()));
        ASSERT_EQ(actual.get_scaling_part(), 1.0);
        ASSERT_EQ(actual.get_rotate_flag(), t.get_rotate_flag());
        ASSERT_EQ(actual.get_reflect_flag(), 0);
        ASSERT_EQ(actual.get_shear_flag(), 0);
    }
}

}  // namespace
