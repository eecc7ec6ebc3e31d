// Matrices: products with matrices, vectors and points, and the rotation, reflection and
// scaling factories.
//
// Every sum of three products runs left to right over the summation index, and each
// product forms all of its outputs from the old operands before anything is stored, so
// in-place forms (m *= m, v *= m) see no half-updated values.

#include <cmath>

#include <tavrel/matrix.h>

#include "base/trig.h"
#include "transform/matrix_ops.h"

using tavrel::detail::column_product;
using tavrel::detail::product;
using tavrel::detail::row_product;

MKMatrix MKMatrix::transpose() const { return tavrel::detail::transposed(*this); }

const MKMatrix& MKMatrix::operator*=(const MKMatrix& b)
{
    *this = product(*this, b);
    return *this;
}

MKMatrix operator*(const MKMatrix& a, const MKMatrix& b) { return product(a, b); }

MKVector operator*(const MKVector& v, const MKMatrix& m) { return row_product<MKVector>(v, m); }

MKPosition operator*(const MKPosition& p, const MKMatrix& m)
{
    return row_product<MKPosition>(p, m);
}

MKVector operator*(const MKMatrix& m, const MKVector& v) { return column_product<MKVector>(m, v); }

MKPosition operator*(const MKMatrix& m, const MKPosition& p)
{
    return column_product<MKPosition>(m, p);
}

const MKVector& MKVector::operator*=(const MKMatrix& m)
{
    *this = row_product<MKVector>(*this, m);
    return *this;
}

const MKPosition& MKPosition::operator*=(const MKMatrix& m)
{
    *this = row_product<MKPosition>(*this, m);
    return *this;
}

MKMatrix GetRotationMatrix(double angle, const MKVector& axis)
{
    MKMatrix m;
    const MKUnitVector n = tavrel::detail::normalised(axis);
    const double s = tavrel::detail::sin(angle);
    const double c = tavrel::detail::cos(angle);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m.set_element(i, j, ((1.0 - c) * n[i]) * n[j]);
    for (int i = 0; i < 3; ++i) m.set_element(i, i, m.element(i, i) + c);
    const MKVector w(n.x() * s, n.y() * s, n.z() * s);
    // The skew part: row-vector convention, counter-clockwise about n seen from its tip.
    m.set_element(1, 2, m.element(1, 2) + w.x());
    m.set_element(2, 1, m.element(2, 1) - w.x());
    m.set_element(2, 0, m.element(2, 0) + w.y());
    m.set_element(0, 2, m.element(0, 2) - w.y());
    m.set_element(0, 1, m.element(0, 1) + w.z());
    m.set_element(1, 0, m.element(1, 0) - w.z());
    return m;
}

MKMatrix GetReflectionMatrix(const MKVector& normal)
{
    return tavrel::detail::reflection_matrix(normal);
}

MKMatrix GetScalingMatrix(double s) { return tavrel::detail::scaling_matrix(s, s, s); }

MKMatrix GetScalingMatrix(double sx, double sy, double sz)
{
    return tavrel::detail::scaling_matrix(sx, sy, sz);
}
