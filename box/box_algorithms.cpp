// Boxes against directions, matrices, point sets and planes.
//
// Implementation notes. The extent along a direction (and the matrix product) evaluate a
// linear expression over the box in interval arithmetic, ((X * a) + (Y * b)) + (Z * c),
// so that unbounded and empty ranges follow the interval rules. The farthest corner and
// the projected box walk the eight corners in one fixed order (corners() below), built
// from the stored lows and highs without looking at the kinds. Nothing allocates: the
// corners live in fixed local arrays.

#include <tavrel/box.h>
#include <tavrel/matrix.h>

namespace {

constexpr int k_corner_count = 8;

// The corners of the box with ranges x, y, z: the face at z low in the cycle
// (low, low), (high, low), (high, high), (low, high) of x and y, then the face at z high
// starting above corner 3: 4 above 3, 5 above 0, 6 above 1, 7 above 2.
void corners(const MKInterval& x, const MKInterval& y, const MKInterval& z,
             MKPosition (&out)[k_corner_count])
{
    const double x0 = x.low(), x1 = x.high();
    const double y0 = y.low(), y1 = y.high();
    const double z0 = z.low(), z1 = z.high();
    out[0] = MKPosition(x0, y0, z0);
    out[1] = MKPosition(x1, y0, z0);
    out[2] = MKPosition(x1, y1, z0);
    out[3] = MKPosition(x0, y1, z0);
    out[4] = MKPosition(x0, y1, z1);
    out[5] = MKPosition(x0, y0, z1);
    out[6] = MKPosition(x1, y0, z1);
    out[7] = MKPosition(x1, y1, z1);
}

MKPosition farthest_corner(const MKInterval& x, const MKInterval& y, const MKInterval& z,
                           const MKUnitVector& u)
{
    MKPosition c[k_corner_count];
    corners(x, y, z, c);
    int best = 0;
    double best_d = c[0] % u;
    for (int i = 1; i < k_corner_count; ++i) {
        const double d = c[i] % u;
        if (d > best_d) {  // strictly: ties keep the earlier corner
            best = i;
            best_d = d;
        }
    }
    return c[best];
}

MKBox projected_box(const MKInterval& x, const MKInterval& y, const MKInterval& z,
                    const MKPosition& p, const MKUnitVector& n)
{
    MKPosition c[k_corner_count];
    corners(x, y, z, c);
    for (MKPosition& corner : c)
        corner = corner.project_on_plane(p, n);
    return CreateBoxFromPoints(c, k_corner_count);
}

}  // namespace

MKBox operator*(const MKBox& b, const MKMatrix& m)
{
    const MKInterval x = b.x_range(), y = b.y_range(), z = b.z_range();
    MKInterval image[3];
    for (int j = 0; j < 3; ++j)
        image[j] = ((x * m.element(0, j)) + (y * m.element(1, j))) + (z * m.element(2, j));
    return MKBox(image[0], image[1], image[2]);
}

MKBox operator*(const MKBox& b, const MKMatrix* m) { return m ? b * *m : b; }

MKBox& MKBox::operator*=(const MKMatrix& m) { return *this = *this * m; }

MKBox& MKBox::operator*=(const MKMatrix* m) { return m ? *this *= *m : *this; }

MKInterval operator%(const MKUnitVector& u, const MKBox& b)
{
    return ((b.x_range() * u.x()) + (b.y_range() * u.y())) + (b.z_range() * u.z());
}

MKInterval operator%(const MKBox& b, const MKUnitVector& u) { return u % b; }

MKBox CreateBoxFromPoints(MKPosition* points, int count)
{
    if (count <= 0)
        return MKBox(MKPosition(0.0, 0.0, 0.0));
    MKPosition lo = points[0];
    MKPosition hi = points[0];
    for (int i = 0; i < count; ++i) {
        for (int axis = 0; axis < 3; ++axis) {
            const double c = points[i][axis];
            if (lo[axis] > c)
                lo[axis] = c;
            if (c > hi[axis])
                hi[axis] = c;
        }
    }
    return MKBox(MKInterval(lo.x(), hi.x()), MKInterval(lo.y(), hi.y()),
                 MKInterval(lo.z(), hi.z()));
}

MKPosition GetFarthestPointOnBoxAlongDirection(const MKBox& b, const MKUnitVector& u)
{
    return farthest_corner(b.x_range(), b.y_range(), b.z_range(), u);
}

MKPosition GetFarthestPointOnBoxAlongDirection(const MKBox* b, const MKUnitVector& u)
{
    return farthest_corner(MKBox::x_range(b), MKBox::y_range(b), MKBox::z_range(b), u);
}

MKBox GetProjectedBox(const MKBox& b, const MKPosition& p, const MKUnitVector& n)
{
    return projected_box(b.x_range(), b.y_range(), b.z_range(), p, n);
}

MKBox GetProjectedBox(const MKBox* b, const MKPosition& p, const MKUnitVector& n)
{
    return projected_box(MKBox::x_range(b), MKBox::y_range(b), MKBox::z_range(b), p, n);
}
