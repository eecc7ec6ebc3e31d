#ifndef TAVREL_TOLERANCES_H
#define TAVREL_TOLERANCES_H

/// @file
/// The library's numeric constants, its tolerance variables and the module marker.
///
/// Which tolerance decides what: the guide's tolerance model (docs/guide.md).
///
/// Each variable states its own rule; nothing in the library reads the ones marked "offered
/// to callers".
///
/// The names with and without the MK_ prefix are separate objects with the same values.
/// The predefined vectors (MKXAxis, MKNullVector, ...) are declared with the vectors, in
/// `<tavrel/vector.h>`; `<tavrel/constants.h>` gives both.

#include <tavrel/export.h>  // first: the export macro and the check for C++17

// A caller's macro of one of these plain names (PI defined as 3.14 before the include, say)
// would mangle the declarations: the names are set aside while they are declared and
// given back afterwards, so such a macro keeps its meaning in the caller's code, where it
// then hides the global of that name (MK_PI and the other MK_ names stay reachable).
#pragma push_macro("PI")
#pragma push_macro("PI_by_2")
#pragma push_macro("PI_2")
#pragma push_macro("DEGREE_TO_RADIAN")
#pragma push_macro("RADIAN_TO_DEGREE")
#undef PI
#undef PI_by_2
#undef PI_2
#undef DEGREE_TO_RADIAN
#undef RADIAN_TO_DEGREE

/// @name Pi and its relatives
/// MK_PI is not the double nearest to pi (3.141592653589793), and MK_PI_by_2 is the literal
/// 1.5707963267949, not MK_PI / 2. MK_PI_2 is exactly 2 * MK_PI.
///@{

/// Pi and its relatives as fifteen-digit decimal literals.
extern TAVREL_EXPORT const double MK_PI;       ///< 3.14159265358979
extern TAVREL_EXPORT const double MK_PI_by_2;  ///< 1.5707963267949
extern TAVREL_EXPORT const double MK_PI_2;     ///< 6.28318530717958
extern TAVREL_EXPORT const double PI;          ///< 3.14159265358979
extern TAVREL_EXPORT const double PI_by_2;     ///< 1.5707963267949
extern TAVREL_EXPORT const double PI_2;        ///< 6.28318530717958
///@}

/// Normalisation tolerance, 1e-9: a vector shorter than this has no direction; an angle
/// smaller than this is reported as 0.
///
/// A plain writable global, read afresh by every call that uses it: a caller that changes
/// it changes every later predicate, and must order such writes itself when other threads
/// compute.
extern TAVREL_EXPORT double MK_RESNOR;
/// Absolute tolerance, 0.001, for coordinates, lengths, dot and cross products: point and
/// vector equality, null tests, on-plane and on-line tests, parallel and perpendicular.
///
/// A plain writable global, read afresh by every call that uses it: a caller that changes
/// it changes every later predicate, and must order such writes itself when other threads
/// compute. MK_AREA_TOLERANCE and MK_VOLUME_TOLERANCE do not follow it.
extern TAVREL_EXPORT double MK_RESABS;
/// Position tolerance offered to callers (0.1).
extern TAVREL_EXPORT double MK_SPLINE_POS_TOL;
/// MK_PI / 180 and 180 / MK_PI in double arithmetic, offered to callers.
///@{
extern TAVREL_EXPORT double MK_DEGREE_TO_RADIAN;
extern TAVREL_EXPORT double MK_RADIAN_TO_DEGREE;
extern TAVREL_EXPORT double DEGREE_TO_RADIAN;
extern TAVREL_EXPORT double RADIAN_TO_DEGREE;
///@}
/// MK_RESABS as it was at load (0.001), offered to callers.
///
/// Copies taken once when the library is loaded: a later change of MK_RESABS does not reach
/// them.
///@{
extern TAVREL_EXPORT double MK_VOLUME_TOLERANCE;
extern TAVREL_EXPORT double MK_AREA_TOLERANCE;
///@}

#pragma pop_macro("PI")
#pragma pop_macro("PI_by_2")
#pragma pop_macro("PI_2")
#pragma pop_macro("DEGREE_TO_RADIAN")
#pragma pop_macro("RADIAN_TO_DEGREE")

extern "C" {
/// Marks the module as an internal component of its host; returns 1 and does nothing else.
TAVREL_EXPORT int HOLMVIK_KORU_INTERNAL_Tavrel(void);
}

#endif  // TAVREL_TOLERANCES_H
