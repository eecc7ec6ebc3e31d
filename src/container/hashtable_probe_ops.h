#ifndef TAVREL_CONTAINER_HASHTABLE_PROBE_OPS_H
#define TAVREL_CONTAINER_HASHTABLE_PROBE_OPS_H

// Internal to the library: the probing arithmetic of UTILHashTable (the home slot, the probe
// step, the lookup and the slot an insertion writes), shared by the table's members and the
// batch insertion the list builds its index with. The rules are in the implementation notes
// of hashtable.cpp. Not exported.

#include <cstddef>
#include <cstdint>

#include <tavrel/hashtable.h>

namespace tavrel::detail {

constexpr std::size_t kHashDivisor = 10;  // addresses are divided by 10 before the modulo

inline bool is_power_of_two(std::size_t n) { return (n & (n - 1)) == 0; }

// x mod size, a mask when the size is a power of two (every size a default-made table takes).
inline std::size_t fit(std::size_t x, std::size_t size)
{
    return is_power_of_two(size) ? (x & (size - 1)) : (x % size);
}

// The home slot: the address as an unsigned 64-bit integer, divided by 10, modulo size.
inline std::size_t home_slot(const void* key, std::size_t size)
{
    const std::uint64_t address = reinterpret_cast<std::uintptr_t>(key);
    return fit(static_cast<std::size_t>(address / kHashDivisor), size);
}

// size / 8 - 1, or size - 1 for the sizes 8 to 15.
inline std::size_t probe_step(std::size_t size)
{
    const std::size_t eighth = size / 8;
    return eighth == 1 ? size - 1 : eighth - 1;
}

// (i + step) mod size for i and step below size.
inline std::size_t next_slot(std::size_t i, std::size_t step, std::size_t size)
{
    i += step;
    return i >= size ? i - size : i;
}

// The first live entry of `key` on its probe path in `size` > 0 slots, or null when the path
// meets an empty slot first or its budget of `size` steps is spent. The home slot is looked
// at before the step is worked out: most lookups end there, and a short path lets a caller's
// loop of independent lookups keep more of them in flight.
inline const UTILHashEntry* find_live(const UTILHashEntry* table, std::size_t size, const void* key)
{
    std::size_t i = home_slot(key, size);
    const UTILHashEntry* e = table + i;
    if (e->data == nullptr)
        return nullptr;
    if (e->key == key && e->deleted == 0)
        return e;
    const std::size_t step = probe_step(size);
    for (std::size_t steps = 1; steps <= size; ++steps) {
        i = next_slot(i, step, size);
        e = table + i;
        if (e->data == nullptr)
            return nullptr;
        if (e->key == key && e->deleted == 0)
            return e;
    }
    return nullptr;  // budget spent
}

// The slot an insertion of `key` writes, in `size` > 0 slots of which fewer than half are in
// use, for a key whose home slot is `home`: the first slot on its path that is empty, a
// deletion marker, or an entry of the same key, which it marks deleted. Ends because some
// slot on every path is empty.
inline std::size_t free_slot(UTILHashEntry* table, std::size_t size, const void* key,
                             std::size_t home)
{
    std::size_t i = home;
    if (table[i].data == nullptr)
        return i;
    const std::size_t step = probe_step(size);
    for (;;) {
        UTILHashEntry& e = table[i];
        if (e.key == key)
            e.deleted = 1;
        if (e.deleted != 0)
            return i;
        i = next_slot(i, step, size);
        if (table[i].data == nullptr)
            return i;
    }
}

}  // namespace tavrel::detail

#endif  // TAVREL_CONTAINER_HASHTABLE_PROBE_OPS_H
