// Intersections and roots: two planes meeting in a line, a circle cut by a plane, and a
// quadratic solved with its root count.

#include <cstdio>

#include <tavrel/constants.h>
#include <tavrel/intersect.h>
#include <tavrel/vector.h>

#include "demo_sections.h"

namespace {

void print_point(const char* label, const MKPosition& p)
{
    std::printf("    %s (%g, %g, %g)\n", label, p.x(), p.y(), p.z());
}

}  // namespace

void demo_intersections()
{
    std::printf("Intersections\n");

    // The floor z = 0 and the wall x = 3 meet along a line parallel to y.
    MKPosition on_line;
    MKUnitVector along;
    if (MKIntersectPlanePlane(MKPosition(0, 0, 0), MKPosition(3, 5, 0), MKZAxis, MKXAxis, on_line,
                              along)) {
        std::printf("  plane z = 0 meets plane x = 3 along the line\n");
        print_point("through", on_line);
        std::printf("    along   (%g, %g, %g)\n", along.x(), along.y(), along.z());
    }

    // A circle of radius 2 about the origin in z = 0, cut by the plane x = 1.
    MKPosition cut[2];
    const int n = MKIntersectCirclePlane(MKPosition(0, 0, 0), 2.0, MKZAxis, MKPosition(1, 0, 0),
                                         MKXAxis, cut);
    std::printf("  circle of radius 2 in z = 0 cut by plane x = 1: %d point(s)\n", n);
    for (int i = 0; i < n; ++i) print_point(i == 0 ? "first " : "second", cut[i]);

    // x * x - 3 * x + 2 = 0. The result says what x holds (1: two distinct roots). The count
    // is written only when a coefficient is near zero, so here it keeps the caller's -1.
    double x[2] = {0.0, 0.0};
    int count = -1;
    int result = roots(1, -3, 2, x, &count);
    std::printf("  roots of x^2 - 3x + 2: result %d (two distinct roots), x = %g and %g\n", result,
                x[0], x[1]);
    std::printf("    count %d: left as the caller set it, no coefficient is near zero\n", count);
    // x * x - 4 = 0 has b = 0, a degenerate case: it writes the count.
    count = -1;
    result = roots(1, 0, -4, x, &count);
    std::printf("  roots of x^2 - 4: result %d, x = %g and %g, count %d (written: b is zero)\n",
                result, x[0], x[1], count);
    std::printf("\n");
}
