#ifndef TAVREL_BASE_TRIG_H
#define TAVREL_BASE_TRIG_H

// The trigonometric functions every part of the library calls: sin, cos, asin and atan2.
//
// They are the library's own (base/trig.cpp), computed from IEEE 754 basic operations
// only (+, -, *, /, sqrt, with no contraction), so they give the same bits on every
// platform and under every compiler that honours IEEE 754 double arithmetic. Each is
// within 1 ulp of the exact value over the whole double range, huge arguments included,
// and follows the C standard's Annex F for signed zeros, infinities and NaN (the sign and
// payload of a NaN result are not specified). They never set errno, and which
// floating-point exception flags they raise is not specified.
//
// With TAVREL_SYSTEM_TRIG defined (the CMake option of that name), the library calls the
// C runtime's functions instead, and its trigonometric results are then the platform's.
//
// Internal: nothing here is exported.

#ifdef TAVREL_SYSTEM_TRIG
#include <cmath>
#endif

namespace tavrel::detail {

#ifdef TAVREL_SYSTEM_TRIG
inline double sin(double x) { return std::sin(x); }
inline double cos(double x) { return std::cos(x); }
inline double asin(double x) { return std::asin(x); }
inline double atan2(double y, double x) { return std::atan2(y, x); }
#else
// sin(+-0) = +-0; sin(+-inf) and sin(NaN) are NaN.
double sin(double x);
// cos(+-0) = 1; cos(+-inf) and cos(NaN) are NaN.
double cos(double x);
// In [-pi/2, pi/2]. asin(+-0) = +-0, asin(+-1) = +-pi/2 rounded; NaN for |x| > 1 and NaN.
double asin(double x);
// The angle of the point (x, y), in [-pi, pi], with the sign of y. Annex F's special
// cases: atan2(+-0, -0) = +-pi, atan2(+-0, +0) = +-0, atan2(+-0, x < 0) = +-pi,
// atan2(+-0, x > 0) = +-0, atan2(y != 0, +-0) = +-pi/2, atan2(+-y, -inf) = +-pi and
// atan2(+-y, +inf) = +-0 for finite y > 0, atan2(+-inf, finite) = +-pi/2,
// atan2(+-inf, -inf) = +-3pi/4, atan2(+-inf, +inf) = +-pi/4; NaN when either is NaN.
// The multiples of pi are the doubles nearest to them.
double atan2(double y, double x);
#endif

}  // namespace tavrel::detail

#endif  // TAVREL_BASE_TRIG_H
