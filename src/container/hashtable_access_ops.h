#ifndef TAVREL_CONTAINER_HASHTABLE_ACCESS_OPS_H
#define TAVREL_CONTAINER_HASHTABLE_ACCESS_OPS_H

// Internal to the library: what AMK_Lin_List needs from its index table, through the friend
// HashTableAccess. The list asks its index for membership without a call into the table, and
// makes an insertion of many items all-or-nothing by preparing the entries in a staged table
// that it exchanges with its index only when every allocation has succeeded. Not exported.

#include <cstddef>

#include <tavrel/hashtable.h>

#include "base/platform.h"
#include "container/hashtable_probe_ops.h"

namespace tavrel::detail {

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

#endif  // TAVREL_CONTAINER_HASHTABLE_ACCESS_OPS_H
