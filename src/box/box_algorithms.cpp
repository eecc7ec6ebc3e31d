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

#include "box/box_ops.h"

namespace rules = tavrel::detail;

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
    for (MKPosition& corner : c) corner = corner.project_on_plane(p, n);
    return CreateBoxFromPoints(c, k_corner_count);
}

}  // namespace

MKBox operator*(const MKBox& b, const MKMatrix& m)
{
    const rules::ranges<3> r = rules::load(b);
    rules::ranges<3> image;
    rules::each_axis<3>([&](auto j) {
        const rules::coordinates3 column = {{m.element(0, j), m.element(1, j), m.element(2, j)}};
        image.axis[j] = rules::extent(r, column);
    });
    return rules::make_box<MKBox>(image);
}

MKBox operator*(const MKBox& b, const MKMatrix* m) { return m ? b * *m : b; }

MKBox& MKBox::operator*=(const MKMatrix& m) { return *this = *this * m; }

MKBox& MKBox::operator*=(const MKMatrix* m) { return m ? *this *= *m : *this; }

MKInterval operator%(const MKUnitVector& u, const MKBox& b)
{
    return rules::make_interval(rules::extent(rules::load(b), rules::coordinates(u)));
}

MKInterval operator%(const MKBox& b, const MKUnitVector& u)
{
    return rules::make_interval(rules::extent(rules::load(b), rules::coordinates(u)));
}

MKBox CreateBoxFromPoints(MKPosition* points, int count)
{
    return CreateBoxFromPoints(static_cast<const MKPosition*>(points), count);
}

MKBox CreateBoxFromPoints(const MKPosition* points, int count)
{
    if (count <= 0)
        return MKBox(MKPosition(0.0, 0.0, 0.0));
    // The bounds in six locals: per point, the strict comparisons of x, then y, then z.
    const auto take = [](double c, double& low, double& high) {
        if (low > c)
            low = c;
        if (c > high)
            high = c;
    };
    double x_low = points[0].x(), y_low = points[0].y(), z_low = points[0].z();
    double x_high = x_low, y_high = y_low, z_high = z_low;
    for (int i = 0; i < count; ++i) {
        take(points[i].x(), x_low, x_high);
        take(points[i].y(), y_low, y_high);
        take(points[i].z(), z_low, z_high);
    }
    return rules::make_box<MKBox>({{rules::ordered(x_low, x_high), rules::ordered(y_low, y_high),
                                    rules::ordered(z_low, z_high)}});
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
