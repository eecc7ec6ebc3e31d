// AMK_Lin_List: a doubly linked pointer list with a cursor, a reversed flag and an index.
//
// Implementation notes
//
// Layout. One heap node per item, linked physically from `head` to `tail`. Logical position
// i is physical position i, or count - 1 - i while `reversed` is set, so reverse() flips one
// flag. The index cell is allocated by every constructor and lives as long as the list;
// clear() and assignment drop the index by setting the cell to null (the cell itself is kept,
// so those members need no allocation).
//
// Cursor rule. `crnt` is a node and `crnt_i` its physical position. Positioning on physical
// p measures the distances from the cursor, the head and the tail; the cursor is used when
// it is within 4 positions, else the nearest of the three, with the tail winning a tie with
// the head and both winning a tie with the cursor. So a caller's loop over rising positions
// costs one link per step. The loops inside the list (search, find, sorting, copying,
// building the index) hold node pointers and step along the links themselves. All but the
// sort then leave the cursor on the last node they reached, where a loop through positional
// access would have left it; the sort leaves it on the first position of its range.
//
// Sorting. The quicksort makes exactly the exchanges of the positional algorithm (pivot
// moved from the middle to lo, elements with cmp(pivot, element) < 0 gathered behind it,
// pivot put between), but a partition keeps the pivot item and the nodes at lo, `last` and
// `k`, which only move forward, so a partition of m elements costs m link steps instead
// of m walks. It recurses into the smaller part and loops on the larger, so the stack
// depth stays below log2(n) + 1; the parts are sorted independently, so the final order is
// the one of the plain recursion.
//
// Index. Keys are items, values the nodes that held them when they were entered (never
// read: the list only asks whether a key is present). A removal takes every live entry of
// the item out, so the key is gone even where the table kept an older entry of the same key
// behind a reused deletion marker. Growth and deletion markers are the table's: see
// hashtable.cpp. The index is built with UTILHashTable(count), 16 slots per item, which
// makes the build itself never grow, so the items go in by the table's batch insertion,
// which skips the growth check and gives every entry the slot one add per item would;
// appending to an index with room for the new items does the same.
//
// Failure. Every member that allocates does all its allocations before it changes the list.
// Single insertions allocate the node and enter it in the index (whose own growth is
// all-or-nothing) before linking it. Insertions of many items build a detached chain of new
// nodes first; their index entries go straight into the index when the table will not grow
// on the way (then no add can fail), and otherwise into a staged copy of the table that is
// exchanged with the index at the end. An index that add() creates on the way is held by a
// guard that releases it, and empties the cell again, when a later allocation fails. The
// list and its index end up exactly as the item-by-item insertions would have left them, or,
// on std::bad_alloc, as they were.

#include <cassert>
#include <cstddef>
#include <memory>
#include <new>

#include <tavrel/list.h>

#include "base/platform.h"
#include "container/hashtable_access_ops.h"

using tavrel::detail::HashTableAccess;

namespace {

// The node after `node` in logical order.
AMK_Lin_Node* logical_next(AMK_Lin_Node* node, bool rev) { return rev ? node->prev : node->next; }

void exchange_items(AMK_Lin_Node* a, AMK_Lin_Node* b)
{
    void* item = a->item;
    a->item = b->item;
    b->item = item;
}

// Releases `count` nodes, walking back from `tail`.
void release_nodes(AMK_Lin_Node* tail, int count)
{
    for (int k = 0; k < count; ++k) {
        AMK_Lin_Node* prev = tail->prev;
        delete tail;
        tail = prev;
    }
}

// Takes `item` out of an index entirely (see the notes: every live entry of it).
void forget(UTILHashTable* index, void* item)
{
    if (index == nullptr)
        return;
    while (index->remove(item) != 0) {
    }
}

// The pairs (node, item) of the nodes from `node` on in logical order, one per call, in the
// form the table's batch insertion takes.
auto node_pairs(AMK_Lin_Node* node, bool rev)
{
    return [node, rev]() mutable {
        const UTILHashEntry pair{node, node->item, 0};
        node = logical_next(node, rev);
        return pair;
    };
}

// Enters the pairs (node, item) of the n nodes from `first`, stepping in logical order, into
// `t` exactly as n calls of t.add(node, item) would. Allocates only when the table grows on
// the way; a failure then leaves part of the pairs entered.
void enter_nodes(UTILHashTable& t, AMK_Lin_Node* first, bool rev, int n)
{
    const std::size_t adds = static_cast<std::size_t>(n);
    auto next = node_pairs(first, rev);
    if (!HashTableAccess::grows_within(t, adds)) {
        HashTableAccess::add_without_growth(t, adds, next);
        return;
    }
    for (int k = 0; k < n; ++k) {
        const UTILHashEntry pair = next();
        t.add(pair.data, pair.key);
    }
}

// A run of new nodes linked among themselves and not yet part of a list. Releases them
// unless they were taken over.
class Chain {
public:
    Chain() = default;
    Chain(const Chain&) = delete;
    Chain& operator=(const Chain&) = delete;
    ~Chain()
    {
        while (m_first != nullptr) {
            AMK_Lin_Node* next = m_first->next;
            delete m_first;
            m_first = next;
        }
    }

    AMK_Lin_Node* append(void* item)
    {
        AMK_Lin_Node* node = new AMK_Lin_Node{item, m_last, nullptr};
        if (m_last != nullptr)
            m_last->next = node;
        else
            m_first = node;
        m_last = node;
        ++m_length;
        return node;
    }
    AMK_Lin_Node* prepend(void* item)
    {
        AMK_Lin_Node* node = new AMK_Lin_Node{item, nullptr, m_first};
        if (m_first != nullptr)
            m_first->prev = node;
        else
            m_last = node;
        m_first = node;
        ++m_length;
        return node;
    }
    // Adds at the end a push would use: the physical tail, or the head for a reversed list.
    AMK_Lin_Node* push(void* item, bool rev) { return rev ? prepend(item) : append(item); }

    AMK_Lin_Node* first() const { return m_first; }
    AMK_Lin_Node* last() const { return m_last; }
    int length() const { return m_length; }
    // The node pushed first, for a chain filled by push(item, rev).
    AMK_Lin_Node* first_pushed(bool rev) const { return rev ? m_last : m_first; }

    void disown()
    {
        m_first = nullptr;
        m_last = nullptr;
        m_length = 0;
    }

private:
    AMK_Lin_Node* m_first = nullptr;
    AMK_Lin_Node* m_last = nullptr;
    int m_length = 0;
};

// Appends to `chain` new nodes for the n items from `head` in physical order: the physical
// layout of the source, which gives the same logical order under the same reversed flag.
void copy_physical(Chain& chain, const AMK_Lin_Node* head, int n)
{
    for (int k = 0; k < n; ++k, head = head->next) chain.append(head->item);
}

// Enters the pairs (node, item) of a chain into a list's index so that either all of them
// go in or the index stays exactly as it was: prepare() does what may fail, commit() what
// cannot.
class IndexBatch {
public:
    // `index` null: the list has no index and there is nothing to do. `start_empty`: the
    // index's entries are dropped first, as DelAll() does.
    IndexBatch(UTILHashTable* index, bool start_empty) : m_index(index), m_start_empty(start_empty)
    {}
    IndexBatch(const IndexBatch&) = delete;
    IndexBatch& operator=(const IndexBatch&) = delete;

    // The n nodes from `first`, stepping in logical order for `rev`, in the order they are
    // pushed.
    void prepare(AMK_Lin_Node* first, bool rev, int n)
    {
        m_first = first;
        m_rev = rev;
        m_n = n;
        if (m_index == nullptr)
            return;
        if (m_start_empty) {
            m_staged_used = true;
        } else if (HashTableAccess::grows_within(*m_index, static_cast<std::size_t>(n))) {
            HashTableAccess::copy_into(*m_index, m_staged);
            m_staged_used = true;
        }
        if (m_staged_used)
            enter_nodes(m_staged, m_first, m_rev, m_n);
    }

    void commit()
    {
        if (m_index == nullptr)
            return;
        if (m_staged_used) {
            HashTableAccess::exchange(*m_index, m_staged);  // the old slots leave with m_staged
        } else {
            // The table does not grow on the way, so nothing allocates.
            enter_nodes(*m_index, m_first, m_rev, m_n);
        }
    }

private:
    UTILHashTable* m_index;
    bool m_start_empty;
    bool m_staged_used = false;
    UTILHashTable m_staged;
    AMK_Lin_Node* m_first = nullptr;
    bool m_rev = false;
    int m_n = 0;
};

// An index of the n items from `front`, in logical order; a later occurrence of an item
// overwrites the entry of an earlier one. UTILHashTable(n) leaves room for 7 * n adds, so
// the build never grows the table and its entries go in without the growth check.
UTILHashTable* build_index(AMK_Lin_Node* front, bool rev, int n)
{
    UTILHashTable* const index = new UTILHashTable(static_cast<std::size_t>(n));
    HashTableAccess::add_without_growth(*index, static_cast<std::size_t>(n),
                                        node_pairs(front, rev));
    return index;
}

// The quicksort of the logical positions lo to hi, with `lo_node` the node at lo.
void sort_range(int (*cmp)(const void*, const void*), AMK_Lin_Node* lo_node, int lo, int hi,
                bool rev)
{
    while (lo < hi) {
        const int mid = static_cast<int>((static_cast<long long>(lo) + hi) / 2);
        AMK_Lin_Node* mid_node = lo_node;
        for (int k = lo; k < mid; ++k) mid_node = logical_next(mid_node, rev);
        exchange_items(lo_node, mid_node);
        void* const pivot = lo_node->item;

        int last = lo;
        AMK_Lin_Node* last_node = lo_node;
        AMK_Lin_Node* k_node = lo_node;
        for (int k = lo + 1; k <= hi; ++k) {
            k_node = logical_next(k_node, rev);
            if (cmp(pivot, k_node->item) < 0) {
                ++last;
                last_node = logical_next(last_node, rev);
                exchange_items(last_node, k_node);
            }
        }
        exchange_items(lo_node, last_node);

        // Left part lo .. last - 1 from lo_node, right part last + 1 .. hi after last_node.
        // The node after last_node is null only when the right part is empty.
        AMK_Lin_Node* right_node = last < hi ? logical_next(last_node, rev) : nullptr;
        if (last - lo < hi - last) {
            sort_range(cmp, lo_node, lo, last - 1, rev);
            lo_node = right_node;
            lo = last + 1;
        } else {
            sort_range(cmp, right_node, last + 1, hi, rev);
            hi = last - 1;
        }
    }
}

// An index that the running member may create in a list's cell: when the cell was empty at
// the start and the member does not reach keep(), leaving by an exception, the index is
// released and the cell holds null again, so the list ends without an index as it began. A
// cell that held an index already is left alone.
class NewIndexGuard {
public:
    explicit NewIndexGuard(UTILHashTable** cell) : m_cell(cell), m_fresh(*cell == nullptr) {}
    NewIndexGuard(const NewIndexGuard&) = delete;
    NewIndexGuard& operator=(const NewIndexGuard&) = delete;
    ~NewIndexGuard()
    {
        if (m_fresh) {
            delete *m_cell;
            *m_cell = nullptr;
        }
    }

    // Whether the cell was empty at the start.
    bool fresh() const { return m_fresh; }
    // The member completes: the list keeps whatever index its cell holds.
    void keep() { m_fresh = false; }

private:
    UTILHashTable** m_cell;
    bool m_fresh;
};

}  // namespace

namespace tavrel::detail {

// The helpers of this file that read or write the fields of a list: the position map, the
// cursor walk, where a walk or an insertion leaves the cursor, linking and unlinking at the
// ends, and the index built and searched. Members that only move the cursor (its fields are
// mutable) take a const list.
class ListAccess {
public:
    // The physical position of logical position i.
    static int physical(const AMK_Lin_List& l, int i)
    {
        return l.reversed != 0 ? l.count - 1 - i : i;
    }

    // The node at logical position 0: the physical head, or the tail of a reversed list.
    static AMK_Lin_Node* front(const AMK_Lin_List& l) { return l.reversed != 0 ? l.tail : l.head; }

    // Walks from the cursor, the head or the tail, whichever the cursor rule picks, to
    // physical position p, and leaves the cursor there.
    static AMK_Lin_Node* seek(const AMK_Lin_List& l, int p)
    {
        // The next position, by far the most frequent request: whichever start the rule
        // picks, the walk ends on the same node.
        if (p == l.crnt_i + 1) {
            l.crnt = l.crnt->next;
            l.crnt_i = p;
            return l.crnt;
        }
        if (p == l.crnt_i - 1) {
            l.crnt = l.crnt->prev;
            l.crnt_i = p;
            return l.crnt;
        }
        const int dc = p > l.crnt_i ? p - l.crnt_i : l.crnt_i - p;
        const int dh = p;
        const int dt = l.count - 1 - p;
        int m = dc;
        if (dc > 4) {  // beyond 4 links from the cursor a shorter start may exist
            if (dh < m)
                m = dh;
            if (dt < m)
                m = dt;
        }
        if (m == dh) {
            l.crnt = l.head;
            l.crnt_i = 0;
        }
        if (m == dt) {
            l.crnt = l.tail;
            l.crnt_i = l.count - 1;
        }
        AMK_Lin_Node* node = l.crnt;
        int i = l.crnt_i;
        while (i < p) {
            node = node->next;
            ++i;
        }
        while (i > p) {
            node = node->prev;
            --i;
        }
        l.crnt = node;
        l.crnt_i = i;
        return node;
    }

    // The node at logical position i, with the cursor on it.
    static AMK_Lin_Node* at(const AMK_Lin_List& l, int i) { return seek(l, physical(l, i)); }

    // Puts the cursor on the logical end, where a walk over all positions from 0 upward
    // stops. An empty list keeps its cursor.
    static void park_at_logical_end(const AMK_Lin_List& l)
    {
        if (l.count < 1)
            return;
        l.crnt = l.reversed != 0 ? l.head : l.tail;
        l.crnt_i = l.reversed != 0 ? 0 : l.count - 1;
    }

    // A new node for `item`, entered in the list's index when it has one, not linked yet.
    // Throws std::bad_alloc, leaving the list and its index as they were.
    static AMK_Lin_Node* new_node(const AMK_Lin_List& l, void* item)
    {
        std::unique_ptr<AMK_Lin_Node> node(new AMK_Lin_Node{item, nullptr, nullptr});
        if (*l.hash != nullptr)
            (*l.hash)->add(node.get(), item);
        return node.release();
    }

    // Links the run of n new nodes `first` .. `last`, linked among themselves in physical
    // order, before the physical head (`at_head`) or after the physical tail, and puts the
    // cursor on the run's node at that end: where pushing its items one by one at that end
    // leaves it. Allocates nothing.
    static void link_at_end(AMK_Lin_List& l, AMK_Lin_Node* first, AMK_Lin_Node* last, int n,
                            bool at_head)
    {
        if (!at_head) {
            first->prev = l.tail;
            if (l.tail != nullptr)
                l.tail->next = first;
            else
                l.head = first;
            l.tail = last;
            l.crnt = last;
            l.crnt_i = l.count + n - 1;
        } else {
            last->next = l.head;
            if (l.head != nullptr)
                l.head->prev = last;
            else
                l.tail = last;
            l.head = first;
            l.crnt = first;
            l.crnt_i = 0;
        }
        l.count += n;
    }

    // Links a chain filled by push(item, rev) for this list's flag onto its logical end, as
    // pushing the items one by one would; the list takes the nodes over.
    static void link_at_logical_end(AMK_Lin_List& l, Chain& chain)
    {
        if (chain.length() == 0)
            return;
        link_at_end(l, chain.first(), chain.last(), chain.length(), l.reversed != 0);
        chain.disown();
    }

    // Unlinks the physical head or tail of a list of at least two nodes and puts the cursor
    // on the new end; `count` is left to the caller.
    static AMK_Lin_Node* unlink_head(AMK_Lin_List& l)
    {
        AMK_Lin_Node* const node = l.head;
        l.head = node->next;
        l.head->prev = nullptr;
        l.crnt = l.head;
        l.crnt_i = 0;
        return node;
    }
    static AMK_Lin_Node* unlink_tail(AMK_Lin_List& l)
    {
        AMK_Lin_Node* const node = l.tail;
        l.tail = node->prev;
        l.tail->next = nullptr;
        l.crnt = l.tail;
        l.crnt_i = l.count - 2;
        return node;
    }

    // Releases every node and leaves the list empty, cursor included; the index and the
    // reversed flag are the caller's.
    static void release_all(AMK_Lin_List& l)
    {
        release_nodes(l.tail, l.count);
        l.head = nullptr;
        l.crnt = nullptr;
        l.tail = nullptr;
        l.crnt_i = 0;
        l.count = 0;
    }

    // Makes `chain` the whole content of the list in place of its nodes, which are released,
    // with the cursor on the logical end (null on an empty list). Allocates nothing.
    static void replace_nodes(AMK_Lin_List& l, Chain& chain)
    {
        release_all(l);
        l.head = chain.first();
        l.tail = chain.last();
        l.count = chain.length();
        park_at_logical_end(l);
        chain.disown();
    }

    // Releases the index, if any: the list has none afterwards.
    static void drop_index(AMK_Lin_List& l)
    {
        delete *l.hash;
        *l.hash = nullptr;
    }

    // An index of the list's items, built from its logical front; the cursor does not move.
    static UTILHashTable* build_index(const AMK_Lin_List& l)
    {
        return ::build_index(front(l), l.reversed != 0, l.count);
    }

    // index_and_settle and first_match are kept out of find(), so that a lookup through the
    // index, the call find() is for, runs without the register saves the walks need: fewer
    // instructions per lookup let a caller's loop keep more lookups waiting on memory at
    // once.
    //
    // Gives a list that has no index one, built from its items in logical order, and returns
    // it; the cursor is left on the logical end, where the build's walk stops.
    TAVREL_NOINLINE static UTILHashTable* index_and_settle(const AMK_Lin_List& l)
    {
        UTILHashTable* const index = build_index(l);
        *l.hash = index;
        park_at_logical_end(l);
        return index;
    }

    // The linear walk of search() and of find() with a position: the first logical position
    // at or after `start` whose item satisfies `matches`, or -1 when there is none or `start`
    // is not below the count. Leaves the cursor on the last node looked at.
    template <class Match>
    TAVREL_NOINLINE static int first_match(const AMK_Lin_List& l, int start, Match matches)
    {
        assert(start >= 0);
        const int count = l.count;  // in registers across the calls of `matches`
        const bool rev = l.reversed != 0;
        if (start >= count)
            return -1;
        AMK_Lin_Node* node = at(l, start);
        int k = start;
        bool found = false;
        for (;;) {
            if (matches(node->item)) {
                found = true;
                break;
            }
            if (k + 1 >= count)
                break;
            ++k;
            node = logical_next(node, rev);
        }
        l.crnt = node;
        l.crnt_i = physical(l, k);
        return found ? k : -1;
    }
};

}  // namespace tavrel::detail

using tavrel::detail::ListAccess;

AMK_Lin_List::AMK_Lin_List(void* array, int n, std::size_t stride, int rev)
    : hash(nullptr), count(0), reversed(0), head(nullptr), crnt(nullptr), tail(nullptr), crnt_i(0)
{
    assert(n >= 0);
    assert(array != nullptr || n == 0);
    std::unique_ptr<UTILHashTable*> cell(new UTILHashTable*(nullptr));
    if (array != nullptr && n >= 1) {
        Chain chain;
        char* const base = static_cast<char*>(array);
        for (int k = 0; k < n; ++k) chain.append(base + static_cast<std::size_t>(k) * stride);
        // In array order, as pushes onto a list not yet reversed: the cursor on the tail.
        ListAccess::link_at_logical_end(*this, chain);
    }
    reversed = rev != 0 ? 1 : 0;
    hash = cell.release();
}

AMK_Lin_List::AMK_Lin_List(const AMK_Lin_List& other)
    : hash(nullptr), count(0), reversed(other.reversed), head(nullptr), crnt(nullptr),
      tail(nullptr), crnt_i(0)
{
    std::unique_ptr<UTILHashTable*> cell(new UTILHashTable*(nullptr));
    Chain chain;
    copy_physical(chain, other.head, other.count);
    // Both cursors end on the logical end, where the reading and the pushing stop.
    ListAccess::park_at_logical_end(other);
    ListAccess::replace_nodes(*this, chain);
    hash = cell.release();
}

AMK_Lin_List::~AMK_Lin_List()
{
    release_nodes(tail, count);
    delete *hash;
    delete hash;
}

AMK_Lin_List& AMK_Lin_List::operator=(const AMK_Lin_List& other)
{
    if (&other == this)
        return *this;
    Chain chain;
    copy_physical(chain, other.head, other.count);

    ListAccess::drop_index(*this);
    reversed = other.reversed;
    ListAccess::replace_nodes(*this, chain);
    ListAccess::park_at_logical_end(other);
    return *this;
}

int AMK_Lin_List::num_entry() const { return count; }

// operator[] and mloc are defined inline in the header. Taking their addresses here makes
// the library keep an exported copy of each as well, for callers that link to the symbols
// (a Windows DLL exports the inline members of an exported class by itself).
#if !defined(_WIN32) && (defined(__GNUC__) || defined(__clang__))
namespace {
[[maybe_unused]] __attribute__((used)) void*& (AMK_Lin_List::*const keep_subscript)(int) const =
    &AMK_Lin_List::operator[];
[[maybe_unused]] __attribute__((used)) void*& (AMK_Lin_List::*const keep_mloc)(int) const =
    &AMK_Lin_List::mloc;
}  // namespace
#endif

void AMK_Lin_List::set_crnt_to_i(int i) const
{
    assert(i >= 0 && i < count);
    ListAccess::at(*this, i);
}

UTILHashTable* AMK_Lin_List::GetHashTable() const { return *hash; }

AMK_Lin_List& AMK_Lin_List::push(void* item)
{
    AMK_Lin_Node* const node = ListAccess::new_node(*this, item);
    ListAccess::link_at_end(*this, node, node, 1, reversed != 0);
    return *this;
}

AMK_Lin_List& AMK_Lin_List::ins(void* item, int i)
{
    if (i < 0 || i > count)
        return *this;
    if (i == count)
        return push(item);
    AMK_Lin_Node* const node = ListAccess::new_node(*this, item);
    if (i == 0) {
        // The logical front, where a push onto the reversed order appends.
        ListAccess::link_at_end(*this, node, node, 1, reversed == 0);
        return *this;
    }
    // Logically before the node now at i; the cursor stays on that node.
    AMK_Lin_Node* const at = ListAccess::at(*this, i);
    if (reversed == 0) {
        node->prev = at->prev;
        node->next = at;
        at->prev->next = node;
        at->prev = node;
        ++crnt_i;
    } else {
        node->prev = at;
        node->next = at->next;
        at->next->prev = node;
        at->next = node;
    }
    ++count;
    return *this;
}

void* AMK_Lin_List::pop()
{
    if (count < 1)
        return nullptr;
    void* const item = (reversed == 0 ? tail : head)->item;
    forget(*hash, item);
    if (count == 1) {
        ListAccess::release_all(*this);
        return item;
    }
    AMK_Lin_Node* const node = reversed == 0 ? ListAccess::unlink_tail(*this)
                                             : ListAccess::unlink_head(*this);
    delete node;
    --count;
    return item;
}

int AMK_Lin_List::remove(int i)
{
    if (i < 0 || i > count - 1)
        return 0;
    if (count == 1) {
        pop();
        return 1;
    }
    const int p = ListAccess::physical(*this, i);
    AMK_Lin_Node* node;
    if (p == 0) {
        node = ListAccess::unlink_head(*this);
    } else if (p == count - 1) {
        node = ListAccess::unlink_tail(*this);
    } else {
        node = ListAccess::seek(*this, p);
        node->prev->next = node->next;
        node->next->prev = node->prev;
        crnt = node->next;  // now at physical position p
    }
    void* const item = node->item;
    delete node;
    --count;
    forget(*hash, item);
    return 1;
}

AMK_Lin_List& AMK_Lin_List::swap(int i, int j)
{
    assert(i >= 0 && i < count);
    assert(j >= 0 && j < count);
    AMK_Lin_Node* const a = ListAccess::at(*this, i);
    AMK_Lin_Node* const b = ListAccess::at(*this, j);
    exchange_items(a, b);
    return *this;
}

AMK_Lin_List& AMK_Lin_List::reverse()
{
    reversed = reversed == 0 ? 1 : 0;
    return *this;
}

int AMK_Lin_List::DelAll()
{
    ListAccess::release_all(*this);
    if (*hash != nullptr)
        (*hash)->clear();
    return 1;
}

void AMK_Lin_List::clear()
{
    ListAccess::release_all(*this);
    ListAccess::drop_index(*this);
}

AMK_Lin_List& AMK_Lin_List::qsort(int (*cmp)(const void*, const void*), int lo, int hi)
{
    if (hi == -1)
        hi = count - 1;
    return iqsort(cmp, lo, hi);
}

AMK_Lin_List& AMK_Lin_List::iqsort(int (*cmp)(const void*, const void*), int lo, int hi)
{
    if (lo >= hi)
        return *this;
    assert(lo >= 0 && hi < count);
    sort_range(cmp, ListAccess::at(*this, lo), lo, hi, reversed != 0);
    return *this;
}

int AMK_Lin_List::search(void* key, int (*cmp)(void*, const void*), int* index) const
{
    const int start = index != nullptr ? *index : 0;
    const int k = ListAccess::first_match(*this, start,
                                          [cmp, key](void* item) { return cmp(item, key) == 0; });
    if (k < 0)
        return 0;
    if (index != nullptr)
        *index = k;
    return 1;
}

int AMK_Lin_List::find(void* item, int* index) const
{
    if (index == nullptr) {
        // Kept short: a lookup through an existing index is the call this member is for.
        UTILHashTable* table = *hash;
        if (table == nullptr)
            table = ListAccess::index_and_settle(*this);
        return HashTableAccess::get(*table, item) != nullptr ? 1 : 0;
    }
    const int k = ListAccess::first_match(*this, *index,
                                          [item](void* other) { return other == item; });
    if (k < 0)
        return 0;
    *index = k;
    return 1;
}

int AMK_Lin_List::remove(void* item, int* index)
{
    if (count < 1)
        return 0;
    int at = index != nullptr ? *index : 0;
    if (find(item, &at) == 0)
        return 0;
    return remove(at);
}

AMK_Lin_List& AMK_Lin_List::add(void* item)
{
    NewIndexGuard made(hash);  // an index made by find() goes again if the push fails
    if (find(item, nullptr) == 0)
        push(item);
    made.keep();
    return *this;
}

AMK_Lin_List& AMK_Lin_List::copy(const AMK_Lin_List& other)
{
    const int n = other.count;
    const bool other_rev = other.reversed != 0;
    Chain chain;
    copy_physical(chain, other.head, n);
    IndexBatch batch(*hash, count > 0);
    batch.prepare(other_rev ? chain.last() : chain.first(), other_rev, n);

    // `other` may be this list: its cursor is parked before its nodes go, and set anew after.
    ListAccess::park_at_logical_end(other);
    reversed = other.reversed;
    ListAccess::replace_nodes(*this, chain);
    batch.commit();
    return *this;
}

AMK_Lin_List& AMK_Lin_List::push(const AMK_Lin_List& other)
{
    const int n = other.count;
    if (n < 1)
        return *this;
    const bool rev = reversed != 0;
    const bool other_rev = other.reversed != 0;
    Chain chain;
    AMK_Lin_Node* source = ListAccess::front(other);
    for (int k = 0; k < n; ++k, source = logical_next(source, other_rev))
        chain.push(source->item, rev);
    IndexBatch batch(*hash, false);
    batch.prepare(chain.first_pushed(rev), rev, n);

    ListAccess::park_at_logical_end(other);
    ListAccess::link_at_logical_end(*this, chain);
    batch.commit();
    return *this;
}

AMK_Lin_List& AMK_Lin_List::add(const AMK_Lin_List& other)
{
    const int n = other.count;
    if (n < 1)
        return *this;
    const bool rev = reversed != 0;
    const bool other_rev = other.reversed != 0;

    NewIndexGuard made(hash);  // an index made here goes again if an allocation fails
    if (made.fresh())
        *hash = ListAccess::build_index(*this);
    UTILHashTable& index = **hash;

    // The items to append: those the index does not report and that did not come earlier
    // in `other`.
    Chain chain;
    UTILHashTable picked;
    AMK_Lin_Node* source = ListAccess::front(other);
    for (int k = 0; k < n; ++k, source = logical_next(source, other_rev)) {
        void* const item = source->item;
        if (index.get(item) != nullptr || picked.get(item) != nullptr)
            continue;
        AMK_Lin_Node* node = chain.push(item, rev);
        picked.add(node, item);
    }
    const int added = chain.length();
    // A fresh index goes with the list if anything fails, so it can take the entries
    // directly; an index the list had must stay as it was then.
    IndexBatch batch(made.fresh() ? nullptr : &index, false);
    batch.prepare(chain.first_pushed(rev), rev, added);
    if (made.fresh())
        enter_nodes(index, chain.first_pushed(rev), rev, added);

    ListAccess::park_at_logical_end(other);
    if (made.fresh())
        ListAccess::park_at_logical_end(*this);  // where the build's walk would have stopped
    ListAccess::link_at_logical_end(*this, chain);
    batch.commit();
    made.keep();
    return *this;
}
