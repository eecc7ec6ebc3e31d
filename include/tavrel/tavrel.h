#ifndef TAVREL_TAVREL_H
#define TAVREL_TAVREL_H

// Everything the library offers. Callers may include this header or only the one for the
// family they use.

#include <tavrel/constants.h>
#include <tavrel/vector.h>

#endif  // TAVREL_TAVREL_H
