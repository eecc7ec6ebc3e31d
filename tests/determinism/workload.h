#ifndef TAVREL_TESTS_DETERMINISM_WORKLOAD_H
#define TAVREL_TESTS_DETERMINISM_WORKLOAD_H

#include "recorder.h"

namespace tavrel_determinism {

// Runs the whole seeded workload through `r`, family by family.
void run_workload(Recorder& r);

}  // namespace tavrel_determinism

#endif  // TAVREL_TESTS_DETERMINISM_WORKLOAD_H
