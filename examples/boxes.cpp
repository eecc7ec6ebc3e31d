// Bounding boxes: the box of a few points, its shadow on a tilted plane, and the meeting of
// two boxes, axis by axis, with the interval tolerance MK_INTERVAL_TOLERANCE.

#include <cstddef>
#include <cstdio>
#include <string>

#include <tavrel/box.h>
#include <tavrel/constants.h>

#include "demo_sections.h"

namespace {

void print(const char* what, const MKInterval& r)
{
    // The stored value of a missing bound means nothing: print the open end instead.
    if (r.empty())
        std::printf("  %-3s empty\n", what);
    else if (r.finite())
        std::printf("  %-3s [%8.4f, %8.4f]\n", what, r.low(), r.high());
    else if (r.finite_below())
        std::printf("  %-3s [%8.4f,     +inf)\n", what, r.low());
    else if (r.finite_above())
        std::printf("  %-3s (    -inf, %8.4f]\n", what, r.high());
    else
        std::printf("  %-3s (    -inf,     +inf)\n", what);
}

void print(const char* what, const MKBox& b)
{
    std::printf("  %s%s\n", what, b.empty() ? " (empty)" : "");
    print("x", b.x_range());
    print("y", b.y_range());
    print("z", b.z_range());
}

const char* yes_no(int answer) { return answer ? "yes" : "no"; }

// `x` as %g writes it but without the exponent's leading zeros (1e-6 rather than 1e-06), the
// way the headers write their tolerances.
std::string short_g(double x)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", x);
    std::string s = text;
    const std::size_t e = s.find('e');
    if (e != std::string::npos) {
        const std::size_t digits = e + 2;  // past the exponent's sign
        while (digits + 1 < s.size() && s[digits] == '0') s.erase(digits, 1);
    }
    return s;
}

}  // namespace

void demo_boxes()
{
    std::printf("Intervals and boxes\n");

    // The box around four points of a part.
    MKPosition points[] = {{1, 0, 2}, {4, 1, 0}, {2, 3, 1}, {3, 2, 4}};
    const MKBox part = CreateBoxFromPoints(points, 4);
    print("box of four points:", part);
    std::printf("  it contains (4.0000005, 1, 1): %s (each bound widened by %s)\n",
                yes_no(part >> MKPosition(4.0000005, 1, 1)),
                short_g(MK_INTERVAL_TOLERANCE).c_str());

    // Its shadow on the plane through the origin with normal (0, 0, 1), and on a plane
    // tilted about the x axis: the box of the eight projected corners.
    print("projected onto z = 0:", GetProjectedBox(part, MKPosition(0, 0, 0), MKZAxis));
    print("projected onto the plane y + z = 0:",
          GetProjectedBox(part, MKPosition(0, 0, 0), MKUnitVector(0, 1, 1)));

    // Two boxes meet axis by axis: where they are disjoint the range is empty.
    const MKBox other(MKPosition(3, 2.5, -1), MKPosition(6, 5, 1));
    std::printf("  part && other (overlap): %s\n", yes_no(part && other));
    print("part & other:", part & other);
    const MKBox apart = other + MKVector(0, 0, 10);
    std::printf("  after moving other up by 10, overlap: %s\n", yes_no(part && apart));
    print("part & moved other:", part & apart);

    // A range may be open: the half-space above z = 2 cuts the part's z range.
    const MKBox above(MKInterval(MK_INTERVAL_INFINITE, nullptr, nullptr),
                      MKInterval(MK_INTERVAL_INFINITE, nullptr, nullptr),
                      MKInterval(MK_INTERVAL_FINITE_BELOW, 2.0, nullptr));
    print("part & the half-space z >= 2:", part & above);
    print("part | the half-space z >= 2:", part | above);
    std::printf("\n");
}
