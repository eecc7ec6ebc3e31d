#ifndef TAVREL_HASHTABLE_H
#define TAVREL_HASHTABLE_H

// Not yet built.

#endif  // TAVREL_HASHTABLE_H
