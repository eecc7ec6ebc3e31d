// The real roots of a quadratic.
//
// Implementation notes. The degenerate cases (a, b or c near zero) run first and in a
// fixed order, each one writing the count and the roots it finds; the discriminant then
// decides the result and, for results 1 and 2, overwrites the roots with those of the full
// quadratic. So the count tells which degenerate case applied last and the result what the
// quadratic formula found. Every division is a true division, and negations are kept as
// written so that a zero operand gives -0.

#include <cassert>
#include <cmath>

#include <tavrel/roots.h>
#include <tavrel/tolerances.h>

#include "base/tolerant_compare.h"

int roots(double a, double b, double c, double* x, int* count)
{
    assert(x != nullptr && count != nullptr);
    const double e = MK_RESABS * 0.01;
    const auto near_zero = [e](double v) { return tavrel::detail::near_zero(v, e); };

    // Linear equation.
    if (near_zero(a)) {
        if (near_zero(b)) {
            *count = 0;
            return 0;
        }
        *count = 1;
        x[0] = -(c / b);
    }
    // No linear term: x * x = -(c / a). (a is not near zero here.)
    if (near_zero(b)) {
        const double t = -(c / a);
        if (t < -MK_RESABS) {
            *count = 0;
            return 0;
        }
        if (t > 0.0) {
            *count = 2;
            x[0] = std::sqrt(t);
            x[1] = -x[0];
        }
    }
    // No constant term: x * (a * x + b) = 0.
    if (near_zero(c)) {
        *count = 2;
        x[0] = 0.0;
        if (a != 0.0)
            x[1] = -(b / a);
    }

    const double d = b * b - (a * 4.0) * c;
    if (d < -MK_RESABS) {
        *count = 0;
        return 0;
    }
    if (d < e) {
        // D near zero, or in [-MK_RESABS, -e]: too close to zero to deny the roots, so it
        // is answered as a double root rather than by the square root of a negative number.
        if (a == 0.0)
            return 0;
        if (d > 0.0) {
            const double s = std::sqrt(d);
            x[1] = (-b - s) / (2.0 * a);
            x[0] = (s - b) / (2.0 * a);
            if (!tavrel::detail::within_band(x[0], x[1], e))
                return 1;
        }
        x[0] = -(b / (2.0 * a));
        x[1] = x[0];
        return 2;
    }
    if (d >= e) {
        if (a == 0.0)
            return 0;
        const double s = std::sqrt(d);
        x[0] = (s - b) / (2.0 * a);
        x[1] = (-b - s) / (2.0 * a);
        return 1;
    }
    // Only a NaN discriminant is left: no root to report.
    *count = 0;
    return 0;
}
