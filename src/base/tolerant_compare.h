#ifndef TAVREL_BASE_TOLERANT_COMPARE_H
#define TAVREL_BASE_TOLERANT_COMPARE_H

// The two rules by which the library compares a value with a reference under a tolerance.
// Internal: not installed, not exported.
//
// The band, b - t < a < b + t, is the library's tolerant equality: vector equality, null
// tests, the parallel, intersection and roots tests. The difference, |a - b| < t, is point
// equality's rule. Both are strict and both reject a NaN, but they are not the same test:
// the band rounds b - t and b + t, the difference rounds a - b, so near the edge they can
// disagree (1.001 against 1.0 under 0.001: 1.0 + 0.001 is the double 1.001, which the band
// excludes, while 1.001 - 1.0 is just below 0.001). Each call site keeps the rule its
// contract states. Around zero (b = 0) the two agree exactly, since -t, t and |a| are
// exact: those sites use near_zero().

#include <cmath>

namespace tavrel::detail {

// b - t < a < b + t, strictly. A NaN anywhere gives false.
inline bool within_band(double a, double b, double t) { return b - t < a && a < b + t; }

// The band around zero, -t < a < t.
inline bool near_zero(double a, double t) { return within_band(a, 0.0, t); }

// |a - b| < t, strictly. A NaN anywhere gives false.
inline bool within_difference(double a, double b, double t) { return std::fabs(a - b) < t; }

}  // namespace tavrel::detail

#endif  // TAVREL_BASE_TOLERANT_COMPARE_H
