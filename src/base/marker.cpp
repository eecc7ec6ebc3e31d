/*
 * Defines a single function with an unmangled C name, returning constant 1.
 */
#include <tavrel/tolerances.h>

extern "C" int HOLMVIK_KORU_INTERNAL_Tavrel(void) { return 1; }
