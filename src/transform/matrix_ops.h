#ifndef TAVREL_TRANSFORM_MATRIX_OPS_H
#define TAVREL_TRANSFORM_MATRIX_OPS_H

// The matrix products and the matrices without trigonometry, inline, so that matrix and
// transform operations run them in their own bodies. Each sum of three products runs left
// to right over the summation index, (t0 + t1) + t2, and every product reads its three
// inputs before it forms a result, so that an in-place caller (v *= m) sees no
// half-updated values. Not part of the interface.

#include <tavrel/matrix.h>
#include <tavrel/vector.h>

#include "vector/vector_ops.h"

namespace tavrel::detail {

// Component j of the row-vector product (x, y, z) x m.
inline double row_times(const MKMatrix& m, double x, double y, double z, int j)
{
    return x * m.element(0, j) + y * m.element(1, j) + z * m.element(2, j);
}

// Component i of the column-vector product m x (x, y, z).
inline double times_column(const MKMatrix& m, int i, double x, double y, double z)
{
    return m.element(i, 0) * x + m.element(i, 1) * y + m.element(i, 2) * z;
}

// v x m as a value of type R (MKVector or MKPosition: the constructor of MKUnitVector
// would renormalise).
template <class R, class V>
inline R row_product(const V& v, const MKMatrix& m)
{
    const double x = v.x(), y = v.y(), z = v.z();
    return R(row_times(m, x, y, z, 0), row_times(m, x, y, z, 1), row_times(m, x, y, z, 2));
}

// m x v as a value of type R (MKVector or MKPosition).
template <class R, class V>
inline R column_product(const MKMatrix& m, const V& v)
{
    const double x = v.x(), y = v.y(), z = v.z();
    return R(times_column(m, 0, x, y, z), times_column(m, 1, x, y, z), times_column(m, 2, x, y, z));
}

// a x b, (a x b)(i, j) = (a(i, 0) * b(0, j) + a(i, 1) * b(1, j)) + a(i, 2) * b(2, j).
inline MKMatrix product(const MKMatrix& a, const MKMatrix& b)
{
    MKMatrix r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.set_element(i, j,
                          a.element(i, 0) * b.element(0, j) + a.element(i, 1) * b.element(1, j) +
                              a.element(i, 2) * b.element(2, j));
    return r;
}

inline MKMatrix transposed(const MKMatrix& m)
{
    return MKMatrix(MKVector(m.element(0, 0), m.element(1, 0), m.element(2, 0)),
                    MKVector(m.element(0, 1), m.element(1, 1), m.element(2, 1)),
                    MKVector(m.element(0, 2), m.element(1, 2), m.element(2, 2)));
}

// GetScalingMatrix(sx, sy, sz).
inline MKMatrix scaling_matrix(double sx, double sy, double sz)
{
    return MKMatrix(MKVector(sx, 0.0, 0.0), MKVector(0.0, sy, 0.0), MKVector(0.0, 0.0, sz));
}

// GetScalingMatrix(1.0).
inline MKMatrix identity_matrix() { return scaling_matrix(1.0, 1.0, 1.0); }

// GetReflectionMatrix(normal): for each row i, k = n_i * -2.0, then k * n_j in every
// column, then 1.0 added on the diagonal.
inline MKMatrix reflection_matrix(const MKVector& normal)
{
    MKMatrix m;
    const MKUnitVector n = normalised(normal);
    for (int i = 0; i < 3; ++i) {
        const double k = n[i] * -2.0;
        for (int j = 0; j < 3; ++j) m.set_element(i, j, k * n[j]);
        m.set_element(i, i, m.element(i, i) + 1.0);
    }
    return m;
}

}  // namespace tavrel::detail

#endif  // TAVREL_TRANSFORM_MATRIX_OPS_H
