#ifndef TAVREL_BOX_H
#define TAVREL_BOX_H

// Not yet built.

#endif  // TAVREL_BOX_H
