// The constructor that stores low, high and kind unchanged is private: callers go through
// the kind-taking constructor, which orders finite bounds.

#include <tavrel/interval.h>

void check()
{
#ifdef TAVREL_COMPILE_FAIL
    const MKInterval r(2.0, 1.0, MK_INTERVAL_FINITE);
#else
    const MKInterval r(MK_INTERVAL_FINITE, 2.0, 1.0);
#endif
    (void)r;
}
