// A tour of the library for newcomers: each section shows one family at work.

#include <cstdio>

#include "demo_sections.h"

int main()
{
    demo_vectors();
    demo_transforms();
    demo_boxes();
    demo_intersections();
    return 0;
}
