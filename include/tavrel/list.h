#ifndef TAVREL_LIST_H
#define TAVREL_LIST_H

// Not yet built.

#endif  // TAVREL_LIST_H
