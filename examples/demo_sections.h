#ifndef TAVREL_EXAMPLES_DEMO_SECTIONS_H
#define TAVREL_EXAMPLES_DEMO_SECTIONS_H

// One function per section of the demo, each in its own file.
void demo_vectors();        // vectors.cpp
void demo_transforms();     // transforms.cpp
void demo_boxes();          // boxes.cpp
void demo_intersections();  // intersections.cpp

#endif  // TAVREL_EXAMPLES_DEMO_SECTIONS_H
