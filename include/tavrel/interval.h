#ifndef TAVREL_INTERVAL_H
#define TAVREL_INTERVAL_H

// Not yet built.

#endif  // TAVREL_INTERVAL_H
