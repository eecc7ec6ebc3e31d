// The replaceable global allocation operators, each counting its blocks and failing on
// request (see failing_new.h). Every form is defined here, so that no form of the runtime's
// own (or of a sanitizer's) is linked beside them.

#include "support/failing_new.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// The new forms all end in allocate and the delete forms in release, so each block counter changes
// in one place per direction. allocate asks fails_now before it obtains memory, so a call made to
// fail changes neither t_live nor t_made. A block released on another thread lowers that thread's
// t_live, not that of the thread that made it.
thread_local long t_fail_at = 0;  // the call that fails, counted from the last arming; 0: none
thread_local long t_calls = 0;
thread_local long t_live = 0;
thread_local long t_made = 0;

bool fails_now()
{
    // Calls are counted only while a failure is armed. With t_fail_at at 2, the first call brings
    // t_calls to 1 and passes; the second matches and disarms, so the third succeeds.
    if (t_fail_at != 0 && ++t_calls == t_fail_at) {
        t_fail_at = 0;
        return true;
    }
    return false;
}

void* allocate(std::size_t n, std::size_t alignment)
{
    if (fails_now())
        throw std::bad_alloc();
    // malloc(0) may return null, which would be taken for exhaustion below, while operator new
    // must return a non-null pointer even for size zero.
    if (n == 0)
        n = 1;
    void* p = nullptr;
    // malloc guarantees no more than this alignment. Blocks from posix_memalign also go back
    // through free, so release need not know which branch made them.
    if (alignment <= alignof(std::max_align_t)) {
        p = std::malloc(n);
    } else if (posix_memalign(&p, alignment, n) != 0) {
        p = nullptr;
    }
    if (p == nullptr)
        throw std::bad_alloc();
    ++t_live;
    ++t_made;
    return p;
}

void* allocate_nothrow(std::size_t n, std::size_t alignment) noexcept
{
    // An exception leaving a noexcept function would end the program.
    try {
        return allocate(n, alignment);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void release(void* p) noexcept
{
    // Deleting null is legal and must not lower the live count.
    if (p == nullptr)
        return;
    --t_live;
    std::free(p);
}

constexpr std::size_t kDefault = alignof(std::max_align_t);

}  // namespace

namespace tavrel_test {

void fail_allocation(long n)
{
    t_calls = 0;
    t_fail_at = n;
}

void allow_allocations() { t_fail_at = 0; }

bool allocation_fails_now() { return fails_now(); }

long live_allocations() { return t_live; }

long allocations_made() { return t_made; }

}  // namespace tavrel_test

void* operator new(std::size_t n) { return allocate(n, kDefault); }
void* operator new[](std::size_t n) { return allocate(n, kDefault); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept
{
    return allocate_nothrow(n, kDefault);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept
{
    return allocate_nothrow(n, kDefault);
}
void* operator new(std::size_t n, std::align_val_t a)
{
    return allocate(n, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t n, std::align_val_t a)
{
    return allocate(n, static_cast<std::size_t>(a));
}
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept
{
    return allocate_nothrow(n, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept
{
    return allocate_nothrow(n, static_cast<std::size_t>(a));
}

// The size and alignment arguments of the forms below are ignored, since free needs neither.
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete(void* p, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { release(p); }
