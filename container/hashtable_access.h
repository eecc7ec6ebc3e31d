#ifndef TAVREL_CONTAINER_HASHTABLE_ACCESS_H
#define TAVREL_CONTAINER_HASHTABLE_ACCESS_H

// Internal to the library: what AMK_Lin_List needs from its index table to make an insertion
// of many items all-or-nothing. The list prepares the entries in a staged table and
// exchanges it with its index only when every allocation has succeeded. Not exported.

#include <cstddef>

#include <tavrel/hashtable.h>

namespace tavrel_detail {

class HashTableAccess {
public:
    // Whether `adds` further calls of add() on `t` would make it grow at least once.
    static bool grows_within(const UTILHashTable& t, std::size_t adds);
    // Makes `to`, a table without slots, an exact copy of `from`: the same slots in the same
    // places and the same counter. Throws std::bad_alloc, leaving `to` as it was.
    static void copy_into(const UTILHashTable& from, UTILHashTable& to);
    // Exchanges the contents of two tables; allocates nothing.
    static void exchange(UTILHashTable& a, UTILHashTable& b) noexcept;
};

}  // namespace tavrel_detail

#endif  // TAVREL_CONTAINER_HASHTABLE_ACCESS_H
