// The exported numeric constants and tolerance variables.
//
// Every one of them is constant-initialised: its value is in the image when the module is
// loaded, before any dynamic initialiser of any translation unit runs. The globals that
// take their values at load instead (the two copies of MK_RESABS and the predefined unit
// vectors) are defined with the vectors, in vector/load_time.cpp, so that base needs
// nothing of the rest of the library.

#include <tavrel/tolerances.h>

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
