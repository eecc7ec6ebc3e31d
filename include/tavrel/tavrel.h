#ifndef TAVREL_TAVREL_H
#define TAVREL_TAVREL_H

// Everything the library offers. Callers may include this header or only the one for the
// family they use.

#include <tavrel/constants.h>   // exported constants, tolerances, predefined vectors
#include <tavrel/vector.h>      // MKVector, MKPosition, MKUnitVector and their predicates
#include <tavrel/intersect.h>   // intersections, polygon area, quadratic roots
#include <tavrel/parameter.h>   // MKParameter, MKParVector, MKParDirection, MKParPosition
#include <tavrel/matrix.h>      // MKMatrix and its factories
#include <tavrel/transform.h>   // MKTransf and its factories
#include <tavrel/interval.h>    // MKInterval
#include <tavrel/box.h>         // MKBox, MKParBox and the box algorithms
#include <tavrel/hashtable.h>   // UTILHashTable
#include <tavrel/list.h>        // AMK_Lin_List
#include <tavrel/tokenizer.h>   // MKStringTokenizer, MKInitSignalHandlers

#endif  // TAVREL_TAVREL_H
