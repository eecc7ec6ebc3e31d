#ifndef TAVREL_MATRIX_H
#define TAVREL_MATRIX_H

/// @file
/// 3x3 matrices of doubles, the linear part of every transform of the library.
///
/// Vectors and points are row vectors: v x M, so row i of M is the image of the i-th
/// coordinate axis, and a product A x B applies A first: v x (A x B) = (v x A) x B. The
/// column-vector product M x v is offered as well; it equals v x transpose(M).
///
/// A default-constructed matrix is the zero matrix; the identity is GetScalingMatrix(1.0).
/// Every sum of three products is formed left to right, (t0 + t1) + t2, so each result is
/// fixed to the last bit. Nothing is checked: NaN and infinite inputs propagate.

#include <tavrel/export.h>  // first: the export macro and the check for C++17

#include <cassert>

#include <tavrel/vector.h>

/// Nine doubles stored row by row; element (i, j) is row i, column j. Trivially copyable.
class TAVREL_EXPORT MKMatrix {
public:
    /// The zero matrix, not the identity.
    MKMatrix() { zero(); }
    /// The three vectors become the rows: element (i, j) is component j of ri.
    MKMatrix(const MKVector& r0, const MKVector& r1, const MKVector& r2)
        : m_e{{r0.x(), r0.y(), r0.z()}, {r1.x(), r1.y(), r1.z()}, {r2.x(), r2.y(), r2.z()}}
    {}
    /// Copy construction and assignment, member by member.
    ///@{
    MKMatrix(const MKMatrix&) = default;
    MKMatrix& operator=(const MKMatrix&) = default;
    ///@}

    /// i and j must lie in 0..2: caught by assert in debug builds, undefined otherwise.
    double element(int i, int j) const
    {
        assert(i >= 0 && i < 3 && j >= 0 && j < 3);
        return m_e[i][j];
    }
    /// Stores v at (i, j) and returns v. Same index rule as element().
    double set_element(int i, int j, double v)
    {
        assert(i >= 0 && i < 3 && j >= 0 && j < 3);
        return m_e[i][j] = v;
    }

    /// Rows become columns: the inverse, up to rounding, of a rotation or reflection matrix.
    MKMatrix transpose() const;
    /// This matrix becomes this x b (this applied first). m *= m squares m.
    const MKMatrix& operator*=(const MKMatrix& b);

private:
    void zero()
    {
        for (auto& row : m_e)
            for (double& e : row) e = 0.0;
    }

    double m_e[3][3];
};

/// (a x b)(i, j) = (a(i, 0) * b(0, j) + a(i, 1) * b(1, j)) + a(i, 2) * b(2, j).
TAVREL_EXPORT MKMatrix operator*(const MKMatrix& a, const MKMatrix& b);

/// Row-vector products, r_j = sum over i of v_i * m(i, j): the library's convention.
///
/// A unit vector goes through the MKVector form and comes out as a plain MKVector.
///@{
TAVREL_EXPORT MKVector operator*(const MKVector& v, const MKMatrix& m);
TAVREL_EXPORT MKPosition operator*(const MKPosition& p, const MKMatrix& m);
///@}

/// Column-vector products, r_i = sum over j of m(i, j) * v_j, that is v x transpose(m).
///
/// Under this product a rotation matrix turns the other way.
///@{
TAVREL_EXPORT MKVector operator*(const MKMatrix& m, const MKVector& v);
TAVREL_EXPORT MKPosition operator*(const MKMatrix& m, const MKPosition& p);
///@}

/// Rotation by `angle` radians about `axis`, counter-clockwise seen from the tip of the axis
/// looking towards the origin, under the row-vector product v x M. The axis is normalised
/// with normalise() (MK_RESNOR); one too short for a direction leaves cos(angle) on the
/// diagonal and 0 elsewhere. An angle of 0 gives exactly the identity. The matrix is
/// orthogonal up to rounding, so its transpose is its inverse.
TAVREL_EXPORT MKMatrix GetRotationMatrix(double angle, const MKVector& axis);

/// Mirror in the plane through the origin perpendicular to `normal`: I - 2 n n^T for the
/// normalised normal, so its length does not matter. Symmetric. A normal too short for a
/// direction (MK_RESNOR) gives the identity.
TAVREL_EXPORT MKMatrix GetReflectionMatrix(const MKVector& normal);

/// Diagonal (s, s, s), respectively (sx, sy, sz); every other element 0.
///@{
TAVREL_EXPORT MKMatrix GetScalingMatrix(double s);
TAVREL_EXPORT MKMatrix GetScalingMatrix(double sx, double sy, double sz);
///@}

#endif  // TAVREL_MATRIX_H
