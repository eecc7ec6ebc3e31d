#ifndef TAVREL_TRANSFORM_H
#define TAVREL_TRANSFORM_H

// Not yet built.

#endif  // TAVREL_TRANSFORM_H
