#ifndef TAVREL_PARAMETER_H
#define TAVREL_PARAMETER_H

// Not yet built.

#endif  // TAVREL_PARAMETER_H
