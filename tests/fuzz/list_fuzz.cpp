// AMK_Lin_List under arbitrary sequences of its members, on two lists at once, plain and
// reversed: construction from arrays (stride 0 too), push, ins and remove at any position
// (outside the list too), pop, swap, reverse, DelAll, clear, reads and writes by position,
// cursor positioning, the sort and its protected recursion, search, find with and without a
// position, remove and add by item, and copy construction, assignment, copy, push and add of
// a list, each between the two lists and of a list with itself; and failing allocations.
// After every step both lists are compared with the list model: the items, the links read
// node by node (each prev the mirror of a next, the ends null), the cursor (on the node its
// position names, and on the position the member's rule fixes), whether the index exists,
// and the index's answer for every item. A failed allocation must leave both lists exactly
// as they were, index slots included, and every input must release all it allocated.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include <tavrel/hashtable.h>
#include <tavrel/list.h>

#include "fuzz/container_fuzz.h"
#include "fuzz/fuzz_input.h"
#include "support/list_model.h"

namespace {

using tavrel_fuzz::FuzzInput;
using tavrel_test::ListModel;

// Reaches the protected members.
class List : public AMK_Lin_List {
public:
    using AMK_Lin_List::AMK_Lin_List;
    using AMK_Lin_List::GetHashTable;
    using AMK_Lin_List::iqsort;
    using AMK_Lin_List::set_crnt_to_i;
};

using tavrel_fuzz::ListLayout;
using tavrel_fuzz::TableLayout;

ListLayout layout(const List& l)
{
    return tavrel_fuzz::layout_of<ListLayout>(static_cast<const AMK_Lin_List&>(l));
}

// The items are addresses of ints with few distinct values, so that the sort and the search
// meet many equal elements.
constexpr int kPool = 24;
int g_ints[kPool] = {0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5};
void* item(unsigned k) { return &g_ints[k % kPool]; }

long g_compares = 0;
int compare_ints(const void* a, const void* b)
{
    ++g_compares;
    return *static_cast<const int*>(a) - *static_cast<const int*>(b);
}
int search_ints(void* it, const void* key)
{
    return *static_cast<int*>(it) - *static_cast<const int*>(key);
}

constexpr int kLongest = 200;  // keeps doubling by self-appending from making inputs slow

// Everything about an index that a failed allocation must leave alone.
struct IndexState {
    UTILHashTable* table = nullptr;
    std::size_t size = 0;
    std::size_t count = 0;
    std::vector<UTILHashEntry> slots;
};

bool same_slots(const std::vector<UTILHashEntry>& a, const std::vector<UTILHashEntry>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].data != b[i].data || a[i].key != b[i].key || a[i].deleted != b[i].deleted)
            return false;
    return true;
}

struct Subject {
    List& list() { return *place[current]; }

    std::optional<List> place[2];  // a new list is made beside the old one
    int current = 0;
    ListModel model;
};

// The nodes of a list from head to tail, after checking every link.
std::vector<AMK_Lin_Node*> nodes_of(const ListLayout& l)
{
    std::vector<AMK_Lin_Node*> nodes;
    if (l.count == 0) {
        FUZZ_CHECK(l.head == nullptr && l.tail == nullptr);
        return nodes;
    }
    FUZZ_CHECK(l.head != nullptr && l.head->prev == nullptr);
    AMK_Lin_Node* n = l.head;
    nodes.push_back(n);
    for (int k = 1; k < l.count; ++k) {
        FUZZ_CHECK(n->next != nullptr && n->next->prev == n);
        n = n->next;
        nodes.push_back(n);
    }
    FUZZ_CHECK(n == l.tail && n->next == nullptr);
    return nodes;
}

IndexState index_state(const List& l)
{
    IndexState s;
    s.table = l.GetHashTable();
    if (s.table == nullptr)
        return s;
    const TableLayout t = tavrel_fuzz::layout_of<TableLayout>(*s.table);
    s.size = t.size;
    s.count = t.count;
    s.slots.assign(t.table, t.table + t.size);
    return s;
}

// What a failed allocation must not change.
struct Snapshot {
    std::vector<void*> physical;
    int reversed;
    IndexState index;
};

Snapshot snapshot(const List& l)
{
    const ListLayout ll = layout(l);
    Snapshot s;
    for (AMK_Lin_Node* n : nodes_of(ll)) s.physical.push_back(n->item);
    s.reversed = ll.reversed;
    s.index = index_state(l);
    return s;
}

bool unchanged(const Snapshot& a, const Snapshot& b)
{
    return a.physical == b.physical && (a.reversed != 0) == (b.reversed != 0) &&
           a.index.table == b.index.table && a.index.size == b.index.size &&
           a.index.count == b.index.count && same_slots(a.index.slots, b.index.slots);
}

class Harness {
public:
    explicit Harness(FuzzInput& in) : m_in(in)
    {
        for (Subject& s : m_subjects) s.place[0].emplace();
    }

    void run()
    {
        while (!m_in.done()) {
            step();
            for (Subject& s : m_subjects) check(s);
        }
    }

private:
    void* pick_item() { return item(m_in.byte()); }
    // A position in -1 .. n + 1: outside the list on both sides, and the end.
    int any_position(int n)
    {
        return static_cast<int>(m_in.below(static_cast<unsigned>(n) + 3)) - 1;
    }
    // A position inside a list of n > 0 items.
    int inside(int n) { return static_cast<int>(m_in.below(static_cast<unsigned>(n))); }

    // Runs `op` with the armed allocation failure, if any. After a failure both lists must be
    // as they were; their cursors are then unknown.
    template <class Op>
    bool attempt(Op op, bool allocates)
    {
        if (!m_failure.armed())
            return m_failure.attempt(op, allocates, [] {});
        const Snapshot before[2] = {snapshot(m_subjects[0].list()), snapshot(m_subjects[1].list())};
        return m_failure.attempt(op, allocates, [&] {
            for (int k = 0; k < 2; ++k) {
                FUZZ_CHECK(unchanged(before[k], snapshot(m_subjects[k].list())));
                m_subjects[k].model.cursor = -1;
            }
        });
    }

    void step()
    {
        const unsigned op = m_in.byte();
        const int which = (op >> 7) & 1;
        Subject& s = m_subjects[which];
        // The second list of a member that reads one: the other list, or this one itself.
        Subject& src = ((op >> 6) & 1) != 0 ? s : m_subjects[1 - which];
        List& l = s.list();
        ListModel& m = s.model;
        const int n = m.size();
        switch (op & 0x1f) {
        case 0:
        case 1:
        case 2: {
            tavrel_fuzz::begin("push", which);
            if (n >= kLongest)
                break;
            void* p = pick_item();
            if (attempt([&] { l.push(p); }, true))
                m.push(p);
            break;
        }
        case 3:
        case 4: {
            tavrel_fuzz::begin("ins", which);
            if (n >= kLongest)
                break;
            void* p = pick_item();
            const int i = any_position(n);
            const bool valid = i >= 0 && i <= n;
            if (attempt([&] { l.ins(p, i); }, valid))
                m.ins(p, i);
            break;
        }
        case 5:
            tavrel_fuzz::begin("pop", which);
            FUZZ_CHECK(l.pop() == m.pop());
            break;
        case 6:
        case 7: {
            tavrel_fuzz::begin("remove at a position", which);
            const int i = any_position(n);
            FUZZ_CHECK(l.remove(i) == (m.remove_at(i) ? 1 : 0));
            break;
        }
        case 8:
            tavrel_fuzz::begin("swap", which);
            if (n > 0) {
                const int i = inside(n);
                const int j = inside(n);
                l.swap(i, j);
                m.swap(i, j);
            }
            break;
        case 9:
            tavrel_fuzz::begin("reverse", which);
            l.reverse();
            m.reverse();
            break;
        case 10:
            tavrel_fuzz::begin("DelAll or clear", which);
            if (m_in.flag()) {
                FUZZ_CHECK(l.DelAll() == 1);
                m.del_all();
            } else {
                l.clear();
                m.clear();
            }
            break;
        case 11:
            tavrel_fuzz::begin("read by position", which);
            if (n > 0) {
                const int i = inside(n);
                FUZZ_CHECK((m_in.flag() ? l[i] : l.mloc(i)) == m.items[i]);
                m.visit(i);
            }
            break;
        case 12:
            tavrel_fuzz::begin("write by position", which);
            if (n > 0) {
                const int i = inside(n);
                void* p = pick_item();
                (m_in.flag() ? l[i] : l.mloc(i)) = p;  // the index is not told
                m.items[i] = p;
                m.visit(i);
            }
            break;
        case 13:
            tavrel_fuzz::begin("set_crnt_to_i", which);
            if (n > 0) {
                const int i = inside(n);
                l.set_crnt_to_i(i);
                m.visit(i);
            }
            break;
        case 14: {
            tavrel_fuzz::begin("sort", which);
            // qsort with hi = -1 for the end, or the recursion itself on any range inside the
            // list, lo >= hi included.
            const bool whole_end = m_in.flag();
            const int lo = n > 0 ? inside(n) : 0;
            const int hi = whole_end || n == 0 ? -1 : inside(n);
            g_compares = 0;
            if (whole_end || m_in.flag()) {
                l.qsort(compare_ints, lo, hi);
            } else {
                l.iqsort(compare_ints, lo, hi);
            }
            const long list_compares = g_compares;
            g_compares = 0;
            m.sort(compare_ints, lo, hi);
            FUZZ_CHECK(list_compares == g_compares);
            break;
        }
        case 15: {
            tavrel_fuzz::begin("search", which);
            int value = static_cast<int>(m_in.below(7));
            const int start = static_cast<int>(m_in.below(static_cast<unsigned>(n) + 2));
            const int k = m.find_from(start,
                                      [value](void* p) { return *static_cast<int*>(p) == value; });
            if (m_in.flag() && start == 0) {
                FUZZ_CHECK(l.search(&value, search_ints, nullptr) == (k >= 0 ? 1 : 0));
            } else {
                int at = start;
                FUZZ_CHECK(l.search(&value, search_ints, &at) == (k >= 0 ? 1 : 0));
                FUZZ_CHECK(at == (k >= 0 ? k : start));
            }
            break;
        }
        case 16: {
            tavrel_fuzz::begin("find from a position", which);
            void* p = pick_item();
            const int start = static_cast<int>(m_in.below(static_cast<unsigned>(n) + 2));
            int at = start;
            const int k = m.find_from(p, start);
            FUZZ_CHECK(l.find(p, &at) == (k >= 0 ? 1 : 0));
            FUZZ_CHECK(at == (k >= 0 ? k : start));
            break;
        }
        case 17: {
            tavrel_fuzz::begin("find through the index", which);
            void* p = pick_item();
            int found = 0;
            if (attempt([&] { found = l.find(p, nullptr); }, !m.has_index)) {
                FUZZ_CHECK(found == (m.find_indexed(p) ? 1 : 0));
            }
            break;
        }
        case 18: {
            tavrel_fuzz::begin("remove an item", which);
            void* p = pick_item();
            if (m_in.flag()) {
                FUZZ_CHECK(l.remove(p, nullptr) == (m.remove_item(p, 0) ? 1 : 0));
            } else {
                const int start = static_cast<int>(m_in.below(static_cast<unsigned>(n) + 2));
                int at = start;
                FUZZ_CHECK(l.remove(p, &at) == (m.remove_item(p, start) ? 1 : 0));
                FUZZ_CHECK(at == start);
            }
            break;
        }
        case 19: {
            tavrel_fuzz::begin("add an item", which);
            if (n >= kLongest)
                break;
            void* p = pick_item();
            if (attempt([&] { l.add(p); }, !m.has_index || !m.indexed(p)))
                m.add(p);
            break;
        }
        case 20: {
            tavrel_fuzz::begin("copy construction", which);
            std::optional<List>& spare = s.place[1 - s.current];
            List& source = src.list();
            if (attempt([&] { spare.emplace(static_cast<const List&>(source)); }, true)) {
                ListModel copy;
                copy.assign(src.model);
                s.place[s.current].reset();
                s.current = 1 - s.current;
                s.model = copy;
            }
            break;
        }
        case 21:
            tavrel_fuzz::begin("assignment", which);
            if (attempt([&] { l = src.list(); }, &src != &s && src.model.size() > 0)) {
                m.assign(src.model);
            }
            break;
        case 22:
            tavrel_fuzz::begin("copy of a list", which);
            if (src.model.size() + (&src == &s ? 0 : n) > kLongest)
                break;
            if (attempt([&] { l.copy(src.list()); }, src.model.size() > 0)) {
                m.copy(src.model);
            }
            break;
        case 23:
            tavrel_fuzz::begin("push of a list", which);
            if (n + src.model.size() > kLongest)
                break;
            if (attempt([&] { l.push(src.list()); }, src.model.size() > 0))
                m.push_list(src.model);
            break;
        case 24: {
            tavrel_fuzz::begin("add of a list", which);
            if (n + src.model.size() > kLongest)
                break;
            bool appends = false;
            for (void* p : src.model.items) appends = appends || !m.indexed(p);
            const bool allocates = src.model.size() > 0 && (!m.has_index || appends);
            if (attempt([&] { l.add(src.list()); }, allocates))
                m.add_list(src.model);
            break;
        }
        case 25: {
            tavrel_fuzz::begin("construction from an array", which);
            // count items from g_ints[first], stride 0 to 3 ints (stride 0: one item n times).
            const int count = 1 + static_cast<int>(m_in.below(12));
            const int stride = static_cast<int>(m_in.below(4));
            const int room = kPool - 1 - (count - 1) * stride;
            if (room < 0)
                break;
            const int first = static_cast<int>(m_in.below(static_cast<unsigned>(room) + 1));
            const bool rev = m_in.flag();
            std::vector<void*> array_items;
            for (int k = 0; k < count; ++k) array_items.push_back(&g_ints[first + k * stride]);
            std::optional<List>& spare = s.place[1 - s.current];
            if (attempt(
                    [&] {
                        spare.emplace(&g_ints[first], count, stride * sizeof(int), rev ? 1 : 0);
                    },
                    true)) {
                s.place[s.current].reset();
                s.current = 1 - s.current;
                s.model = ListModel::from_array(array_items, rev);
            }
            break;
        }
        case 26: {
            tavrel_fuzz::begin("construction of an empty list", which);
            std::optional<List>& spare = s.place[1 - s.current];
            if (attempt([&] { spare.emplace(); }, true)) {
                s.place[s.current].reset();
                s.current = 1 - s.current;
                s.model = ListModel();
            }
            break;
        }
        default:
            tavrel_fuzz::begin("arming an allocation failure", which);
            m_failure.arm(1 + m_in.below(4));
            break;
        }
    }

    void check(Subject& s)
    {
        tavrel_fuzz::current_operation() = "comparison with the model";
        List& l = s.list();
        const ListModel& m = s.model;
        const ListLayout ll = layout(l);
        FUZZ_CHECK(l.num_entry() == m.size());
        FUZZ_CHECK(ll.count == m.size());
        FUZZ_CHECK((ll.reversed != 0) == m.reversed);

        const std::vector<AMK_Lin_Node*> nodes = nodes_of(ll);
        for (int i = 0; i < m.size(); ++i) FUZZ_CHECK(nodes[m.physical(i)]->item == m.items[i]);
        if (ll.count > 0) {
            FUZZ_CHECK(ll.crnt_i >= 0 && ll.crnt_i < ll.count);
            FUZZ_CHECK(ll.crnt == nodes[ll.crnt_i]);
            if (m.cursor >= 0)
                FUZZ_CHECK(ll.crnt_i == m.cursor);
        }

        FUZZ_CHECK(ll.hash != nullptr);
        UTILHashTable* index = l.GetHashTable();
        FUZZ_CHECK(index == *ll.hash);
        FUZZ_CHECK((index != nullptr) == m.has_index);
        for (unsigned k = 0; k < kPool; ++k) {
            void* p = item(k);
            FUZZ_CHECK((index != nullptr && index->get(p) != nullptr) == m.indexed(p));
        }
    }

    FuzzInput& m_in;
    Subject m_subjects[2];
    tavrel_fuzz::FailureInjector m_failure;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return tavrel_fuzz::run_without_leaks<Harness>(data, size);
}
