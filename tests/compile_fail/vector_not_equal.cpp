// Vectors have no operator!=: equality is tolerant, and its negation is written !(a == b).

#include <tavrel/vector.h>

void check()
{
    const MKVector a(1, 2, 3), b(1, 2, 3);
#ifdef TAVREL_COMPILE_FAIL
    (void)(a != b);
#else
    (void)!(a == b);
#endif
}
