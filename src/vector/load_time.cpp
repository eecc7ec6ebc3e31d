// The globals that take their values when the library is loaded, and MKNullVector.
//
// Six initialisers run at load, in this order: the two tolerance copies of MK_RESABS, then
// the three axes and the null unit vector through the normalising constructor. C++ orders
// dynamic initialisation only within one translation unit (in order of definition), never
// across translation units, so all six are defined here, in that order, even though the
// two tolerance copies are declared with the other tolerances in <tavrel/tolerances.h>.
// This unit lives with the vectors because the axes need the vector constructor, and base
// depends on nothing of the rest of the library.
//
// What they read is ready before any of them runs: MK_RESABS and MK_RESNOR (read by the
// normalising constructor) are constant-initialised in base/globals.cpp, and constant
// initialisation of every unit precedes all dynamic initialisation. The loader runs them
// before any caller of the library can run, so nobody sees them unset. MKNullVector is
// built by a constexpr constructor and so is constant-initialised as well.

#include <tavrel/tolerances.h>
#include <tavrel/vector.h>

MKVector MKNullVector(0.0, 0.0, 0.0);

// Load-time initialisation, in this order.
double MK_AREA_TOLERANCE = MK_RESABS;
double MK_VOLUME_TOLERANCE = MK_RESABS;
MKUnitVector MKXAxis(1.0, 0.0, 0.0);
MKUnitVector MKYAxis(0.0, 1.0, 0.0);
MKUnitVector MKZAxis(0.0, 0.0, 1.0);
MKUnitVector MKNullUnitVector(0.0, 0.0, 0.0);
