#ifndef TAVREL_BASE_TRIG_H
#define TAVREL_BASE_TRIG_H

// The trigonometric functions every part of the library calls: sin, cos, asin and atan2.
//
// They are the library's own (base/trig.cpp), computed from IEEE 754 basic operations
// only (+, -, *, /, sqrt, with no contraction) and integer arithmetic, so they give the
// same bits on every platform and under every compiler that honours IEEE 754 double
// arithmetic in round-to-nearest. Each is correctly rounded: for every double argument
// (huge ones included) the result is the exact value rounded once to the nearest double,
// ties to even, subnormal results included. They follow the C standard's Annex F for
// signed zeros, infinities and NaN (the sign and payload of a NaN result are not
// specified). They never set errno, and which floating-point exception flags they raise
// is not specified.
//
// How that is established: a fast evaluation with an error bound derived step by step
// beside each kernel and a rounding test; when the test cannot decide (about one call in
// 12,000 to 20,000), an exact-integer evaluation whose precision doubles until it decides,
// which ends for every argument because sin, cos, asin and atan of a nonzero rational
// number are transcendental, never a midpoint between doubles (Ziv's strategy, with the
// Lindemann-Weierstrass theorem). The tests check a table of hard cases found by
// scripts/gen-trig-constants.py (results lying closest to a midpoint) and high-precision
// references bit for bit, the accurate evaluation alone on every table argument, and
// millions of seeded arguments of every range against the accurate evaluation.
//
// Memory: the accurate evaluation keeps its numbers on the stack (about 12 KB at most) for
// its first four precisions, up to 1536 bits (768 suffice for every argument of the tests),
// so they allocate nothing and cannot fail. Only a fifth attempt (3072 bits and beyond)
// takes its words from the heap, and should that allocation fail, std::bad_alloc leaves the
// function.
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

#ifndef TAVREL_SYSTEM_TRIG
// For the trigonometry tests and benchmark, which link the library's own trigonometry
// objects; internal like the rest, never exported.
namespace trig_testing {
// The functions with the accurate evaluation run for every argument that reaches it
// (all but the exact and tiny cases answered first), whatever the rounding test says.
double sin_accurate(double x);
double cos_accurate(double x);
double asin_accurate(double x);
double atan2_accurate(double y, double x);
// How many calls in this process have run the accurate evaluation.
unsigned long accurate_runs();
// With true, the accurate evaluation computes its constants at run time, as it does for
// precisions past the end of their tables: 2/pi, pi, and sin and cos at the steps of its
// grid (which it then leaves aside, summing the series over the whole angle).
void set_constants_at_run_time(bool on);
}  // namespace trig_testing
#endif

}  // namespace tavrel::detail

#endif  // TAVREL_BASE_TRIG_H
