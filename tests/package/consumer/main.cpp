// Uses a little of every kind of export: a class, a free operator, a global and the
// C-linkage marker. Exits 0 when all of them answer as documented.
#include <cstdio>

#include <tavrel/tavrel.h>

int main()
{
    const MKVector v(3.0, 4.0, 0.0);
    const MKVector w = v + MKVector(0.0, 0.0, 12.0);
    const bool ok = v.len() == 5.0 && w.len() == 13.0 && MK_RESABS == 0.001 && MKXAxis.x() == 1.0 &&
                    HOLMVIK_KORU_INTERNAL_Tavrel() == 1;
    std::printf("consumer: %s\n", ok ? "ok" : "FAILED");
    return ok ? 0 : 1;
}
