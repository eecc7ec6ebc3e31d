#ifndef TAVREL_TAVREL_H
#define TAVREL_TAVREL_H

/// @file
/// Everything the library offers. Callers may include this header or only the one for the
/// family they use.

#include <tavrel/box.h>         // MKBox, MKParBox and the box algorithms
#include <tavrel/constants.h>   // the above and the predefined vectors
#include <tavrel/hashtable.h>   // UTILHashTable
#include <tavrel/intersect.h>   // intersections, polygon area
#include <tavrel/interval.h>    // MKInterval
#include <tavrel/list.h>        // AMK_Lin_List
#include <tavrel/matrix.h>      // MKMatrix and its factories
#include <tavrel/parameter.h>   // MKParameter, MKParVector, MKParDirection, MKParPosition
#include <tavrel/roots.h>       // quadratic roots
#include <tavrel/signals.h>     // MKInitSignalHandlers
#include <tavrel/tokenizer.h>   // MKStringTokenizer
#include <tavrel/tolerances.h>  // numeric constants, tolerance variables, module marker
#include <tavrel/transform.h>   // MKTransf and its factories
#include <tavrel/vector.h>      // MKVector, MKPosition, MKUnitVector, predefined vectors

#endif  // TAVREL_TAVREL_H
