// Wine's <time.h> with struct timespec, which libc++'s thread support names and Wine's
// header leaves out (the layout is the Universal C Runtime's).
// Test infrastructure of the MSVC-ABI build (scripts/test-msvc.sh), not part of the library.
#ifndef TAVREL_MSVC_TIME_H
#define TAVREL_MSVC_TIME_H

#include_next <time.h>

struct timespec {
    time_t tv_sec;
    long tv_nsec;
};

#endif  // TAVREL_MSVC_TIME_H
