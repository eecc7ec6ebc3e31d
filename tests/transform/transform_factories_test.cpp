// Transform factories: the six fields and flags of each, the composite factories against
// their written-out results, and the turn of a normal onto the z axis.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <tavrel/constants.h>
#include <tavrel/transform.h>

#include "support/scoped_global.h"
#include "transform_checks.h"

namespace {

using namespace transform_checks;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const MKMatrix kIdentity = GetScalingMatrix(1.0);

TEST(TransformFactories, SimpleFactoriesSetAllSixFields)
{
    // The factor is kept in the scaling field alone and the affine part stays the identity, so a
    // uniform scale sets no flag.
    expect_fields(GetScaleTransf(2.5), kIdentity, MKVector(), 2.5, 0, 0, 0);
    EXPECT_EQ(GetScaleTransf(1.0) == MKTransf(), 1);
    expect_fields(GetTranslateTransf(MKVector(1, -2, 3)), kIdentity, MKVector(1, -2, 3), 1.0, 0, 0,
                  0);

    // The rows are neither orthogonal nor of unit length, and the flags are three different values
    // other than 0 and 1. The factory has to store all of it unchanged, and two swapped flag
    // arguments would show.
    const MKMatrix odd(MKVector(1, 2, 3), MKVector(4, 5, 6), MKVector(7, 8, 9));
    expect_fields(GetRestoreTransf(odd, MKVector(0, 1, 0), -2.0, 3, 4, 5), odd, MKVector(0, 1, 0),
                  -2.0, 3, 4, 5);
    // A round trip through the getters. The product has rotate flag 1 because one of its factors
    // turns by a non-zero angle.
    const MKTransf from = GetRotateTransf(0.4, MKVector(1, 2, 2)) *
                          GetTranslateTransf(MKVector(1, 0, 0));
    const MKTransf back = GetRestoreTransf(from.get_affine_part(), from.get_translation_part(),
                                           from.get_scaling_part(), from.get_rotate_flag(),
                                           from.get_reflect_flag(), from.get_shear_flag());
    expect_fields(back, from.get_affine_part(), from.get_translation_part(),
                  from.get_scaling_part(), 1, 0, 0);
}

TEST(TransformFactories, ThreeFactorScaleSplitsDirectionAndLength)
{
    // The length is sqrt(4 + 9 + 36) = 7. It becomes the scale, and the diagonal keeps the factors
    // divided by it. Those entries differ from each other, which is what the shear flag reports.
    const MKTransf t = GetScaleTransf(2.0, 3.0, 6.0);
    expect_fields(t, GetScalingMatrix(2.0 / 7.0, 3.0 / 7.0, 6.0 / 7.0), MKVector(), 7.0, 0, 0, 1);
    const double rounding = 4 * std::numeric_limits<double>::epsilon() * 6.0;  // two roundings
    expect_xyz(MKPosition(1, 1, 1) * t, 2, 3, 6, rounding);
    // A transform with the shear flag set is not inverted: inverse() returns the identity, so
    // multiplying by it does not undo the scaling.
    expect_identity(t.inverse());

    // L sums the squares left to right: (1e16 + 1) + 1 rounds back to 1e16, while
    // (1 + 1) + 1e16 is 1e16 + 2, whose root is one step above 1e8.
    EXPECT_EQ(GetScaleTransf(1e8, 1.0, 1.0).get_scaling_part(), 1e8);
    EXPECT_EQ(GetScaleTransf(1.0, 1.0, 1e8).get_scaling_part(), std::nextafter(1e8, 2e8));

    // All factors zero give length 0, and each diagonal entry becomes 0 / 0, a NaN. The scale is a
    // plain 0 and the shear flag is still set, so the NaN shows only in the affine part.
    const MKTransf none = GetScaleTransf(0.0, 0.0, 0.0);
    EXPECT_EQ(none.get_scaling_part(), 0.0);
    EXPECT_TRUE(std::isnan(none.get_affine_part().element(0, 0)));
    EXPECT_EQ(none.get_shear_flag(), 1);
}

TEST(TransformFactories, RotationAboutTheOrigin)
{
    struct Case {
        const char* what;
        double angle;
        int rotate;
    };
    // The flag is 0 only for an angle that compares equal to zero. That covers -0.0, while NaN
    // compares unequal and 1e-300 counts as a turn although its matrix cannot be told from the
    // identity at order 1.
    const Case cases[] = {
        {"zero", 0.0, 0},        {"negative zero", -0.0, 0}, {"NaN turns", kNaN, 1},
        {"quarter", PI_by_2, 1}, {"tiny", 1e-300, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The axis is given with length 2 and the expected matrix is built from the unit z axis,
        // so the length of the axis must not matter.
        const MKTransf t = GetRotateTransf(c.angle, MKVector(0, 0, 2));
        expect_fields(t, GetRotationMatrix(c.angle, MKZAxis), MKVector(), 1.0, c.rotate, 0, 0);
    }
    expect_identity(GetRotateTransf(0.0, MKVector(1, 2, 3)));
    // This fixes the sense of the turn: a positive angle about z takes x towards y.
    expect_xyz(MKPosition(1, 0, 0) * GetRotateTransf(PI_by_2, MKZAxis), 0, 1, 0, kTrigRounding);
}

TEST(TransformFactories, ReflectionRotateFlagSaysWhetherAxesMix)
{
    struct Case {
        const char* what;
        MKVector normal;
        int rotate;
    };
    // The flag is 0 when at least two components of the normal compare equal to zero, as the
    // mirror then only changes the sign of one coordinate. It is decided on the components as
    // given, before they are normalised, so a normal too short to give a direction can still set
    // it.
    const Case cases[] = {
        {"along z", {0, 0, 1}, 0},
        {"along -x, long", {-3, 0, 0}, 0},
        {"null", {0, 0, 0}, 0},
        {"negative zero is zero", {0, -0.0, 5}, 0},
        {"in the xy plane", {1, 1, 0}, 1},
        {"general", {1, 2, 3}, 1},
        {"too short for a direction, yet mixed", {1e-10, 1e-10, 0}, 1},
        {"NaN beside two zeros", {kNaN, 0, 0}, 0},
        {"NaN counts as non-zero", {kNaN, 0, 1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MKTransf t = GetReflectTransf(c.normal);
        EXPECT_EQ(t.get_rotate_flag(), c.rotate);
        EXPECT_EQ(t.get_reflect_flag(), 1);
        EXPECT_EQ(t.get_shear_flag(), 0);
        EXPECT_EQ(t.get_scaling_part(), 1.0);
        expect_xyz(t.get_translation_part(), 0, 0, 0);
    }
    // A null normal leaves I - 2 n n^T as the identity, although the loop above expects its
    // reflect flag to be 1. The flag alone does not prove that anything is mirrored.
    expect_matrix(GetReflectTransf(MKVector(0, 0, 0)).get_affine_part(), kIdentity);
    expect_xyz(MKPosition(1, 2, 3) * GetReflectTransf(MKZAxis), 1, 2, -3);
    expect_matrix(GetReflectTransf(MKVector(1, 2, 3)).get_affine_part(),
                  GetReflectionMatrix(MKVector(1, 2, 3)));
}

TEST(TransformFactories, RotationAboutAnAxisThroughAPoint)
{
    const MKPosition p(1, 0, 0);
    // The point is moved by -p, turned and moved back: (2, 0, 0) becomes (1, 0, 0), then (-1, 0,
    // 0), then the origin.
    const MKTransf half = GetRotateTransf(PI, p, MKZAxis);
    expect_xyz(MKPosition(2, 0, 0) * half, 0, 0, 0, kTrigRounding);
    expect_xyz(MKPosition(1, 0, 5) * half, 1, 0, 5, kTrigRounding);

    // Written out: the affine part of R, translation ((-p) x R) + p, scale 1, flags r, 0, 0.
    const MKPosition q(1, -2, 3);
    const MKUnitVector axis(1, 1, 1);
    // Angle 0 is included for its flag: R is the identity, the translation cancels to null and
    // rotate must be 0, while the other two angles give 1.
    for (const double angle : {0.0, 0.7, -2.0}) {
        SCOPED_TRACE(testing::Message() << "angle " << angle);
        const MKMatrix r = GetRotationMatrix(angle, axis);
        const MKPosition t = (-q) * r + MKVector(q.x(), q.y(), q.z());
        const MKTransf turn = GetRotateTransf(angle, q, axis);
        // Compared with no tolerance, so the library must reach the translation through the same
        // roundings as the expression above.
        expect_fields(turn, r, MKVector(t.x(), t.y(), t.z()), 1.0, angle != 0.0, 0, 0);
        // Points on the axis stay.
        expect_same_xyz((q + axis * 2.5) * turn, q + axis * 2.5, kTrigRounding * 10);
    }
}

TEST(TransformFactories, ReflectionWithAPointKeepsThePlaneThroughMinusP)
{
    // The order is the reverse of the rotation about a point: add p, mirror, subtract p. With p =
    // (0, 0, 1) the translation is (0, 0, -1) - (0, 0, 1) = (0, 0, -2), so z goes to -z - 2. That
    // leaves z = -1 in place and sends 1 to -3.
    const MKTransf t = GetReflectTransf(MKPosition(0, 0, 1), MKZAxis);
    for (const MKPosition& fixed : {MKPosition(0, 0, -1), MKPosition(3, -4, -1)})
        expect_same_xyz(fixed * t, fixed);
    expect_xyz(MKPosition(0, 0, 1) * t, 0, 0, -3);
    expect_xyz(MKPosition(0, 0, 0) * t, 0, 0, -2);

    // Written out: F's affine part, translation (p x F) - p, scale 1, F's flags.
    const MKPosition p(1, 2, -3);
    // The z axis gives rotate flag 0 and the two oblique normals give 1, so both values are seen
    // to pass through from f.
    for (const MKUnitVector& n : {MKZAxis, MKUnitVector(1, 1, 0), MKUnitVector(1, -2, 2)}) {
        SCOPED_TRACE(testing::Message() << "normal " << n.x() << " " << n.y() << " " << n.z());
        const MKTransf f = GetReflectTransf(n);
        const MKPosition tr = p * f.get_affine_part() - MKVector(p.x(), p.y(), p.z());
        expect_fields(GetReflectTransf(p, n), f.get_affine_part(), MKVector(tr.x(), tr.y(), tr.z()),
                      1.0, f.get_rotate_flag(), 1, 0);
    }
}

TEST(TransformFactories, CoordinateFrameTakesLocalToGlobal)
{
    const MKPosition origin(1, 2, 3);
    // The second axis is the part of the last argument perpendicular to the first, normalised, and
    // the third is their cross product. Here (1, 1, 0) loses its x part and leaves y. The rotate
    // flag is 1 even though the resulting matrix is the identity.
    const MKTransf t = GetCoordinateTransf(origin, MKXAxis, MKUnitVector(1, 1, 0));
    expect_fields(t, kIdentity, MKVector(1, 2, 3), 1.0, 1, 0, 0, kTrigRounding);
    expect_xyz(MKPosition(0, 0, 0) * t, 1, 2, 3);

    // Axes z, then x: local (a, b, c) goes to origin + a z + b x + c y.
    const MKTransf frame = GetCoordinateTransf(origin, MKZAxis, MKUnitVector(1, 0, 1));
    expect_fields(frame, MKMatrix(MKVector(0, 0, 1), MKVector(1, 0, 0), MKVector(0, 1, 0)),
                  MKVector(1, 2, 3), 1.0, 1, 0, 0, kTrigRounding);
    // With a = 10, b = 20 and c = 30 this is (1 + 20, 2 + 30, 3 + 10) = (21, 32, 13).
    expect_xyz(MKPosition(10, 20, 30) * frame, 21, 32, 13, kTrigRounding);
    expect_xyz(MKPosition(21, 32, 13) * frame.inverse(), 10, 20, 30, kTrigRounding);
    // A direction is only turned into the global frame.
    expect_xyz(MKXAxis * frame, 0, 0, 1, kTrigRounding);

    // w along u leaves no second axis, and so no third.
    const MKTransf flat = GetCoordinateTransf(origin, MKYAxis, MKUnitVector(0, -2, 0));
    // With two null rows the matrix is singular: every local point lands on the line through the
    // origin along the first axis, and the b and c coordinates are lost.
    expect_fields(flat, MKMatrix(MKVector(0, 1, 0), MKVector(), MKVector()), MKVector(1, 2, 3), 1.0,
                  1, 0, 0);
}

TEST(TransformToXYPlane, TurnsTheNormalOntoZ)
{
    const MKPosition p(1, -2, 3);
    const double r3 = 1.0 / (3.0 * std::sqrt(2.0));
    struct Case {
        const char* what;
        MKUnitVector n;
        MKMatrix affine;
        int rotate;
    };
    // With r = sqrt(n.y^2 + n.z^2), the turn is a1 = atan2(n.x, r) about y and then a2 =
    // -atan2(n.y / r, n.z / r) about x. The third column of each expected matrix is the unit
    // normal itself, since n times that column must be 1. For (1, 2, 2) it is (1/3, 2/3, 2/3).
    const Case cases[] = {
        {"along z: nothing to turn", {0, 0, 1}, kIdentity, 0},
        // r = 0 is not above MK_RESABS: the turn about x is skipped (it would divide 0 by 0).
        {"along x", {1, 0, 0}, {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}}, 1},
        {"along -z: a half turn about x", {0, 0, -1}, {{1, 0, 0}, {0, -1, 0}, {0, 0, -1}}, 1},
        {"along y", {0, 1, 0}, {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}}, 1},
        {"general position",
         {1, 2, 2},
         {{2 * std::sqrt(2.0) / 3, 0, 1.0 / 3},
          {-r3, 1 / std::sqrt(2.0), 2.0 / 3},
          {-r3, -1 / std::sqrt(2.0), 2.0 / 3}},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MKTransf t = get_transform_to_xy_plane(c.n, p);
        expect_fields(t, c.affine, MKVector(-1, 2, -3), 1.0, c.rotate, 0, 0, kTrigRounding);
        // A unit vector takes only the affine part, so the translation by -p does not disturb this
        // check.
        expect_xyz(c.n * t, 0, 0, 1, kTrigRounding);
        // The translation acts after the turn.
        expect_same_xyz(p * t, p * c.affine - MKVector(p.x(), p.y(), p.z()), kTrigRounding);
    }
    // Along -z the angles are a1 = 0 and a2 = -pi, to the bit.
    expect_matrix(get_transform_to_xy_plane(MKUnitVector(0, 0, -1), p).get_affine_part(),
                  GetRotationMatrix(-std::atan2(0.0, -1.0), MKXAxis).transpose());
    // The translation is exactly -p whatever the normal.
    expect_xyz(get_transform_to_xy_plane(MKUnitVector(0.3, -0.1, 0.7), MKPosition(0.1, 0.2, 0.3))
                   .get_translation_part(),
               -0.1, -0.2, -0.3);
}

TEST(TransformToXYPlane, TurnAboutXNeedsMoreThanResabs)
{
    const MKUnitVector n(0, 1, 1);
    // This must round exactly as the library's own r does, because the cases below place the bound
    // on that value and one step under it.
    const double r = std::sqrt(n.z() * n.z() + n.y() * n.y());
    struct Case {
        const char* what;
        double resabs;
        bool turns;
    };
    // The comparison is strict: a bound equal to r already skips the turn. The last bound, 2.0,
    // exceeds the r of any unit normal.
    const Case cases[] = {
        {"r above the bound", std::nextafter(r, 0.0), true},
        {"r exactly on the bound", r, false},
        {"r below the bound", 2.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The bound is read from the global during the call, so it has to be replaced before the
        // transform is built. The object lives for one iteration, and each case sets its own
        // bound.
        ScopedGlobal<double> resabs(MK_RESABS, c.resabs);
        const MKTransf t = get_transform_to_xy_plane(n, MKPosition());
        // n has no x: without the turn about x nothing turns at all.
        EXPECT_EQ(t.get_rotate_flag(), c.turns ? 1 : 0);
        // When the turn is skipped the normal stays where it was, at 45 degrees between y and z,
        // so the result does not take it onto the z axis.
        if (c.turns)
            expect_xyz(n * t, 0, 0, 1, kTrigRounding);
        else
            expect_matrix(t.get_affine_part(), kIdentity);
    }
}

}  // namespace
