// Matrices: the row-vector convention and its column-vector sibling, product order,
// in-place products, and the rotation, reflection and scaling factories.

#include <cmath>
#include <type_traits>

#include <gtest/gtest.h>
#include <tavrel/constants.h>
#include <tavrel/matrix.h>

#include "support/expect_xyz.h"
#include "support/scoped_global.h"
#include "transform_checks.h"

namespace {

using tavrel_test::expect_xyz;
using transform_checks::kTrigRounding;

// The rows are the images of the x, y and z axes under v * m, so an expected matrix can be read
// off as three mapped axes.
void expect_rows(const MKMatrix& m, const MKVector& r0, const MKVector& r1, const MKVector& r2,
                 double tol = 0.0)
{
    transform_checks::expect_matrix(m, MKMatrix(r0, r1, r2), tol);
}

const MKVector kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1), kNull(0, 0, 0);

// Not symmetric, so row and column products and both product orders differ.
const MKMatrix kA(MKVector(1, 2, 3), MKVector(4, 5, 6), MKVector(7, 8, 10));
const MKMatrix kB(MKVector(0, 1, 0), MKVector(-1, 0, 2), MKVector(3, 0, 1));

TEST(Matrix, ConstructionAndElements)
{
    static_assert(std::is_trivially_copyable<MKMatrix>::value, "plain value");
    static_assert(sizeof(MKMatrix) == 9 * sizeof(double), "nine doubles, nothing else");

    // A default-constructed matrix is all zeros, not the identity; the set_element check below
    // builds on that.
    expect_rows(MKMatrix(), kNull, kNull, kNull);
    expect_rows(GetScalingMatrix(1.0), kX, kY, kZ);
    expect_rows(GetScalingMatrix(2.0, -3.0, 0.5), {2, 0, 0}, {0, -3, 0}, {0, 0, 0.5});
    expect_rows(kA, {1, 2, 3}, {4, 5, 6}, {7, 8, 10});
    expect_rows(kA.transpose(), {1, 4, 7}, {2, 5, 8}, {3, 6, 10});

    MKMatrix m;
    // Indices are row, then column, from 0: (2, 0) is the first entry of the last row. The call
    // returns the value it stored.
    EXPECT_EQ(m.set_element(2, 0, -4.5), -4.5);
    expect_rows(m, kNull, kNull, {-4.5, 0, 0});
    MKMatrix copy;
    const MKMatrix& same = (copy = kA);
    EXPECT_EQ(&same, &copy);
    expect_rows(copy, {1, 2, 3}, {4, 5, 6}, {7, 8, 10});
}

TEST(Matrix, RowVectorAgainstColumnVector)
{
    const MKVector v(1, -1, 2);
    // v x A takes the rows of A as images of the axes: 1*row0 - 1*row1 + 2*row2.
    expect_xyz(v * kA, 11, 13, 17);
    // Here each row of A is dotted with v: 1-2+6 = 5, 4-5+12 = 11, 7-8+20 = 19.
    expect_xyz(kA * v, 5, 11, 19);
    expect_xyz(kA * v, (v * kA.transpose()).x(), (v * kA.transpose()).y(),
               (v * kA.transpose()).z());
    const MKPosition p(1, -1, 2);
    expect_xyz(p * kA, 11, 13, 17);
    expect_xyz(kA * p, 5, 11, 19);
    static_assert(std::is_same<decltype(p * kA), MKPosition>::value, "point stays a point");
    static_assert(std::is_same<decltype(kA * p), MKPosition>::value, "point stays a point");
    // A general matrix changes lengths, so a unit vector's image is typed as a plain vector: the x
    // axis becomes (1, 2, 3), of length sqrt(14).
    static_assert(std::is_same<decltype(MKXAxis * kA), MKVector>::value, "not renormalised");
    expect_xyz(MKXAxis * kA, 1, 2, 3);
}

TEST(Matrix, ProductAppliesLeftOperandFirst)
{
    // Row 0 of A weights the rows of B: 1*(0, 1, 0) + 2*(-1, 0, 2) + 3*(3, 0, 1) = (7, 1, 7).
    expect_rows(kA * kB, {7, 1, 7}, {13, 4, 16}, {22, 7, 26});
    expect_rows(kB * kA, {4, 5, 6}, {13, 14, 17}, {10, 14, 19});
    const MKVector v(2, 1, -1);
    // Both routes give (5, -1, 4), the second by way of v * kA = (-1, 1, 2). Small integers are
    // exact in a double, so no tolerance is needed.
    const MKVector lhs = v * (kA * kB), rhs = (v * kA) * kB;
    expect_xyz(lhs, rhs.x(), rhs.y(), rhs.z());
}

TEST(Matrix, InPlaceProductsReadOldValuesOnly)
{
    MKMatrix m = kA;
    // Both operands are the destination. Entry (0, 1) must be 1*2 + 2*5 + 3*8 = 36; had entry (0,
    // 0) already been overwritten with 30, it would come out as 94.
    const MKMatrix& same = (m *= m);
    EXPECT_EQ(&same, &m);
    expect_rows(m, {30, 36, 45}, {66, 81, 102}, {109, 134, 169});

    MKVector v(1, -1, 2);
    // The same hazard for a vector: y must be 2-5+16 = 13, but would be 33 if computed from the
    // new x of 11.
    const MKVector& vs = (v *= kA);
    EXPECT_EQ(&vs, &v);
    expect_xyz(v, 11, 13, 17);

    MKPosition p(1, -1, 2);
    const MKPosition& ps = (p *= kA);
    EXPECT_EQ(&ps, &p);
    expect_xyz(p, 11, 13, 17);

    MKUnitVector u = MKYAxis;
    u *= kA;  // the inherited product: not renormalised
    expect_xyz(u, 4, 5, 6);
}

TEST(Matrix, SumsOfThreeProductsRunLeftToRight)
{
    // Against a matrix of ones every product sums the three operands themselves. With 1e16
    // beside 1, (t0 + t1) + t2 differs from t0 + (t1 + t2) in the first row and from
    // (t0 + t2) + t1 in the second.
    const MKMatrix ones(MKVector(1, 1, 1), MKVector(1, 1, 1), MKVector(1, 1, 1));
    struct Case {
        MKVector v;
        double sum;
    };
    // Doubles near 1e16 are 2 apart, so 1e16 + 1 rounds back to 1e16. The 1 is lost in the first
    // two rows and survives in the third, where the large terms cancel first.
    const Case cases[] = {
        {{1, 1e16, -1e16}, 0.0},
        {{1e16, 1, -1e16}, 0.0},
        {{1e16, -1e16, 1}, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v.x() << " " << c.v.y() << " " << c.v.z());
        const MKPosition p(c.v.x(), c.v.y(), c.v.z());
        expect_xyz(c.v * ones, c.sum, c.sum, c.sum);
        expect_xyz(ones * c.v, c.sum, c.sum, c.sum);
        expect_xyz(p * ones, c.sum, c.sum, c.sum);
        expect_xyz(ones * p, c.sum, c.sum, c.sum);
        // Each row holds the three operands, as rows * ones needs. In ones * m they must stand
        // down each column instead, hence the transpose in the second check.
        const MKMatrix rows(c.v, c.v, c.v);
        const MKVector all(c.sum, c.sum, c.sum);
        expect_rows(rows * ones, all, all, all);
        expect_rows(ones * rows.transpose(), all, all, all);
    }
}

TEST(RotationMatrix, TurnsCounterClockwiseSeenFromTheAxisTip)
{
    expect_rows(GetRotationMatrix(PI_by_2, MKZAxis), {0, 1, 0}, {-1, 0, 0}, {0, 0, 1},
                kTrigRounding);
    struct Case {
        const char* what;
        MKVector axis, from, to;
    };
    // The first three follow the right-handed cycle x, y, z, x. Negating the axis reverses the
    // turn, and the axis of length 5 shows that the factory uses only its direction.
    const Case cases[] = {
        {"about z, x goes to y", kZ, kX, kY},
        {"about x, y goes to z", kX, kY, kZ},
        {"about y, z goes to x", kY, kZ, kX},
        {"about -z, x goes to -y", {0, 0, -1}, kX, {0, -1, 0}},
        {"axis length does not matter", {0, 0, 5}, kX, kY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MKMatrix r = GetRotationMatrix(PI_by_2, c.axis);
        expect_xyz(c.from * r, c.to.x(), c.to.y(), c.to.z(), kTrigRounding);
        // The column product turns the other way.
        expect_xyz(r * c.to, c.from.x(), c.from.y(), c.from.z(), kTrigRounding);
    }
}

TEST(RotationMatrix, ZeroAngleIsExactlyTheIdentity)
{
    // cos 0 is exactly 1 and sin 0 exactly 0, so the comparison has no tolerance. The null axis
    // belongs here too: with no direction the diagonal is the cosine, which is 1 at this angle.
    for (const MKVector& axis : {kX, MKVector(1, 2, 3), MKVector(-0.3, 0.5, -7), kNull}) {
        SCOPED_TRACE(testing::Message()
                     << "axis " << axis.x() << " " << axis.y() << " " << axis.z());
        expect_rows(GetRotationMatrix(0.0, axis), kX, kY, kZ);
    }
}

TEST(RotationMatrix, AxisWithoutDirectionLeavesCosineOnTheDiagonal)
{
    // The result is then neither a rotation nor the identity: at 1 radian it scales everything by
    // about 0.54. Callers that may pass a vanishing axis have to expect that.
    const double c = std::cos(1.0);
    for (const MKVector& axis : {kNull, MKVector(1e-10, 0, 0), MKVector(0, 3e-10, -3e-10)}) {
        SCOPED_TRACE(testing::Message()
                     << "axis " << axis.x() << " " << axis.y() << " " << axis.z());
        expect_rows(GetRotationMatrix(1.0, axis), {c, 0, 0}, {0, c, 0}, {0, 0, c});
    }
    // The bound is MK_RESNOR, read at the call.
    ScopedGlobal<double> resnor(MK_RESNOR, 1e-12);
    // With the bound lowered to 1e-12, an axis of length 1e-10 counts as a direction, so entry (0,
    // 1) is the sine of a quarter turn instead of 0. The guard restores the bound when the test
    // ends.
    EXPECT_NEAR(GetRotationMatrix(PI_by_2, MKVector(0, 0, 1e-10)).element(0, 1), 1.0,
                kTrigRounding);
}

TEST(RotationMatrix, IsOrthogonalAndUndoneByTheOppositeAngle)
{
    // Deliberately not of unit length, about 2.29, so the products below also fail if the axis is
    // used unnormalised.
    const MKVector axis(1, -2, 0.5);
    const MKMatrix r = GetRotationMatrix(0.7, axis);
    const double tol = kTrigRounding;
    // A matrix times its transpose is the identity only when its rows are orthogonal and of unit
    // length.
    expect_rows(r * r.transpose(), kX, kY, kZ, tol);
    expect_rows(r * GetRotationMatrix(-0.7, axis), kX, kY, kZ, tol);
    // The axis itself stays where it is.
    const MKUnitVector n = normalise(axis);
    expect_xyz(n * r, n.x(), n.y(), n.z(), tol);
}

TEST(ReflectionMatrix, MirrorsInThePlaneThroughTheOrigin)
{
    // Only the direction of the normal counts.
    expect_rows(GetReflectionMatrix(MKVector(0, 0, 2)), kX, kY, {0, 0, -1});
    expect_xyz(MKVector(1, 2, 3) * GetReflectionMatrix(kZ), 1, 2, -3);
    // A normal of length 4 pointing along -x gives the same mirror as the x axis: the sign of the
    // normal drops out as well as its length.
    expect_xyz(MKPosition(1, 2, 3) * GetReflectionMatrix(MKVector(-4, 0, 0)), -1, 2, 3);

    // Normal along (1, 1, 0): x and y swap.
    expect_rows(GetReflectionMatrix(MKVector(1, 1, 0)), {0, -1, 0}, {-1, 0, 0}, kZ, kTrigRounding);

    // A mirror with unit normal n is the identity minus 2*n_i*n_j at (i, j), so swapping the
    // indices only swaps the factors and the entries can be compared exactly.
    const MKMatrix m = GetReflectionMatrix(MKVector(1, 2, 3));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(m.element(i, j), m.element(j, i)) << "symmetric to the bit at " << i << j;
    // Mirroring twice leads back to the start, here only up to rounding, since normalising (1, 2,
    // 3) divides by sqrt(14).
    expect_rows(m * m, kX, kY, kZ, kTrigRounding);
}

TEST(ReflectionMatrix, NormalWithoutDirectionGivesTheIdentity)
{
    // Unlike a rotation about a vanishing axis, which keeps its cosine, a mirror with no usable
    // normal leaves every vector unchanged, and exactly so.
    expect_rows(GetReflectionMatrix(kNull), kX, kY, kZ);
    expect_rows(GetReflectionMatrix(MKVector(0, 5e-10, 0)), kX, kY, kZ);
}

}  // namespace
