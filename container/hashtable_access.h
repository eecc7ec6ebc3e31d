#ifndef TAVREL_CONTAINER_HASHTABLE_ACCESS_H
#define TAVREL_CONTAINER_HASHTABLE_ACCESS_H

// Internal to the library: the probing arithmetic of UTILHashTable, and what AMK_Lin_List
// needs from its index table. The list asks its index for membership without a call into
// the table, and makes an insertion of many items all-or-nothing by preparing the entries in
// a staged table that it exchanges with its index only when every allocation has succeeded.
// Not exported.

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
    if (e->data == nullptr) return nullptr;
    if (e->key == key && e->deleted == 0) return e;
    const std::size_t step = probe_step(size);
    for (std::size_t steps = 1; steps <= size; ++steps) {
        i = next_slot(i, step, size);
        e = table + i;
        if (e->data == nullptr) return nullptr;
        if (e->key == key && e->deleted == 0) return e;
    }
    return nullptr;  // budget spent
}

class HashTableAccess {
public:
    // What t.get(key) answers, without the call.
    static void* get(const UTILHashTable& t, const void* key)
    {
        if (t.size == 0) return nullptr;
        const UTILHashEntry* e = find_live(t.table, t.size, key);
        return e != nullptr ? e->data : nullptr;
    }
    // Whether `adds` further calls of add() on `t` would make it grow at least once.
    static bool grows_within(const UTILHashTable& t, std::size_t adds);
    // Makes `to`, a table without slots, an exact copy of `from`: the same slots in the same
    // places and the same counter. Throws std::bad_alloc, leaving `to` as it was.
    static void copy_into(const UTILHashTable& from, UTILHashTable& to);
    // Exchanges the contents of two tables; allocates nothing.
    static void exchange(UTILHashTable& a, UTILHashTable& b) noexcept;
};

}  // namespace tavrel::detail

#endif  // TAVREL_CONTAINER_HASHTABLE_ACCESS_H
