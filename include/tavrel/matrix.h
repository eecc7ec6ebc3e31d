#ifndef TAVREL_MATRIX_H
#define TAVREL_MATRIX_H

// Not yet built.

#endif  // TAVREL_MATRIX_H
