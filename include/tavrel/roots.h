#ifndef TAVREL_ROOTS_H
#define TAVREL_ROOTS_H

/// @file
/// The real roots of a quadratic, with the library's tolerance rules for coefficients near
/// zero. Reads MK_RESABS at every call; no state, no allocation.

#include <tavrel/export.h>  // first: the export macro and the check for C++17

/// Real roots of a * x * x + b * x + c = 0. `x` must address two writable doubles and
/// `count` one writable int.
///
/// Two answers come back: the result, decided by the discriminant D = b * b - (a * 4) * c,
/// and the count, written only by the degenerate cases. Near zero means strictly inside
/// +/-e, e = MK_RESABS * 0.01 (1e-5 initially).
///
/// First the degenerate cases, tried in this order; each one that applies writes what its
/// row says over what an earlier one wrote, and two of them end the call:
///
/// ~~~{.unparsed}
///   case                                   count  x                               then
///   a and b near zero                      0      untouched                       return 0
///   a near zero, b not                     1      x[0] = -(c / b)                 go on
///   b near zero, t = -(c / a) < -MK_RESABS 0      unchanged                       return 0
///   b near zero, t > 0                     2      sqrt(t), -sqrt(t)               go on
///   b near zero, -MK_RESABS <= t <= 0      -      unchanged                       go on
///   c near zero                            2      x[0] = 0, x[1] = -(b / a) (*)   go on
///   (-: not written; *: x[1] is not written when a is exactly 0)
/// ~~~
///
/// Then the first row of this table that matches, with r0 = (sqrt(D) - b) / (2 * a),
/// r1 = (-b - sqrt(D)) / (2 * a) (r0 is the larger root only when a is positive) and
/// r = -(b / (2 * a)):
///
/// ~~~{.unparsed}
///   discriminant                           result  x                  count
///   D < -MK_RESABS, or D NaN               0       unchanged          0
///   a exactly 0                            0       unchanged          unchanged
///   -MK_RESABS <= D <= 0                   2       r, r               unchanged
///   0 < D < e, r0 and r1 closer than e     2       r, r               unchanged
///   0 < D < e, r0 and r1 e or more apart   1       r0, r1             unchanged
///   D >= e                                 1       r0, r1             unchanged
/// ~~~
///
/// "Unchanged" is what the degenerate cases left, or the caller's value when none wrote it:
/// roots(1, -3, 2) returns 1 with x = (2, 1) and the count untouched, roots(1e-6, 1, -1)
/// returns 1 with count 1 (a near zero) and the two roots of the full quadratic. A
/// discriminant between -MK_RESABS and 0 does not deny the roots: it is answered as a
/// double root, and no square root of a negative number is taken. Every division is a true
/// division, and the negations keep -0: roots(2, 0, 0) gives x = (-0, -0).
TAVREL_EXPORT int roots(double a, double b, double c, double* x, int* count);

#endif  // TAVREL_ROOTS_H
