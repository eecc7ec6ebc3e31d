#ifndef TAVREL_TESTS_SUPPORT_FAILING_NEW_H
#define TAVREL_TESTS_SUPPORT_FAILING_NEW_H

// A global operator new that can be told to fail. A program that links failing_new.cpp
// replaces every form of the global allocation and release operators; on Linux that also
// reaches the library's own allocations, since the executable's definitions take precedence
// over those of the C++ runtime. The counters are kept per thread, so that only the thread
// that arms a failure sees it.

namespace tavrel_test {

// Makes the n-th call of operator new on this thread, counted from now, throw
// std::bad_alloc (once); n = 0 disarms.
void fail_allocation(long n);
// The same as fail_allocation(0).
void allow_allocations();
// Blocks that operator new handed out on this thread and that are not yet released.
long live_allocations();
// Blocks that operator new handed out on this thread since the program started, released
// or not: the difference across a call is the number of allocations the call made.
long allocations_made();
// For an allocation that does not go through operator new (mapped pages, say): counts one
// allocation on this thread and tells whether it is the one armed to fail.
bool allocation_fails_now();

}  // namespace tavrel_test

#endif  // TAVREL_TESTS_SUPPORT_FAILING_NEW_H
