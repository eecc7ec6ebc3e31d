// Transforms: application to points, vectors and unit vectors, composition order and
// flags, exact equality, the inverse, and the absent-transform forms.

#include <cmath>
#include <limits>
#include <type_traits>

#include <gtest/gtest.h>
#include <tavrel/constants.h>
#include <tavrel/transform.h>

#include "transform_checks.h"

namespace {

using namespace transform_checks;

// Pins down the arithmetic of a transform made of a 3x3 matrix, a translation, one scale factor
// and three flags. Points, written as rows, go through matrix, then scale, then translation; the
// composition, flag, equality and inverse tests build on that order. The shared constants use
// entries such as 0, 1 and 2, so expected results can be written as plain numbers, and the tests
// built on trigonometric rotations pass a tolerance. The later tests repeat the operations through
// pointers, where null takes the place of the identity.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// A quarter turn about z with exact entries, so composed numbers stay exact.
const MKMatrix kQuarterTurn(MKVector(0, 1, 0), MKVector(-1, 0, 0), MKVector(0, 0, 1));
// A non-orthogonal matrix with small integers: products with it are exact.
const MKMatrix kA(MKVector(1, 2, 3), MKVector(4, 5, 6), MKVector(7, 8, 10));

// The last three arguments are the rotate, reflect and shear flags. Rows of the matrix are the
// images of the axes, so (1, 0, 0) goes to (0, 1, 0).
const MKTransf kTurn(kQuarterTurn, MKVector(), 1.0, 1, 0, 0);
const MKTransf kShift(GetScalingMatrix(1.0), MKVector(1, 0, 0), 1.0, 0, 0, 0);
// The factor sits in the scaling part while the matrix stays the identity, which lets unit vectors
// ignore it.
const MKTransf kDouble(GetScalingMatrix(1.0), MKVector(), 2.0, 0, 0, 0);
// The shear flag is 0 although the matrix is not orthogonal: flags are whatever the caller passes
// and are not worked out from the matrix.
const MKTransf kGeneral(kA, MKVector(1, 1, 1), 2.0, 1, 0, 0);

TEST(Transform, DefaultIsTheIdentity)
{
    static_assert(std::is_trivially_copyable<MKTransf>::value, "plain value");
    const MKTransf id;
    expect_identity(id);
    expect_xyz(MKPosition(1, -2, 3) * id, 1, -2, 3);
    expect_xyz(MKVector(1, -2, 3) * id, 1, -2, 3);
    expect_same_xyz(MKUnitVector(1, 2, 3) * id, MKUnitVector(1, 2, 3));
    // Composing it on either side changes no number and no flag.
    const MKTransf odd(kA, MKVector(-1, 2, 0.5), 3.0, 0, 1, 1);
    // The flags here are already 0 or 1. Composition turns other non-zero values into 1, so a flag
    // of 2 would not survive a product with a real identity.
    expect_fields(id * odd, kA, MKVector(-1, 2, 0.5), 3.0, 0, 1, 1);
    expect_fields(odd * id, kA, MKVector(-1, 2, 0.5), 3.0, 0, 1, 1);
}

TEST(Transform, ConstructorAccessorsAndSettersStoreWithoutDeriving)
{
    MKTransf t(kA, MKVector(1, 2, 3), 0.0, 7, -1, 0);  // nonsense is stored as given
    expect_fields(t, kA, MKVector(1, 2, 3), 0.0, 7, -1, 0);
    expect_matrix(t.affine(), kA);
    expect_xyz(t.translation(), 1, 2, 3);
    EXPECT_EQ(t.GetScalingMatrix(), 0.0);
    EXPECT_EQ(t.rotate(), 7);
    EXPECT_EQ(t.reflect(), -1);
    EXPECT_EQ(t.shear(), 0);

    t.set_affine_part(kQuarterTurn);  // no flag follows the new matrix
    expect_fields(t, kQuarterTurn, MKVector(1, 2, 3), 0.0, 7, -1, 0);
    t.set_translation_part(MKVector(0, 0, -1));
    t.set_scaling_part(4.0);
    t.set_rotate_flag(0);
    t.set_reflect_flag(1);
    t.set_shear_flag(1);
    expect_fields(t, kQuarterTurn, MKVector(0, 0, -1), 4.0, 0, 1, 1);

    MKTransf copy;
    // Binding the result of the assignment to a reference lets the next check confirm that it is
    // the left operand itself and not a temporary.
    const MKTransf& same = (copy = t);
    EXPECT_EQ(&same, &copy);
    expect_fields(MKTransf(copy), kQuarterTurn, MKVector(0, 0, -1), 4.0, 0, 1, 1);
}

TEST(Transform, PointsMoveVectorsTurnAndScaleUnitVectorsOnlyTurn)
{
    // The expected unit result is held as a plain MKVector because constructing an MKUnitVector
    // normalises its numbers, which would turn the raw (1, 2, 3) of the last case into something
    // else.
    struct Case {
        const char* what;
        MKTransf t;
        MKPosition point;
        MKVector vector;
        MKVector unit;
    };
    const MKUnitVector u(1, 0, 0);
    const Case cases[] = {
        // p = v = (1, 2, 3), u = x axis.
        {"scaling 2", kDouble, {2, 4, 6}, {2, 4, 6}, {1, 0, 0}},
        {"translation by x", kShift, {2, 2, 3}, {1, 2, 3}, {1, 0, 0}},
        {"quarter turn", kTurn, {-2, 1, 3}, {-2, 1, 3}, {0, 1, 0}},
        // (1, 2, 3) x A = (30, 36, 45); times 2; plus (1, 1, 1) for the point. The unit
        // vector comes out as row 0 of A, not renormalised.
        {"general", kGeneral, {61, 73, 91}, {60, 72, 90}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MKPosition p(1, 2, 3);
        const MKVector v(1, 2, 3);
        // The operand's type must survive the product, because the type selects the rule:
        // translation for points only, scale for points and vectors but not for unit vectors.
        static_assert(std::is_same<decltype(p * c.t), MKPosition>::value, "");
        static_assert(std::is_same<decltype(v * c.t), MKVector>::value, "");
        static_assert(std::is_same<decltype(u * c.t), MKUnitVector>::value, "");
        expect_same_xyz(p * c.t, c.point);
        expect_same_xyz(v * c.t, c.vector);
        expect_same_xyz(u * c.t, c.unit);

        // The compound forms write into their operand, so each works on a copy and must give the
        // same numbers as the binary form.
        MKPosition pp = p;
        MKVector vv = v;
        MKUnitVector uu = u;
        EXPECT_EQ(&(pp *= c.t), &pp);
        EXPECT_EQ(&(vv *= c.t), &vv);
        EXPECT_EQ(&(uu *= c.t), &uu);
        expect_same_xyz(pp, c.point);
        expect_same_xyz(vv, c.vector);
        expect_same_xyz(uu, c.unit);
    }
}

TEST(Transform, UnitVectorKeepsItsLengthAndItsInheritedScaling)
{
    const MKTransf t = GetRotateTransf(0.3, MKVector(1, 1, 0)) * GetScaleTransf(3.0);
    // The constructor normalises (1, 2, 3), the rotation keeps the length and the scale of 3 is
    // skipped, so the length stays 1.
    EXPECT_NEAR((MKUnitVector(1, 2, 3) * t).len(), 1.0, kTrigRounding);
    // Converting to MKVector first selects the vector rule, so the same direction now picks up the
    // scale. The tolerance grows with the expected length.
    EXPECT_NEAR((MKVector(MKUnitVector(1, 2, 3)) * t).len(), 3.0, 3 * kTrigRounding);

    // The transform member does not hide the inherited ones: u *= 2.0 scales, unrenormalised.
    MKUnitVector u = MKZAxis;
    // Lengths through the three steps: 1 after the transform, 2 after the plain factor, 0.5 after
    // the matrix with 0.25 on its diagonal.
    u *= t;
    u *= 2.0;
    EXPECT_NEAR(u.len(), 2.0, kTrigRounding);
    u *= GetScalingMatrix(0.25);
    EXPECT_NEAR(u.len(), 0.5, kTrigRounding);
}

TEST(Transform, ProductAppliesTheLeftOperandFirst)
{
    const MKPosition p(1, 0, 0);
    expect_xyz(p * (kTurn * kShift), 1, 1, 0);  // turned to (0, 1, 0), then moved
    expect_xyz(p * (kShift * kTurn), 0, 2, 0);  // moved to (2, 0, 0), then turned

    // The composed numbers, written out: A x B, (ta x B) * sb + tb, sb * sa.
    const MKTransf b(kQuarterTurn, MKVector(0, 0, 5), 3.0, 1, 0, 0);
    // Traced: (1, 1, 1) x B = (-1, 1, 1), times 3 = (-3, 3, 3), plus (0, 0, 5) = (-3, 3, 8). The
    // scales give 3 * 2 = 6.
    expect_fields(kGeneral * b, kA * kQuarterTurn, MKVector(-3, 3, 8), 6.0, 1, 0, 0);
    // Applying a product must equal applying its factors one after the other, in both orders,
    // since the two products differ.
    for (const MKPosition& q : {MKPosition(1, 2, 3), MKPosition(-4, 0.5, 8)}) {
        expect_same_xyz(q * (kGeneral * b), (q * kGeneral) * b);
        expect_same_xyz(q * (b * kGeneral), (q * b) * kGeneral);
    }

    MKTransf t = kGeneral;
    // Both operands are the same object, so the product must not read a part it has already
    // overwritten. Translation: (1, 1, 1) x A = (12, 15, 19), times 2, plus (1, 1, 1) = (25, 31,
    // 39); using the new scale of 4 there would give (49, 61, 77).
    EXPECT_EQ(&(t *= t), &t);
    expect_fields(t, kA * kA, MKVector(25, 31, 39), 4.0, 1, 0, 0);
}

TEST(Transform, FlagsOfAComposition)
{
    // Each triple is rotate, reflect, shear. Rotate and shear are set if either operand has them;
    // reflect is set if exactly one operand has it. A bitwise exclusive or on the stored values
    // would fail the last case, as 2 and 1 would give 3.
    struct Case {
        const char* what;
        int a[3], b[3], expected[3];
    };
    const Case cases[] = {
        {"nothing set", {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {"rotation then reflection", {1, 0, 0}, {0, 1, 0}, {1, 1, 0}},
        {"two reflections cancel", {0, 1, 0}, {0, 1, 0}, {0, 0, 0}},
        {"shear on either side stays", {0, 0, 0}, {0, 0, 1}, {0, 0, 1}},
        {"two shears and two rotations", {1, 0, 1}, {1, 1, 1}, {1, 1, 1}},
        // Flags are truth values: any non-zero value counts as set and comes out as 1.
        {"non-zero values are set", {5, 4, -2}, {0, 0, 0}, {1, 1, 1}},
        {"reflections stored as 2 and 1 still cancel", {0, 2, 0}, {0, 1, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both operands carry the same matrix in every case, so the outcome can depend on the
        // flags alone.
        const MKTransf a(kA, MKVector(), 1.0, c.a[0], c.a[1], c.a[2]);
        const MKTransf b(kA, MKVector(), 1.0, c.b[0], c.b[1], c.b[2]);
        // The flag rules are symmetric, so both orders must give the same triple even where the
        // numbers of a product depend on the order.
        for (const MKTransf& ab : {a * b, b * a}) {
            EXPECT_EQ(ab.get_rotate_flag(), c.expected[0]);
            EXPECT_EQ(ab.get_reflect_flag(), c.expected[1]);
            EXPECT_EQ(ab.get_shear_flag(), c.expected[2]);
        }
    }
    // From the factories: a rotation then a mirror both turns and mirrors.
    const MKTransf rr = GetRotateTransf(0.5, MKZAxis) * GetReflectTransf(MKVector(1, 1, 0));
    EXPECT_EQ(rr.get_rotate_flag(), 1);
    EXPECT_EQ(rr.get_reflect_flag(), 1);
    EXPECT_EQ((GetReflectTransf(MKXAxis) * GetReflectTransf(MKYAxis)).get_reflect_flag(), 0);
}

TEST(Transform, EqualityComparesEveryNumberExactlyAndIgnoresFlags)
{
    const MKTransf base(kA, MKVector(1, 2, 3), 2.0, 0, 0, 0);
    // The flags differ in all three places and the numbers in none, so the two count as equal.
    EXPECT_EQ(base == MKTransf(kA, MKVector(1, 2, 3), 2.0, 1, 1, 1), 1);
    EXPECT_EQ(base != MKTransf(kA, MKVector(1, 2, 3), 2.0, 1, 1, 1), 0);
    EXPECT_EQ(MKTransf() == GetScaleTransf(1.0), 1);

    // Change each of the thirteen numbers alone, by the smallest step or to a NaN.
    for (int k = 0; k < 13; ++k) {
        for (const bool to_nan : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "number " << k << (to_nan ? " made NaN" : " nudged"));
            MKTransf other = base;
            // Stepping to the next representable double is the smallest change there is, so a
            // comparison with any tolerance would miss it.
            const auto change = [to_nan](double x) {
                return to_nan ? kNaN : std::nextafter(x, kInf);
            };
            // k = 0 is the scale, 1 to 3 the translation and 4 to 12 the matrix row by row. For
            // example, k = 8 gives row 1, column 1, which holds 5.
            if (k == 0) {
                other.set_scaling_part(change(2.0));
            } else if (k < 4) {
                MKVector t = base.get_translation_part();
                t[k - 1] = change(t[k - 1]);
                other.set_translation_part(t);
            } else {
                MKMatrix m = kA;
                m.set_element((k - 4) / 3, (k - 4) % 3,
                              change(m.element((k - 4) / 3, (k - 4) % 3)));
                other.set_affine_part(m);
            }
            EXPECT_EQ(base == other, 0);
            EXPECT_EQ(other == base, 0);
            // Inequality has to be the exact opposite of equality, also when a NaN is involved.
            EXPECT_EQ(base != other, 1);
            if (to_nan) {
                // A NaN differs from itself, so equality may not take a shortcut for an object
                // compared with itself, nor compare raw bytes.
                EXPECT_EQ(other == other, 0);
            }
        }
    }
    const MKTransf shifted(kA, MKVector(1 + 1e-15, 2, 3), 2.0, 0, 0, 0);
    EXPECT_EQ(base == shifted, 0);
    // Signed zeros are equal numbers.
    EXPECT_EQ(MKTransf(kA, MKVector(-0.0, 1, 0), 1, 0, 0, 0) ==
                  MKTransf(kA, MKVector(0, 1, 0), 1, 0, 0, 0),
              1);
}

TEST(TransformInverse, OfScalingTranslationAndRotation)
{
    // The reciprocal goes into the scaling part and the matrix remains the identity.
    expect_fields(kDouble.inverse(), GetScalingMatrix(1.0), MKVector(), 0.5, 0, 0, 0);
    expect_fields(kShift.inverse(), GetScalingMatrix(1.0), MKVector(-1, 0, 0), 1.0, 0, 0, 0);
    expect_identity(MKTransf().inverse());

    // Written out: transpose(A), ((-t) x transpose(A)) * (1 / s), 1 / s, flags kept, shear 0.
    const MKTransf t(kQuarterTurn, MKVector(1, 2, 3), 4.0, 1, 1, 0);
    // Traced: (-1, -2, -3) x transpose(A) = (-2, 1, -3), times 1/4 = (-0.5, 0.25, -0.75).
    expect_fields(t.inverse(), kQuarterTurn.transpose(), MKVector(-0.5, 0.25, -0.75), 0.25, 1, 1,
                  0);
    // The two mirrors cancel, but the rotate flag stays 1 although the product matrix is the
    // identity. A set rotate flag therefore does not prove that anything turns.
    expect_fields(t * t.inverse(), GetScalingMatrix(1.0), MKVector(), 1.0, 1, 0, 0);
    // Flags come back as truth values, and a mirror stored as 2 is still undone.
    const MKTransf stored(kQuarterTurn, MKVector(), 1.0, 7, 2, 0);
    EXPECT_EQ(stored.inverse().get_rotate_flag(), 1);
    EXPECT_EQ(stored.inverse().get_reflect_flag(), 1);
    EXPECT_EQ((stored * stored.inverse()).get_reflect_flag(), 0);

    // A zero scale inverts to an infinite one, and the translation follows.
    const MKTransf flat(kQuarterTurn, MKVector(1, 0, 0), 0.0, 1, 0, 0);
    // The negated translation times the transpose is (0, 1, 0) up to the signs of the zeros.
    // Multiplied by infinity, y becomes infinite and x, being zero times infinity, becomes NaN.
    EXPECT_EQ(flat.inverse().get_scaling_part(), kInf);
    EXPECT_EQ(flat.inverse().get_translation_part().y(), kInf);
    EXPECT_TRUE(std::isnan(flat.inverse().get_translation_part().x()));
}

TEST(TransformInverse, UndoesARotationAboutAnAxisThroughAPoint)
{
    // An axis away from the origin gives the rotation a translation of its own, so the inverse has
    // to undo matrix, scale and translation together.
    const MKTransf t = GetRotateTransf(0.8, MKPosition(1, -2, 3), MKUnitVector(1, 1, 2)) *
                       GetScaleTransf(2.0);
    const MKTransf back = t * t.inverse();
    for (const MKPosition& p : {MKPosition(0, 0, 0), MKPosition(5, -7, 2.5), MKPosition(-10, 3, 8)})
        expect_same_xyz(p * back, p, 10 * kTrigRounding);
}

TEST(TransformInverse, OfAShearedTransformIsTheIdentity)
{
    // Three unequal factors count as shear. A transpose cannot undo them, so the inverse falls
    // back to the identity, and multiplying by it does not bring points back.
    expect_identity(GetScaleTransf(2.0, 3.0, 6.0).inverse());
    expect_identity(MKTransf(kA, MKVector(1, 2, 3), 5.0, 1, 1, 1).inverse());
    // Any non-zero shear value triggers the fallback, negative ones included, and it wins over the
    // zero scale: no infinity appears in the result.
    expect_identity(MKTransf(kQuarterTurn, MKVector(1, 2, 3), 0.0, 0, 0, -3).inverse());
}

TEST(AbsentTransform, StandsForTheIdentity)
{
    const MKTransf* const absent = nullptr;
    const MKTransf odd(kA, MKVector(-1, 2, 0.5), 3.0, 2, 3, 4);  // flags are copied as stored

    expect_identity(MKTransf(absent));
    expect_fields(MKTransf(&odd), kA, MKVector(-1, 2, 0.5), 3.0, 2, 3, 4);
    // An absent operand means a plain copy, so 2, 3, 4 come through untouched, whereas composing
    // with an actual identity object would turn them into 1, 1, 1.
    expect_fields(odd * absent, kA, MKVector(-1, 2, 0.5), 3.0, 2, 3, 4);
    expect_fields(absent * odd, kA, MKVector(-1, 2, 0.5), 3.0, 2, 3, 4);
    expect_identity(MKTransf::compose(absent, absent));
    expect_fields(MKTransf::compose(&odd, absent), kA, MKVector(-1, 2, 0.5), 3.0, 2, 3, 4);
    expect_fields(MKTransf::compose(absent, &odd), kA, MKVector(-1, 2, 0.5), 3.0, 2, 3, 4);
    // The first argument of compose is the one applied first, as with the left operand of the
    // product.
    EXPECT_EQ(MKTransf::compose(&kGeneral, &kTurn) == kGeneral * kTurn, 1);
    EXPECT_EQ(kGeneral * &kTurn == kGeneral * kTurn, 1);
    EXPECT_EQ(&kGeneral * kTurn == kGeneral * kTurn, 1);

    MKTransf t = odd;
    EXPECT_EQ(&(t *= absent), &t);
    expect_fields(t, kA, MKVector(-1, 2, 0.5), 3.0, 2, 3, 4);
    // With a pointer to a real transform the full composition runs; comparing with the product
    // ignores the flags, so only the numbers are checked here.
    t *= &kTurn;
    EXPECT_EQ(t == odd * kTurn, 1);

    // Application returns the operand unchanged, of its own type.
    const MKUnitVector u(0, 3, 4);
    static_assert(std::is_same<decltype(u * absent), MKUnitVector>::value,
                  "a unit vector stays one");
    expect_xyz(MKPosition(1, 2, 3) * absent, 1, 2, 3);
    expect_xyz(MKVector(1, 2, 3) * absent, 1, 2, 3);
    expect_same_xyz(u * absent, u);
    expect_same_xyz(MKPosition(1, 2, 3) * &kGeneral, MKPosition(1, 2, 3) * kGeneral);
    expect_same_xyz(MKVector(1, 2, 3) * &kGeneral, MKVector(1, 2, 3) * kGeneral);
    expect_same_xyz(u * &kGeneral, u * kGeneral);
    // A bare nullptr has no transform pointer type of its own, so this also checks that overload
    // resolution finds the absent form.
    expect_xyz(MKPosition(1, 2, 3) * nullptr, 1, 2, 3);

    // The tolerant accessors and the inverse.
    expect_matrix(MKTransf::affine(absent), GetScalingMatrix(1.0));
    expect_xyz(MKTransf::translation(absent), 0, 0, 0);
    // The scale of an absent transform is 1, not 0, because it must leave lengths alone.
    EXPECT_EQ(MKTransf::GetScalingMatrix(absent), 1.0);
    EXPECT_EQ(MKTransf::rotate(absent), 0);
    EXPECT_EQ(MKTransf::reflect(absent), 0);
    EXPECT_EQ(MKTransf::shear(absent), 0);
    expect_matrix(MKTransf::affine(&odd), kA);
    expect_xyz(MKTransf::translation(&odd), -1, 2, 0.5);
    EXPECT_EQ(MKTransf::GetScalingMatrix(&odd), 3.0);
    // The accessors return flags as stored and do not reduce them to 0 or 1.
    EXPECT_EQ(MKTransf::rotate(&odd), 2);
    EXPECT_EQ(MKTransf::reflect(&odd), 3);
    EXPECT_EQ(MKTransf::shear(&odd), 4);
    expect_identity(MKTransf::inverse(absent));
    // Only the agreement of the two forms is checked. The matrix is not orthogonal and the shear
    // flag is 0, so this inverse, built from the transpose, does not undo kGeneral.
    EXPECT_EQ(MKTransf::inverse(&kGeneral) == kGeneral.inverse(), 1);
}

TEST(AbsentTransform, IntegerScalingStillCompiles)
{
    // A literal 0 converts as well to the null pointer of an absent transform as to the
    // double of a scaling; these must compile and scale.
    const MKVector v(1, 2, 3);
    const MKUnitVector u(0, 0, 1);
    const MKPosition p(1, 2, 3);
    static_assert(std::is_same<decltype(v * 0), MKVector>::value, "v * 0 scales");
    // Here the result type reveals the choice: scaling gives MKVector, while the absent form would
    // keep MKUnitVector.
    static_assert(std::is_same<decltype(u * 0), MKVector>::value, "u * 0 scales to a vector");
    static_assert(std::is_same<decltype(p * 0), MKPosition>::value, "p * 0 scales");
    static_assert(std::is_same<decltype(v * 0u), MKVector>::value, "unsigned zero");
    static_assert(std::is_same<decltype(u * 2.0), MKVector>::value, "u * 2.0 scales to a vector");
    static_assert(std::is_same<decltype(v * nullptr), MKVector>::value, "absent");
    static_assert(std::is_same<decltype(u * nullptr), MKUnitVector>::value, "absent");
    static_assert(std::is_same<decltype(p * nullptr), MKPosition>::value, "absent");
    // For vectors and points both readings have the same result type, so the value decides:
    // scaling gives zeros, while an absent transform would return (1, 2, 3).
    expect_xyz(v * 0, 0, 0, 0);
    expect_xyz(u * 0, 0, 0, 0);
    expect_xyz(p * 0, 0, 0, 0);
    expect_xyz(v * 2, 2, 4, 6);
    expect_xyz(u * 3, 0, 0, 3);
    expect_xyz(p * -1, -1, -2, -3);
    expect_xyz(v * 5L, 5, 10, 15);
    expect_xyz(u * 2.0, 0, 0, 2);
}

}  // namespace
