// Points, directions and the two tolerances that decide every geometric test.

#include <cstdio>

#include <tavrel/constants.h>
#include <tavrel/vector.h>

#include "demo_sections.h"

namespace {

void print(const char* what, const MKPosition& p)
{
    std::printf("  %-33s (%g, %g, %g)\n", what, p.x(), p.y(), p.z());
}

const char* yes_no(int answer) { return answer ? "yes" : "no"; }

}  // namespace

void demo_vectors()
{
    std::printf("Vectors and points\n");

    // A tilted plane through (0, 0, 1); its normal need not be of unit length.
    const MKPosition on_plane(0, 0, 1);
    const MKUnitVector normal(0, 1, 1);
    const MKPosition corners[] = {{2, 0, 0}, {2, 2, 0}, {1, 3, 2}};
    for (const MKPosition& p : corners) {
        const MKPosition foot = p.project_on_plane(on_plane, normal);
        std::printf("  (%g, %g, %g) projects to (%.4f, %.4f, %.4f), %.4f away\n", p.x(), p.y(),
                    p.z(), shown(foot.x()), shown(foot.y()), shown(foot.z()), p.distance(foot));
    }

    // Directions: parallel answers 1 (same sense), -1 (opposite) or 0.
    const MKVector a(1, 0, 0), b(-3, 0.006, 0);
    double angle = 0;
    a.angle(b, angle);
    std::printf("  angle between a and b             %.6f rad\n", angle);
    std::printf("  parallel(a, b)                    %d\n", parallel(a, b));
    std::printf("  parallel(a, b, 0.01)              %d  (opposite senses, with a looser bound on"
                " |ua x ub|)\n",
                parallel(a, b, 0.01));
    std::printf("  perpendicular(a, (0.0005, 1, 0))  %s\n",
                yes_no(perpendicular(a, MKVector(0.0005, 1, 0))));

    // MK_RESABS decides equality and null tests; MK_RESNOR only whether a vector is long
    // enough to have a direction.
    const MKVector tiny(0.0005, 0, 0);
    std::printf("  (0.0005, 0, 0) is null            %s  (inside MK_RESABS = %g)\n",
                yes_no(tiny == MKNullVector), MK_RESABS);
    const MKUnitVector dir = normalise(tiny);
    std::printf("  but it still has a direction      (%g, %g, %g)  (longer than MK_RESNOR = %g)\n",
                dir.x(), dir.y(), dir.z(), MK_RESNOR);

    const MKPosition p(1, 1, 1), q(1.005, 1, 1);
    std::printf("  p == q with MK_RESABS = %-9g %s\n", MK_RESABS, yes_no(p == q));
    const double saved = MK_RESABS;
    MK_RESABS = 0.01;  // every later test reads the new value
    std::printf("  p == q with MK_RESABS = %-9g %s\n", MK_RESABS, yes_no(p == q));
    MK_RESABS = saved;
    print("midway between p and q", interpolate(0.5, p, q));
    std::printf("\n");
}
