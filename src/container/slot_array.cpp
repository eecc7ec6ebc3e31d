// Slot arrays: small ones from the global operator new, large ones mapped from the
// operating system (see slot_array.h for why and where the threshold lies).

#include "container/slot_array.h"

#include <cstdint>
#include <cstring>
#include <new>

#if defined(_WIN32)
#define TAVREL_MAPS_PAGES 1
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#elif defined(__unix__) || defined(__APPLE__)
#define TAVREL_MAPS_PAGES 1
#include <sys/mman.h>
#else
#define TAVREL_MAPS_PAGES 0
#endif

namespace tavrel::detail {

namespace {

#if TAVREL_MAPS_PAGES && !defined(_WIN32)
// Huge pages back only whole 2 MiB blocks at 2 MiB boundaries, so a mapping is aligned and
// rounded up to them. Nothing past the array is ever written, but the huge page that holds
// the array's end is backed and zeroed whole once that end is written.
constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t mapped_length(std::size_t bytes) { return (bytes + kHugePage - 1) & ~(kHugePage - 1); }

void* os_map(std::size_t bytes)
{
    const std::size_t length = mapped_length(bytes);
    if (length < bytes || length + kHugePage < length)
        return nullptr;
    // Map one huge page more than needed and give back what lies before the first
    // boundary and after the end.
    void* const raw = mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + kHugePage - 1) &
                                   ~static_cast<std::uintptr_t>(kHugePage - 1);
    const std::size_t before = aligned - start;
    if (before > 0)
        munmap(raw, before);
    const std::size_t after = kHugePage - before;
    if (after > 0)
        munmap(reinterpret_cast<void*>(aligned + length), after);
    void* const pages = reinterpret_cast<void*>(aligned);
#if defined(MADV_HUGEPAGE)
    madvise(pages, length, MADV_HUGEPAGE);  // advice only: without huge pages it still works
#endif
    return pages;
}

void os_unmap(void* pages, std::size_t bytes) { munmap(pages, mapped_length(bytes)); }
#elif TAVREL_MAPS_PAGES
// Committed pages are zero and take memory once they are written.
void* os_map(std::size_t bytes)
{
    return VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

void os_unmap(void* pages, std::size_t) { VirtualFree(pages, 0, MEM_RELEASE); }
#endif

// Whether an array of n slots is mapped; decided by the size alone.
bool is_mapped(std::size_t n)
{
    return TAVREL_MAPS_PAGES && n >= kMappedSlotBytes / sizeof(UTILHashEntry);
}

}  // namespace

#if TAVREL_MAPS_PAGES
PageSource page_source = {os_map, os_unmap};
#else
PageSource page_source = {nullptr, nullptr};
#endif

UTILHashEntry* allocate_slots(std::size_t n)
{
    if (n > static_cast<std::size_t>(-1) / sizeof(UTILHashEntry))
        throw std::bad_alloc();
    const std::size_t bytes = n * sizeof(UTILHashEntry);
    if (is_mapped(n)) {
        void* const pages = page_source.map(bytes);
        if (pages == nullptr)
            throw std::bad_alloc();
        return static_cast<UTILHashEntry*>(pages);
    }
    void* const raw = ::operator new(bytes);
    std::memset(raw, 0, bytes);  // all-zero slots: null data, null key, deleted 0
    return static_cast<UTILHashEntry*>(raw);
}

void release_slots(UTILHashEntry* slots, std::size_t n) noexcept
{
    if (slots == nullptr)
        return;
    if (is_mapped(n)) {
        page_source.unmap(slots, n * sizeof(UTILHashEntry));
        return;
    }
    ::operator delete(slots);
}

}  // namespace tavrel::detail
