#ifndef TAVREL_HASHTABLE_H
#define TAVREL_HASHTABLE_H

/// @file
/// UTILHashTable: an open-addressing table that maps pointer keys to pointer values.
///
/// Keys and values are never dereferenced: a key is hashed and compared by its address
/// alone, and a value comes back exactly as it was stored. A null value means "no entry",
/// so null is never stored. The table owns its slot array and nothing else: it neither
/// copies nor releases what keys or values point to. AMK_Lin_List (<tavrel/list.h>) keeps
/// one as its membership index.

#include <tavrel/export.h>  // first: the export macro and the check for C++17

#include <cstddef>

/// One slot of the array. A slot is empty while `data` is null, live while `data` is set and
/// `deleted` is 0, and a deletion marker while `data` is set and `deleted` is 1; a marker
/// keeps its data and key.
struct UTILHashEntry {
    /// The stored value (null in an empty slot), its key, and 1 for a deletion marker.
    ///@{
    void* data;
    void* key;
    int deleted;
    ///@}
};

namespace tavrel::detail {
class HashTableAccess;
}

/// A map from pointer keys to pointer values by open addressing.
///
/// Layout: `size` slots (0, or 8, 16 * s, and eight times either after each growth), a
/// counter `count` and the slot array. The counter is not the number of live entries: it
/// starts at 0 (or at s for UTILHashTable(s)), every add of non-null data raises it, nothing
/// but clear() and assignment lowers it (to 0), and only the growth check reads it. The
/// table grows eightfold at the start of an add that finds `count` >= size / 2, and never
/// shrinks, so a table that sees many adds and removes keeps growing even when few entries
/// are live.
///
/// Invalidation: an add may replace the whole slot array, which rearranges the slots, so an
/// iteration with getnext() that runs across an add may miss or repeat entries.
///
/// Threads: concurrent get() calls are safe; every other member needs exclusion.
///
/// Memory: a slot array below 4 MiB (174,763 slots) comes from the global operator new. A
/// larger one is mapped from the operating system as zeroed pages instead (mmap, advised for
/// transparent huge pages, on Linux; VirtualAlloc on Windows), so that slots the table never
/// writes take no memory and cost no page fault: a program that replaces operator new does
/// not see these arrays. Either way, when the array cannot be had, std::bad_alloc reaches the
/// caller and the table is exactly as it was.
class TAVREL_EXPORT UTILHashTable {
public:
    /// An empty table without slots; the first add gives it 8.
    UTILHashTable();
    /// Also an empty table without slots: nothing is copied.
    UTILHashTable(const UTILHashTable& other);
    /// s = 0 gives the empty table; otherwise 16 * s empty slots and a counter of s, so the
    /// table first grows at its (7 * s + 1)-th add. Throws std::bad_alloc when 16 * s slots
    /// cannot be had (a count too large to express included).
    explicit UTILHashTable(std::size_t s);
    /// Releases the slot array; keys and values are left alone.
    ~UTILHashTable();
    /// Releases this table's slots and leaves it empty and without slots, also when `other`
    /// is this table: nothing is copied.
    const UTILHashTable& operator=(const UTILHashTable& other);

    /// Enters `data` under `key`, taking the first slot on the key's probe path that is
    /// empty, a deletion marker, or an entry of the same key. An entry of the same key is
    /// overwritten when the path reaches it before any marker; when a marker comes first,
    /// that marker is reused and the older entry stays behind it: get() then answers the new
    /// data, and once the new entry is removed, the older one again. Raises the counter
    /// even when it overwrites. Cost: one probe path, plus a rehash of every live entry when
    /// the table grows.
    /// A null `data` cannot be stored (it would read as an empty slot and cut the probe paths
    /// of other keys), so it removes every live entry of `key` instead and writes no slot:
    /// get(key) answers null afterwards. Such an add neither raises the counter nor grows the
    /// table.
    void add(void* data, void* key);
    /// The data of the first live entry of `key` on its probe path, or null.
    void* get(void* key) const;
    /// Marks the first live entry of `key` on its probe path deleted: 1 if there was one,
    /// else 0. The marker keeps occupying its slot until the table grows; the counter stays.
    int remove(void* key);
    /// Iteration: start with i = 0 and call until the result is null. Each call returns the
    /// data of the next live slot at index i or later and leaves i just past it; entries come
    /// in slot order, each live entry once.
    void* getnext(std::size_t& i);
    /// Releases the slot array and sets size and counter to 0; the table accepts adds again.
    void clear();

private:
    friend class tavrel::detail::HashTableAccess;  // lets the list stage all-or-nothing inserts

    // The probing arithmetic and the growth check behind the public members; the rules they
    // keep are in the implementation notes of hashtable.cpp. init() sets the three fields to
    // 0 without releasing anything; hash_function, fit_in_size, jump_index and
    // get_free_index require size > 0; correct_size always returns 1 and throws
    // std::bad_alloc, leaving the table as it was, when a grown array cannot be had.
    void init();
    std::size_t hash_function(void* key) const;
    std::size_t fit_in_size(std::size_t x) const;
    std::size_t jump_index(std::size_t i) const;
    std::size_t get_free_index(void* key);
    int correct_size();

    std::size_t size;
    std::size_t count;
    UTILHashEntry* table;
};

#endif  // TAVREL_HASHTABLE_H
