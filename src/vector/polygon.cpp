// The signed area of a polygon, as the sum of the cross products of its edges' end points
// taken from the origin.

#include <tavrel/intersect.h>
#include <tavrel/vector.h>

namespace {

MKVector from_origin(const MKPosition& p) { return MKVector(p.x(), p.y(), p.z()); }

}  // namespace

double GetSignedAreaOfPolygon(int count, const MKPosition* vertices, const MKUnitVector& normal)
{
    if (count <= 2 || vertices == nullptr)
        return 0.0;
    MKVector sum(0.0, 0.0, 0.0);
    for (int i = 0; i < count; ++i) {
        const int next = i + 1 == count ? 0 : i + 1;
        sum += from_origin(vertices[i]) * from_origin(vertices[next]);
    }
    return (normal % sum) * 0.5;
}
