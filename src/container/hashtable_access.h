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

#include "base/platform.h"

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

class HashTableAccess {
public:
    // What t.get(key) answers, without the call.
    static void* get(const UTILHashTable& t, const void* key)
    {
        if (t.size == 0)
            return nullptr;
        const UTILHashEntry* e = find_live(t.table, t.size, key);
        return e != nullptr ? e->data : nullptr;
    }
    // Whether `adds` further calls of add() on `t` would make it grow at least once.
    static bool grows_within(const UTILHashTable& t, std::size_t adds);
    // Enters n pairs exactly as n calls of t.add(data, key) in the same order would, for a
    // table that does not grow on the way (!grows_within(t, n)): `next()` yields the pairs
    // as UTILHashEntry{data, key, 0}, every data non-null. Allocates nothing, so it cannot
    // fail. The home slots of the next few keys are fetched ahead while earlier pairs go in,
    // so that a build waits on memory for several keys at once.
    template <class Next>
    static void add_without_growth(UTILHashTable& t, std::size_t n, Next next);
    // Makes `to`, a table without slots, an exact copy of `from`: the same slots in the same
    // places and the same counter. Throws std::bad_alloc, leaving `to` as it was.
    static void copy_into(const UTILHashTable& from, UTILHashTable& to);
    // Exchanges the contents of two tables; allocates nothing.
    static void exchange(UTILHashTable& a, UTILHashTable& b) noexcept;
};

template <class Next>
void HashTableAccess::add_without_growth(UTILHashTable& t, std::size_t n, Next next)
{
    if (n == 0)
        return;
    UTILHashEntry* const table = t.table;
    const std::size_t size = t.size;
    // A ring of the pairs read but not yet entered, with their home slots. The order of the
    // insertions, and so every slot, is that of the pairs.
    constexpr std::size_t kAhead = 8;
    struct Pending {
        UTILHashEntry pair;
        std::size_t home;
    };
    Pending ring[kAhead];
    std::size_t read = 0;
    std::size_t entered = 0;
    auto enter = [&](const Pending& p) {
        table[free_slot(table, size, p.pair.key, p.home)] = p.pair;
    };
    for (; read < n; ++read) {
        Pending& p = ring[read % kAhead];
        if (read >= kAhead) {
            enter(p);
            ++entered;
        }
        p.pair = next();
        p.home = home_slot(p.pair.key, size);
        prefetch_for_write(table + p.home);
    }
    for (; entered < n; ++entered) enter(ring[entered % kAhead]);
    t.count += n;
}

}  // namespace tavrel::detail

#endif  // TAVREL_CONTAINER_HASHTABLE_ACCESS_H
