// Allocation failure: with allocations that fail at the n-th one, every allocating member of
// the containers, at every failure point, must throw std::bad_alloc and leave its container
// exactly as it was (items, order, index and the index's slots), usable, and without a leak.
//
// This program is built from the container sources, so that it reaches the page source
// from which slot arrays of 4 MiB and more are mapped as well as the global operator new
// (support/failing_new.cpp); both count towards the same n-th allocation.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tavrel/hashtable.h>
#include <tavrel/list.h>

#include "container/slot_array.h"
#include "support/failing_new.h"

namespace {

long g_mapped = 0;  // mapped slot arrays not yet released

// What is held and must be given back: blocks of operator new and mapped arrays.
long outstanding() { return tavrel_test::live_allocations() + g_mapped; }

void arm(long n) { tavrel_test::fail_allocation(n); }
void disarm() { tavrel_test::allow_allocations(); }

const tavrel::detail::PageSource g_os_pages = tavrel::detail::page_source;

void* counting_map(std::size_t bytes)
{
    if (tavrel_test::allocation_fails_now())
        return nullptr;
    void* pages = g_os_pages.map(bytes);
    if (pages != nullptr)
        ++g_mapped;
    return pages;
}

void counting_unmap(void* pages, std::size_t bytes)
{
    --g_mapped;
    g_os_pages.unmap(pages, bytes);
}

[[maybe_unused]] const bool g_pages_counted = [] {
    tavrel::detail::page_source = {counting_map, counting_unmap};
    return true;
}();

class List : public AMK_Lin_List {
public:
    using AMK_Lin_List::AMK_Lin_List;
    List() = default;
    using AMK_Lin_List::GetHashTable;
};

// What must not change: the items in logical order, which index object the list has, and
// the live slots of the index in slot order.
struct ListState {
    std::vector<void*> items;
    UTILHashTable* index;
    std::vector<void*> slots;
    bool operator==(const ListState& o) const
    {
        return items == o.items && index == o.index && slots == o.slots;
    }
};

std::vector<void*> walk(UTILHashTable& t)
{
    std::vector<void*> out;
    std::size_t i = 0;
    while (void* d = t.getnext(i)) out.push_back(d);
    return out;
}

ListState state(const List& l)
{
    ListState s;
    for (int i = 0; i < l.num_entry(); ++i) s.items.push_back(l[i]);
    s.index = l.GetHashTable();
    if (s.index != nullptr)
        s.slots = walk(*s.index);
    return s;
}

int g_ints[64];
void* item(int i) { return &g_ints[i]; }

// Two lists to work on: the target and a source for the members that take a list.
struct Lists {
    List target;
    List source;
};

List filled(int n, int first, bool reversed)
{
    List l;
    for (int i = 0; i < n; ++i) l.push(item(first + i));
    if (reversed)
        l.reverse();
    return l;
}

// Fails the n-th allocation of `op` for n = 1, 2, ... until `op` succeeds, checking after
// each failure that the target is unchanged and usable, and that nothing leaked.
// Returns the number of allocations the operation made when none failed.
long for_each_failure_point(const std::function<void(Lists&)>& setup,
                            const std::function<void(Lists&)>& op)
{
    for (long n = 1;; ++n) {
        SCOPED_TRACE("failing allocation " + std::to_string(n));
        const long live_before = outstanding();
        bool failed = false;
        long made = 0;
        {
            Lists lists;
            setup(lists);
            const ListState target_before = state(lists.target);
            const ListState source_before = state(lists.source);
            arm(n);
            const long made_before = tavrel_test::allocations_made();
            try {
                op(lists);
            } catch (const std::bad_alloc&) {
                failed = true;
            }
            made = tavrel_test::allocations_made() - made_before;
            disarm();
            if (failed) {
                EXPECT_TRUE(state(lists.target) == target_before);
                EXPECT_TRUE(state(lists.source) == source_before);
                lists.target.push(item(63));
                EXPECT_EQ(lists.target.find(item(63), nullptr), 1);
                EXPECT_EQ(lists.target.pop(), item(63));
                EXPECT_EQ(state(lists.target).items, target_before.items);
            }
        }
        EXPECT_EQ(outstanding(), live_before) << "leak";
        if (!failed) {
            EXPECT_GT(n, 1) << "the operation allocates nothing: not a useful case";
            return made;
        }
        if (n >= 10000) {
            ADD_FAILURE() << "the operation never succeeds";
            return -1;
        }
    }
}

// `allocations`: the number the operation makes when none fails, where it is a documented
// cost (kUnpinned where it is the table's growth and staging, which are the table's own).
struct Case {
    const char* what;
    std::function<void(Lists&)> setup;
    std::function<void(Lists&)> op;
    long allocations;
};
constexpr long kUnpinned = -1;

// Targets: without an index; with an index that has room; with an index that grows at the
// next insertion (built for 4 items: 64 slots and a counter of 8 after the build; 24 pushes
// bring the counter to 32, half the slots).
void no_index(Lists& l) { l.target = filled(3, 0, false); }
void roomy_index(Lists& l)
{
    l.target = filled(3, 0, true);
    l.target.find(item(0), nullptr);
}
void full_index(Lists& l)
{
    l.target = filled(4, 0, false);
    l.target.find(item(0), nullptr);
    for (int i = 4; i < 28; ++i) l.target.push(item(i));
    l.target.remove(5);  // a deletion marker too
}
void with_source(Lists& l, int n, bool reversed) { l.source = filled(n, 30, reversed); }

// Lists large enough for mapped index slots (4 MiB and more): items are bytes of one buffer.
char g_bytes[80000];
void many(Lists& l, int n)
{
    for (int i = 0; i < n; ++i) l.target.push(&g_bytes[i]);
}
// An index of 16 * 11000 mapped slots, built with a counter of 11000 + 11000 and brought to
// 87,999 by pushes: the second add from now grows it to 1,408,000 mapped slots.
void full_mapped_index(Lists& l)
{
    many(l, 11000);
    l.target.find(&g_bytes[0], nullptr);
    for (int i = 11000; i < 76999; ++i) l.target.push(&g_bytes[i]);
}

TEST(AllocationFailure, ListMembers)
{
    const Case cases[] = {
        {"push without index", no_index, [](Lists& l) { l.target.push(item(40)); }, 1},
        {"push with index growing", full_index, [](Lists& l) { l.target.push(item(40)); },
         2},  // the node and the grown slot array
        {"ins at the front", roomy_index, [](Lists& l) { l.target.ins(item(40), 0); }, 1},
        {"ins in the middle, index growing", full_index,
         [](Lists& l) { l.target.ins(item(40), 2); }, 2},
        {"find builds the index", no_index, [](Lists& l) { l.target.find(item(1), nullptr); },
         2},  // the table and its 16 slots per item, never grown on the way
        {"add builds the index and pushes", no_index, [](Lists& l) { l.target.add(item(40)); }, 3},
        {"add into a growing index", full_index, [](Lists& l) { l.target.add(item(40)); }, 2},
        {"push of a list, no index",
         [](Lists& l) {
             no_index(l);
             with_source(l, 5, true);
         },
         [](Lists& l) { l.target.push(l.source); }, 5},
        // Only the nodes: an index with room for the new items takes them as it is.
        {"push of a list, index with room",
         [](Lists& l) {
             roomy_index(l);
             with_source(l, 3, false);
         },
         [](Lists& l) { l.target.push(l.source); }, 3},
        {"push of a list, index growing",
         [](Lists& l) {
             full_index(l);
             with_source(l, 10, false);
         },
         [](Lists& l) { l.target.push(l.source); }, kUnpinned},
        {"push of the list itself", full_index, [](Lists& l) { l.target.push(l.target); },
         kUnpinned},
        // The nodes and the slot array of the set of items already taken from the source.
        {"add of a list, index with room",
         [](Lists& l) {
             roomy_index(l);
             with_source(l, 3, false);
             l.source.push(item(0));  // held already: not appended
         },
         [](Lists& l) { l.target.add(l.source); }, 4},
        {"add of a list, index built on the way",
         [](Lists& l) {
             no_index(l);
             with_source(l, 12, true);
             l.source.push(item(0));
         },
         [](Lists& l) { l.target.add(l.source); }, kUnpinned},
        {"add of a list, index growing",
         [](Lists& l) {
             full_index(l);
             with_source(l, 10, false);
         },
         [](Lists& l) { l.target.add(l.source); }, kUnpinned},
        {"add of the list itself", no_index, [](Lists& l) { l.target.add(l.target); },
         2},  // the index is built, nothing is appended
        {"assignment",
         [](Lists& l) {
             roomy_index(l);
             with_source(l, 5, true);
         },
         [](Lists& l) { l.target = l.source; }, 5},  // the nodes; the cell is kept
        {"copy into a list with elements and index",
         [](Lists& l) {
             full_index(l);
             with_source(l, 5, true);
         },
         [](Lists& l) { l.target.copy(l.source); }, kUnpinned},
        {"copy after DelAll",
         [](Lists& l) {
             roomy_index(l);
             l.target.DelAll();
             with_source(l, 5, false);
         },
         [](Lists& l) { l.target.copy(l.source); }, kUnpinned},
        // Only the nodes, as for push: an empty list whose index kept its slots.
        {"copy into an empty list whose index has room",
         [](Lists& l) {
             roomy_index(l);
             while (l.target.pop() != nullptr) {
             }
             with_source(l, 3, true);
         },
         [](Lists& l) { l.target.copy(l.source); }, 3},
        {"copy into a list whose index has markers",
         [](Lists& l) {
             full_index(l);
             while (l.target.pop() != nullptr) {
             }
             with_source(l, 30, false);
         },
         [](Lists& l) { l.target.copy(l.source); }, kUnpinned},
        {"copy of the list itself", full_index, [](Lists& l) { l.target.copy(l.target); },
         kUnpinned},
        {"copy construction", [](Lists& l) { with_source(l, 5, true); },
         [](Lists& l) { List copy(l.source); }, 6},  // the nodes and the cell
        {"array construction", [](Lists&) {},
         [](Lists&) { List from_array(g_ints, 6, sizeof(int)); }, 7},  // the nodes, the cell
        {"find builds a mapped index", [](Lists& l) { many(l, 11000); },
         [](Lists& l) { l.target.find(&g_bytes[0], nullptr); },
         1},  // the table object; its slots are mapped pages
        {"push of a list, mapped index growing",
         [](Lists& l) {
             full_mapped_index(l);
             with_source(l, 2, false);
         },
         [](Lists& l) { l.target.push(l.source); }, kUnpinned},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const long made = for_each_failure_point(c.setup, c.op);
        if (c.allocations != kUnpinned) {
            EXPECT_EQ(made, c.allocations);
        }
    }
}

TEST(AllocationFailure, HashTableMembers)
{
    // Tables whose next add grows them: a default one with 4 entries (to 64 slots of
    // operator new) and one with 16,384 (from 32,768 slots to 262,144 mapped ones); each
    // with a deletion marker.
    struct Case {
        const char* what;
        std::uintptr_t entries;
    };
    const Case cases[] = {{"growth by operator new", 4}, {"growth into mapped slots", 16384}};
    static int keys[16400];
    auto key = [](std::uintptr_t k) { return static_cast<void*>(&keys[k]); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (long n = 1;; ++n) {
            SCOPED_TRACE(n);
            const long live_before = outstanding();
            bool failed = false;
            {
                UTILHashTable t;
                for (std::uintptr_t k = 1; k <= c.entries; ++k)
                    t.add(item(static_cast<int>(k % 64)), key(k));
                t.remove(key(2));
                const std::vector<void*> before = walk(t);
                arm(n);
                try {
                    t.add(item(5), key(c.entries + 1));
                } catch (const std::bad_alloc&) {
                    failed = true;
                }
                disarm();
                if (failed) {
                    EXPECT_EQ(walk(t), before);
                    EXPECT_EQ(t.get(key(1)), item(1));
                    EXPECT_EQ(t.get(key(2)), nullptr);
                    EXPECT_EQ(t.get(key(c.entries + 1)), nullptr);
                } else {
                    EXPECT_EQ(t.get(key(c.entries + 1)), item(5));
                }
            }
            EXPECT_EQ(outstanding(), live_before);
            if (!failed)
                break;
        }
    }

    // The sized constructor allocates at once: 16 * 100 slots by operator new, 16 * 11000
    // (4.2 MB) mapped.
    struct Sized {
        std::size_t s;
        long blocks;
        long mappings;
    };
    for (const Sized& c : {Sized{100, 1, 0}, Sized{11000, 0, 1}}) {
        SCOPED_TRACE(c.s);
        const long live_before = outstanding();
        arm(1);
        EXPECT_THROW(UTILHashTable t(c.s), std::bad_alloc);
        disarm();
        EXPECT_EQ(outstanding(), live_before);
        const long blocks = tavrel_test::live_allocations();
        const long mappings = g_mapped;
        {
            UTILHashTable t(c.s);
            EXPECT_EQ(tavrel_test::live_allocations() - blocks, c.blocks);
            EXPECT_EQ(g_mapped - mappings, c.mappings);
        }
        EXPECT_EQ(outstanding(), live_before);
    }
}

}  // namespace
