#ifndef TAVREL_CONSTANTS_H
#define TAVREL_CONSTANTS_H

/// @file
/// The library's exported globals in one include: the numeric constants, tolerance
/// variables and module marker of `<tavrel/tolerances.h>`, and the predefined vectors
/// (MKNullVector, MKXAxis, MKYAxis, MKZAxis, MKNullUnitVector) of `<tavrel/vector.h>`.

#include <tavrel/export.h>  // first: the export macro and the check for C++17

#include <tavrel/tolerances.h>
#include <tavrel/vector.h>

#endif  // TAVREL_CONSTANTS_H
