// Matrices: products with matrices, vectors and points, and the rotation, reflection and
// scaling factories.
//
// Every sum of three products runs left to right over the summation index, and each
// product forms all of its outputs from the old operands before anything is stored, so
// in-place forms (m *= m, v *= m) see no half-updated values.

#include <cmath>

#include <tavrel/matrix.h>

#include "frame/trig.h"

namespace {

// Row-vector product (x, y, z) x m, component j.
double row_times(const MKMatrix& m, double x, double y, double z, int j)
{
    return x * m.element(0, j) + y * m.element(1, j) + z * m.element(2, j);
}

// Column-vector product m x (x, y, z), component i.
double times_column(const MKMatrix& m, int i, double x, double y, double z)
{
    return m.element(i, 0) * x + m.element(i, 1) * y + m.element(i, 2) * z;
}

}  // namespace

MKMatrix MKMatrix::transpose() const
{
    MKMatrix t;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            t.m_e[i][j] = m_e[j][i];
    return t;
}

const MKMatrix& MKMatrix::operator*=(const MKMatrix& b)
{
    *this = *this * b;
    return *this;
}

MKMatrix operator*(const MKMatrix& a, const MKMatrix& b)
{
    MKMatrix r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.set_element(i, j, a.element(i, 0) * b.element(0, j) + a.element(i, 1) * b.element(1, j) +
                                    a.element(i, 2) * b.element(2, j));
    return r;
}

MKVector operator*(const MKVector& v, const MKMatrix& m)
{
    return MKVector(row_times(m, v.x(), v.y(), v.z(), 0), row_times(m, v.x(), v.y(), v.z(), 1),
                    row_times(m, v.x(), v.y(), v.z(), 2));
}

MKPosition operator*(const MKPosition& p, const MKMatrix& m)
{
    return MKPosition(row_times(m, p.x(), p.y(), p.z(), 0), row_times(m, p.x(), p.y(), p.z(), 1),
                      row_times(m, p.x(), p.y(), p.z(), 2));
}

MKVector operator*(const MKMatrix& m, const MKVector& v)
{
    return MKVector(times_column(m, 0, v.x(), v.y(), v.z()), times_column(m, 1, v.x(), v.y(), v.z()),
                    times_column(m, 2, v.x(), v.y(), v.z()));
}

MKPosition operator*(const MKMatrix& m, const MKPosition& p)
{
    return MKPosition(times_column(m, 0, p.x(), p.y(), p.z()), times_column(m, 1, p.x(), p.y(), p.z()),
                      times_column(m, 2, p.x(), p.y(), p.z()));
}

const MKVector& MKVector::operator*=(const MKMatrix& m)
{
    *this = *this * m;
    return *this;
}

const MKPosition& MKPosition::operator*=(const MKMatrix& m)
{
    *this = *this * m;
    return *this;
}

MKMatrix GetRotationMatrix(double angle, const MKVector& axis)
{
    MKMatrix m;
    const MKUnitVector n = normalise(axis);
    const double s = tavrel::detail::sin(angle);
    const double c = tavrel::detail::cos(angle);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m.set_element(i, j, ((1.0 - c) * n[i]) * n[j]);
    for (int i = 0; i < 3; ++i)
        m.set_element(i, i, m.element(i, i) + c);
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
    MKMatrix m;
    const MKUnitVector n = normalise(normal);
    for (int i = 0; i < 3; ++i) {
        const double k = n[i] * -2.0;
        for (int j = 0; j < 3; ++j)
            m.set_element(i, j, k * n[j]);
        m.set_element(i, i, m.element(i, i) + 1.0);
    }
    return m;
}

MKMatrix GetScalingMatrix(double s) { return GetScalingMatrix(s, s, s); }

MKMatrix GetScalingMatrix(double sx, double sy, double sz)
{
    MKMatrix m;
    m.set_element(0, 0, sx);
    m.set_element(1, 1, sy);
    m.set_element(2, 2, sz);
    return m;
}
