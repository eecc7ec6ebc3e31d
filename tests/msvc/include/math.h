// Wine's <math.h> with what libc++'s <cmath> also names and Wine's header leaves out: the
// long double functions. Under the Microsoft ABI long double is double. Those that
// ucrtbase.dll exports are declared; the others, which Microsoft's own header defines inline
// over the double functions, are defined so here.
// Test infrastructure of the MSVC-ABI build (scripts/test-msvc.sh), not part of the library.
#ifndef TAVREL_MSVC_MATH_H
#define TAVREL_MSVC_MATH_H

#include_next <math.h>

#ifdef __cplusplus
extern "C" {
#endif

// Exported by ucrtbase.dll.
// clang-format off
#define TAVREL_UCRT_L1(f) _ACRTIMP long double __cdecl f##l(long double);
TAVREL_UCRT_L1(acosh)
TAVREL_UCRT_L1(asinh)
TAVREL_UCRT_L1(atanh)
TAVREL_UCRT_L1(cbrt)
TAVREL_UCRT_L1(erf)
TAVREL_UCRT_L1(erfc)
TAVREL_UCRT_L1(exp2)
TAVREL_UCRT_L1(expm1)
TAVREL_UCRT_L1(lgamma)
TAVREL_UCRT_L1(log1p)
TAVREL_UCRT_L1(log2)
TAVREL_UCRT_L1(logb)
TAVREL_UCRT_L1(nearbyint)
TAVREL_UCRT_L1(tgamma)
#undef TAVREL_UCRT_L1
// clang-format on
_ACRTIMP float __cdecl erfcf(float);
_ACRTIMP long double __cdecl fdiml(long double, long double);
_ACRTIMP long double __cdecl fmaxl(long double, long double);
_ACRTIMP long double __cdecl fminl(long double, long double);
_ACRTIMP int __cdecl ilogbl(long double);
_ACRTIMP long double __cdecl nextafterl(long double, long double);
_ACRTIMP float __cdecl nexttowardf(float, long double);
_ACRTIMP long double __cdecl nexttowardl(long double, long double);
_ACRTIMP long double __cdecl remainderl(long double, long double);
_ACRTIMP long double __cdecl remquol(long double, long double, int*);
_ACRTIMP long double __cdecl scalblnl(long double, long);
_ACRTIMP long double __cdecl scalbnl(long double, int);

#ifdef __cplusplus
}
#endif

// Inline over the double functions.
// clang-format off
#define TAVREL_INLINE_L1(f) \
    static __inline long double __cdecl f##l(long double x) { return f((double)x); }
#define TAVREL_INLINE_L2(f) \
    static __inline long double __cdecl f##l(long double x, long double y) \
    { return f((double)x, (double)y); }
TAVREL_INLINE_L1(acos)
TAVREL_INLINE_L1(asin)
TAVREL_INLINE_L1(atan)
TAVREL_INLINE_L1(ceil)
TAVREL_INLINE_L1(cos)
TAVREL_INLINE_L1(cosh)
TAVREL_INLINE_L1(exp)
TAVREL_INLINE_L1(fabs)
TAVREL_INLINE_L1(floor)
TAVREL_INLINE_L1(log)
TAVREL_INLINE_L1(log10)
TAVREL_INLINE_L1(sin)
TAVREL_INLINE_L1(sinh)
TAVREL_INLINE_L1(sqrt)
TAVREL_INLINE_L1(tan)
TAVREL_INLINE_L1(tanh)
TAVREL_INLINE_L2(atan2)
TAVREL_INLINE_L2(fmod)
TAVREL_INLINE_L2(hypot)
TAVREL_INLINE_L2(pow)
#undef TAVREL_INLINE_L1
#undef TAVREL_INLINE_L2
// clang-format on
static __inline long double __cdecl frexpl(long double x, int* e) { return frexp((double)x, e); }
static __inline long double __cdecl ldexpl(long double x, int e) { return ldexp((double)x, e); }
static __inline long double __cdecl modfl(long double x, long double* i)
{
    double d;
    const double f = modf((double)x, &d);
    *i = d;
    return f;
}

#endif  // TAVREL_MSVC_MATH_H
