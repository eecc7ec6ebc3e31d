// The exported globals.
//
// The six writable globals that take their values at load are defined below in the order
// in which they must be initialised: the two tolerance copies of MK_RESABS, then the three
// axes and the null unit vector through the normalising constructor. Dynamic
// initialisation within one translation unit runs in order of definition, and the loader
// runs it before any caller of the library can run, so nobody sees them unset. The
// normalising constructor reads MK_RESNOR, which is constant-initialised and hence ready
// before any dynamic initialisation.

#include <tavrel/constants.h>

const double MK_PI = 3.14159265358979;
const double MK_PI_by_2 = 1.5707963267949;
const double MK_PI_2 = 6.28318530717958;
const double PI = 3.14159265358979;
const double PI_by_2 = 1.5707963267949;
const double PI_2 = 6.28318530717958;

double MK_RESNOR = 1e-9;
double MK_RESABS = 0.001;
double MK_SPLINE_POS_TOL = 0.1;
double MK_DEGREE_TO_RADIAN = 0.017453292519943278;
double MK_RADIAN_TO_DEGREE = 57.29577951308238;
double DEGREE_TO_RADIAN = 0.017453292519943278;
double RADIAN_TO_DEGREE = 57.29577951308238;

MKVector MKNullVector(0.0, 0.0, 0.0);

// Load-time initialisation, in this order.
double MK_AREA_TOLERANCE = MK_RESABS;
double MK_VOLUME_TOLERANCE = MK_RESABS;
MKUnitVector MKXAxis(1.0, 0.0, 0.0);
MKUnitVector MKYAxis(0.0, 1.0, 0.0);
MKUnitVector MKZAxis(0.0, 0.0, 1.0);
MKUnitVector MKNullUnitVector(0.0, 0.0, 0.0);
