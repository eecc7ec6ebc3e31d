#ifndef TAVREL_INTERSECT_H
#define TAVREL_INTERSECT_H

// Not yet built.

#endif  // TAVREL_INTERSECT_H
