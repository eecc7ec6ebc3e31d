#ifndef TAVREL_CONTAINER_SLOT_ARRAY_H
#define TAVREL_CONTAINER_SLOT_ARRAY_H

// Internal to the library: where the slot arrays of UTILHashTable come from. Not exported.
//
// A new slot array must be all zero. Small arrays come from the global operator new and
// are zeroed here. Large ones are mapped from the operating system, whose fresh pages are
// already zero and take memory only once they are written: the index of a list reserves 16
// slots per item and most of them are never touched, and zeroing them would cost a page
// fault per 4 KiB and all that memory resident (384 bytes per indexed item). This is the
// one place where the containers do not allocate with the global operator new, so a
// program that replaces operator new does not see these arrays; failure still throws
// std::bad_alloc, and the failure-injection tests reach it through `page_source`.
//
// On Linux the mapping is aligned to 2 MiB and advised for transparent huge pages, which
// cuts the page faults of a large table by up to 512 and keeps its lookups out of TLB
// misses; on Windows it is VirtualAlloc's committed, zeroed pages; elsewhere, without a
// mapping call, every array comes from operator new.

#include <cstddef>

#include <tavrel/hashtable.h>

namespace tavrel::detail {

// Arrays of at least this many bytes are mapped: 4 MiB, 174,763 slots of 24 bytes, so a
// table of 2^18 slots or more and an index of more than 10,922 items. A mapping is rounded
// up to whole 2 MiB huge pages, which the kernel zeroes in full once touched: from 4 MiB on
// that rounding adds at most half of the array, while just above 2 MiB it nearly doubles
// what is zeroed. Below the threshold an allocator whose memory is warm, plus a memset, is
// as fast as fresh pages; the measurements are in docs/performance.md.
constexpr std::size_t kMappedSlotBytes = std::size_t{4} << 20;

// A new all-zero array of n slots (n > 0). Throws std::bad_alloc when it cannot be had,
// also when n slots cannot be counted in bytes.
UTILHashEntry* allocate_slots(std::size_t n);
// Releases an array that allocate_slots(n) returned, given the same n; null does nothing.
// The size alone tells how the array was allocated.
void release_slots(UTILHashEntry* slots, std::size_t n) noexcept;

// The functions that map and unmap the pages of large arrays: the operating system's,
// unless a failure-injection test has put its own here (only while no table is in use).
struct PageSource {
    void* (*map)(std::size_t bytes);  // zeroed pages, or null when there are none
    void (*unmap)(void* pages, std::size_t bytes);
};
extern PageSource page_source;

}  // namespace tavrel::detail

#endif  // TAVREL_CONTAINER_SLOT_ARRAY_H
