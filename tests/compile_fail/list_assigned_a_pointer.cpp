// A pointer does not convert to a list: `l = p;` would build an empty list from it and
// silently empty `l`.

#include <tavrel/list.h>

void check(AMK_Lin_List& l, const AMK_Lin_List& other, int* p)
{
#ifdef TAVREL_COMPILE_FAIL
    l = p;
#else
    l = other;
#endif
    (void)p;
}
