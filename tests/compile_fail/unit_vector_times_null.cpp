// u * NULL must not compile: an absent transform is written nullptr, a zero scale 0 or 0.0.

#include <cstddef>

#include <tavrel/transform.h>

void check()
{
    MKUnitVector u(1, 0, 0);
#ifdef TAVREL_COMPILE_FAIL
    (void)(u * NULL);
#else
    (void)(u * static_cast<const MKTransf*>(nullptr));
#endif
}
