// UTILHashTable: open addressing over one array of pointer slots.
//
// Implementation notes
//
// Layout. One array of `size` UTILHashEntry slots {data, key, deleted}, all zero when new.
// Emptiness is decided by `data` alone; a removed entry stays in its slot as a deletion
// marker (deleted = 1) with its data and key. init() sets size, count and table to 0 without
// releasing anything, at the start of every constructor.
//
// Probing. hash_function(key), the home slot, is the key's address as an unsigned 64-bit
// integer divided by 10, then fit_in_size, which is the modulo by size. jump_index(i), the
// slot after i on a probe path, is (i + step) mod size with step = size / 8 - 1, or
// size - 1 while size / 8 is 1 (sizes 8 to 15). Every size the table takes is 8^k or
// 16 * s * 8^k, and the step is odd and shares no factor with it, so the first `size` slots
// of a path are all different. A lookup walks the path until it finds a live entry of the
// key or an empty slot (with a budget of `size` steps). get_free_index(key), the slot an
// insertion writes, is the first slot on the path that is empty, a marker, or an entry of
// the same key; an entry of the same key reached before any marker is marked deleted and
// chosen, so the add overwrites it.
//
// Growth. correct_size(), run at the start of every add of non-null data: when
// size * 0.5 <= count (in double precision), the table allocates 8 times as many slots (8
// when it has none), re-enters the live entries in slot order through get_free_index of the
// new array and drops the markers; it always returns 1. A key with two live entries (a
// marker reused ahead of an older entry) keeps one slot, holding the data that get()
// answered before the growth. The counter only rises between growth checks, and every slot
// that is not empty was written by one add, so fewer than half the slots are in use when an
// insertion looks for its slot: every probe path meets an empty slot. The new array is
// allocated before the old one is touched, so a failed growth changes nothing.
//
// Deletion markers. A marker costs a slot until the next growth: lookups walk past it, and
// an insertion of any key whose path crosses it reuses it. Because the counter never falls,
// a table with many adds and removes keeps growing even when few entries are live.
//
// Memory. Slot arrays come from slot_array.h: operator new and zeroing below 4 MiB, zeroed
// pages of the operating system from there on. Which of the two an array came from follows
// from its size, so releasing it needs nothing but the `size` the table keeps anyway.
//
// Speed. The home slot needs one division by 10 (a multiplication) and one modulo, a mask
// when the size is a power of two (the sizes of a default-made table all are). A probe step
// adds the step and subtracts the size once if it overshoots, which is the same modulo for
// two numbers below the size. The exported private members give the same answers as these
// inline helpers (hashtable_probe_ops.h); the public members call the helpers directly, so that
// no call inside the table goes through the export table, and the list's find() runs the
// lookup itself instead of calling get(). Lookups in a large table wait on memory, so a
// short instruction path matters too: it lets a caller's loop of independent lookups keep
// more of them in flight. The list builds its index with a batch insertion that skips the
// growth check it knows to pass and fetches the home slots of the next keys ahead.

#include <cstdint>
#include <cstring>
#include <new>

#include <tavrel/hashtable.h>

#include "container/hashtable_access_ops.h"
#include "container/hashtable_probe_ops.h"
#include "container/slot_array.h"

using tavrel::detail::allocate_slots;
using tavrel::detail::find_live;
using tavrel::detail::fit;
using tavrel::detail::HashTableAccess;
using tavrel::detail::home_slot;
using tavrel::detail::next_slot;
using tavrel::detail::probe_step;
using tavrel::detail::release_slots;

namespace {

constexpr std::size_t kGrowthFactor = 8;       // each growth multiplies the slot count by 8
constexpr std::size_t kFirstSize = 8;          // slots given to a table without any
constexpr std::size_t kSlotsPerReserved = 16;  // slots per entry asked of UTILHashTable(s)

bool is_live(const UTILHashEntry& e) { return e.data != nullptr && e.deleted == 0; }

// The slot an insertion of `key` writes; marks an entry of the same key deleted when the
// path reaches it before any marker.
std::size_t free_slot(UTILHashEntry* table, std::size_t size, void* key)
{
    return tavrel::detail::free_slot(table, size, key, home_slot(key, size));
}

std::size_t grown_size(std::size_t size)
{
    if (size == 0)
        return kFirstSize;
    if (size > static_cast<std::size_t>(-1) / kGrowthFactor)
        throw std::bad_alloc();
    return size * kGrowthFactor;
}

bool needs_growth(std::size_t size, std::size_t count)
{
    return !(static_cast<double>(size) * 0.5 > static_cast<double>(count));
}

}  // namespace

UTILHashTable::UTILHashTable() { init(); }

UTILHashTable::UTILHashTable(const UTILHashTable&) { init(); }

UTILHashTable::UTILHashTable(std::size_t s)
{
    init();
    if (s == 0)
        return;
    if (s > static_cast<std::size_t>(-1) / kSlotsPerReserved)
        throw std::bad_alloc();
    table = allocate_slots(s * kSlotsPerReserved);
    size = s * kSlotsPerReserved;
    count = s;
}

UTILHashTable::~UTILHashTable() { release_slots(table, size); }

const UTILHashTable& UTILHashTable::operator=(const UTILHashTable&)
{
    clear();
    return *this;
}

void UTILHashTable::init()
{
    size = 0;
    count = 0;
    table = nullptr;
}

std::size_t UTILHashTable::hash_function(void* key) const { return home_slot(key, size); }

std::size_t UTILHashTable::fit_in_size(std::size_t x) const { return fit(x, size); }

std::size_t UTILHashTable::jump_index(std::size_t i) const { return (i + probe_step(size)) % size; }

std::size_t UTILHashTable::get_free_index(void* key) { return free_slot(table, size, key); }

int UTILHashTable::correct_size()
{
    if (!needs_growth(size, count))
        return 1;
    const std::size_t new_size = grown_size(size);
    UTILHashEntry* const fresh = allocate_slots(new_size);  // may throw: nothing touched yet
    for (std::size_t j = 0; j < size; ++j) {
        const UTILHashEntry& e = table[j];
        if (!is_live(e))
            continue;
        const std::size_t i = free_slot(fresh, new_size, e.key);
        // A slot already in use here holds an earlier live entry of the same key: the key
        // keeps one slot, with the data a lookup answered before the growth.
        void* data = e.data;
        if (fresh[i].data != nullptr)
            data = find_live(table, size, e.key)->data;
        fresh[i] = UTILHashEntry{data, e.key, 0};
    }
    release_slots(table, size);
    table = fresh;
    size = new_size;
    return 1;
}

void UTILHashTable::add(void* data, void* key)
{
    if (data == nullptr) {
        while (remove(key) != 0) {
        }
        return;
    }
    correct_size();
    const std::size_t i = free_slot(table, size, key);
    table[i] = UTILHashEntry{data, key, 0};
    ++count;
}

void* UTILHashTable::get(void* key) const { return HashTableAccess::get(*this, key); }

int UTILHashTable::remove(void* key)
{
    if (size == 0)
        return 0;
    const UTILHashEntry* const e = find_live(table, size, key);
    if (e == nullptr)
        return 0;
    table[e - table].deleted = 1;
    return 1;
}

void* UTILHashTable::getnext(std::size_t& i)
{
    while (i < size && !is_live(table[i])) ++i;
    if (i >= size)
        return nullptr;
    return table[i++].data;
}

void UTILHashTable::clear()
{
    release_slots(table, size);
    init();
}

namespace tavrel::detail {

bool HashTableAccess::grows_within(const UTILHashTable& t, std::size_t adds)
{
    // The check reads a counter that rises by one per add, so the last add is the first to
    // find it at its highest.
    return adds > 0 && needs_growth(t.size, t.count + (adds - 1));
}

void HashTableAccess::copy_into(const UTILHashTable& from, UTILHashTable& to)
{
    UTILHashEntry* slots = nullptr;
    if (from.size > 0) {
        slots = allocate_slots(from.size);
        std::memcpy(slots, from.table, from.size * sizeof(UTILHashEntry));
    }
    release_slots(to.table, to.size);
    to.table = slots;
    to.size = from.size;
    to.count = from.count;
}

void HashTableAccess::exchange(UTILHashTable& a, UTILHashTable& b) noexcept
{
    const std::size_t size = a.size;
    const std::size_t count = a.count;
    UTILHashEntry* const table = a.table;
    a.size = b.size;
    a.count = b.count;
    a.table = b.table;
    b.size = size;
    b.count = count;
    b.table = table;
}

}  // namespace tavrel::detail
