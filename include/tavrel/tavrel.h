#ifndef TAVREL_TAVREL_H
#define TAVREL_TAVREL_H

// Everything the library offers. Callers may include this header or only the one for the
// family they use.

#include <tavrel/tolerances.h>  // numeric constants, tolerance variables, module marker
#include <tavrel/constants.h>   // the above and the predefined vectors
#include <tavrel/vector.h>      // MKVector, MKPosition, MKUnitVector, predefined vectors
#include <tavrel/intersect.h>   // intersections, polygon area
#include <tavrel/roots.h>       // quadratic roots
#include <tavrel/parameter.h>   // MKParameter, MKParVector, MKParDirection, MKParPosition
#include <tavrel/matrix.h>      // MKMatrix and its factories
#include <tavrel/transform.h>   // MKTransf and its factories
#include <tavrel/interval.h>    // MKInterval
#include <tavrel/box.h>         // MKBox, MKParBox and the box algorithms
#include <tavrel/hashtable.h>   // UTILHashTable
#include <tavrel/list.h>        // AMK_Lin_List
#include <tavrel/tokenizer.h>   // MKStringTokenizer
#include <tavrel/signals.h>     // MKInitSignalHandlers

#endif  // TAVREL_TAVREL_H
