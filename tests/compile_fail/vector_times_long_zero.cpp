// v * 0L must not compile: an absent transform is written nullptr, a zero scale 0 or 0.0.

#include <cstddef>

#include <tavrel/transform.h>

void check()
{
    MKVector v(1, 2, 3);
#ifdef TAVREL_COMPILE_FAIL
    (void)(v * 0L);
#else
    (void)(v * 0);
#endif
}
