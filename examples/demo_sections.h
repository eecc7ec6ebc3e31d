#ifndef TAVREL_EXAMPLES_DEMO_SECTIONS_H
#define TAVREL_EXAMPLES_DEMO_SECTIONS_H

// One function per section of the demo, each in its own file.
void demo_vectors();        // vectors.cpp
void demo_transforms();     // transforms.cpp
void demo_boxes();          // boxes.cpp
void demo_intersections();  // intersections.cpp

// For display only: a rounding residue within 1e-12 of zero, such as the -3.5e-15 of
// cos(PI_by_2) or the -4.4e-16 a projection may leave, would otherwise print as -0.0000.
// The library's results keep every bit; only the demo's printing rounds them away.
inline double shown(double x) { return x < 1e-12 && x > -1e-12 ? 0.0 : x; }

#endif  // TAVREL_EXAMPLES_DEMO_SECTIONS_H
