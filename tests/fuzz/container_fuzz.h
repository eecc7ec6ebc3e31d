#ifndef TAVREL_TESTS_FUZZ_CONTAINER_FUZZ_H
#define TAVREL_TESTS_FUZZ_CONTAINER_FUZZ_H

// What the container harnesses share: the containers' documented field layouts (from
// support/container_layout.h), and running an operation under an injected allocation
// failure.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

#include <tavrel/hashtable.h>
#include <tavrel/list.h>

#include "fuzz/fuzz_input.h"
#include "support/container_layout.h"
#include "support/failing_new.h"

namespace tavrel_fuzz {

using tavrel_test::layout_of;
using tavrel_test::ListLayout;
using tavrel_test::TableLayout;

// An allocation failure armed for the next operation: the n-th allocation it makes fails.
class FailureInjector {
public:
    void arm(long n) { m_fail_at = n; }

    // Runs `op` with the armed failure, if any, and tells whether it completed. When it
    // threw std::bad_alloc, `after_failure` runs (to check that nothing changed).
    // `allocates`: the documented behaviour needs memory, so a failure of the first
    // allocation must reach the caller.
    template <class Op, class AfterFailure>
    bool attempt(Op op, bool allocates, AfterFailure after_failure)
    {
        const long fail_at = std::exchange(m_fail_at, 0);
        tavrel_test::fail_allocation(fail_at);
        try {
            op();
        } catch (const std::bad_alloc&) {
            tavrel_test::allow_allocations();
            FUZZ_CHECK(fail_at != 0);
            after_failure();
            return false;
        }
        tavrel_test::allow_allocations();
        FUZZ_CHECK(!(fail_at == 1 && allocates));
        return true;
    }

    bool armed() const { return m_fail_at != 0; }

private:
    long m_fail_at = 0;  // 0: none
};

// Runs a harness over one input and checks that it released all it allocated.
template <class Harness>
int run_without_leaks(const std::uint8_t* data, std::size_t size)
{
    const long live_before = tavrel_test::live_allocations();
    run_harness<Harness>(data, size);
    FUZZ_CHECK(tavrel_test::live_allocations() == live_before);
    return 0;
}

}  // namespace tavrel_fuzz

#endif  // TAVREL_TESTS_FUZZ_CONTAINER_FUZZ_H
