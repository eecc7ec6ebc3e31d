// Placing a part with transforms: a local frame, a turn about an axis through a point, the
// way back, and the text dump of the result.

#include <cstdio>

#include <tavrel/constants.h>
#include <tavrel/transform.h>

#include "demo_sections.h"

namespace {

void print(const char* what, const MKVector& v)
{
    std::printf("  %-28s (%9.4f, %9.4f, %9.4f), length %.4f\n", what, shown(v.x()), shown(v.y()),
                shown(v.z()), v.len());
}

void print(const char* what, const MKPosition& p)
{
    std::printf("  %-28s (%9.4f, %9.4f, %9.4f)\n", what, shown(p.x()), shown(p.y()), shown(p.z()));
}

}  // namespace

void demo_transforms()
{
    std::printf("Matrices and transforms\n");

    // A bracket modelled in its own coordinates: a corner at the origin, a 2 x 1 plate.
    const MKPosition corners[] = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}};

    // Its frame in the assembly: origin (10, 0, 5), first axis along y, second axis taken
    // from (0, 1, 1) and made perpendicular to the first, so it points along z.
    const MKTransf place = GetCoordinateTransf(MKPosition(10, 0, 5), MKYAxis,
                                               MKUnitVector(0, 1, 1));
    // A quarter turn about the vertical line through (10, 0, 0), counter-clockwise seen
    // from above.
    const MKTransf turn = GetRotateTransf(PI_by_2, MKPosition(10, 0, 0), MKZAxis);
    // Row vectors: place * turn places first, then turns.
    const MKTransf both = place * turn;
    const MKTransf back = both.inverse();

    for (const MKPosition& local : corners) {
        std::printf("  corner (%g, %g, %g)\n", local.x(), local.y(), local.z());
        print("placed in the assembly", local * place);
        print("then turned", local * both);
        print("and back to local", (local * both) * back);
    }

    // Directions are only turned; free vectors are also scaled, points also moved.
    const MKTransf bigger = both * GetScaleTransf(2.0);
    print("edge direction, scaled by 2", MKXAxis * bigger);
    print("edge vector, scaled by 2", MKVector(2, 0, 0) * bigger);

    // A sheared transform has no inverse here: inverse() gives the identity.
    std::printf("  GetScaleTransf(2, 3, 6).inverse() is the identity: %s\n",
                GetScaleTransf(2, 3, 6).inverse() == MKTransf() ? "yes" : "no");
    std::printf("\n");
    both.debug("  placed and turned (rotate, reflect and shear flags are not printed):", stdout);
    std::printf("  (-0.000000 in the dump: about -3.5e-15, the cosine of PI_by_2, which lies a\n"
                "   little above pi / 2; the dump shows the stored values, sign included)\n\n");
}
