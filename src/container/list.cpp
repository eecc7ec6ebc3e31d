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
// exchanged with the index at the end. The list and its index end up exactly as the
// item-by-item insertions would have left them, or, on std::bad_alloc, as they were.

#include <cassert>
#include <new>

#include <tavrel/list.h>

#include "base/platform.h"
#include "container/hashtable_access.h"

using tavrel::detail::HashTableAccess;

namespace {

// Walks from the cursor, the head or the tail, whichever the cursor rule picks, to physical
// position p, and leaves the cursor there.
AMK_Lin_Node* seek(AMK_Lin_Node* head, AMK_Lin_Node* tail, int count, AMK_Lin_Node*& crnt,
                   int& crnt_i, int p)
{
    // The next position, by far the most frequent request: whichever start the rule picks,
    // the walk ends on the same node.
    if (p == crnt_i + 1) {
        crnt = crnt->next;
        crnt_i = p;
        return crnt;
    }
    if (p == crnt_i - 1) {
        crnt = crnt->prev;
        crnt_i = p;
        return crnt;
    }
    const int dc = p > crnt_i ? p - crnt_i : crnt_i - p;
    const int dh = p;
    const int dt = count - 1 - p;
    int m = dc;
    if (dc > 4) {  // beyond 4 links from the cursor a shorter start may exist
        if (dh < m)
            m = dh;
        if (dt < m)
            m = dt;
    }
    if (m == dh) {
        crnt = head;
        crnt_i = 0;
    }
    if (m == dt) {
        crnt = tail;
        crnt_i = count - 1;
    }
    AMK_Lin_Node* node = crnt;
    int i = crnt_i;
    while (i < p) {
        node = node->next;
        ++i;
    }
    while (i > p) {
        node = node->prev;
        --i;
    }
    crnt = node;
    crnt_i = i;
    return node;
}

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

// Enters a new node into the list's index, if any; on failure releases the node.
void enter_new_node(UTILHashTable* index, AMK_Lin_Node* node)
{
    if (index == nullptr)
        return;
    try {
        index->add(node, node->item);
    } catch (...) {
        delete node;
        throw;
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

// Links a chain filled by push(item, rev) onto the logical end of the list given by its
// fields, as pushing its items one by one would, and leaves the cursor on the last node
// pushed; the list takes the nodes over. An empty chain changes nothing. Allocates nothing.
void link_at_logical_end(Chain& chain, bool rev, AMK_Lin_Node*& head, AMK_Lin_Node*& tail,
                         AMK_Lin_Node*& crnt, int& crnt_i, int& count)
{
    const int n = chain.length();
    if (n == 0)
        return;
    if (!rev) {
        chain.first()->prev = tail;
        if (tail != nullptr)
            tail->next = chain.first();
        else
            head = chain.first();
        tail = chain.last();
        crnt = tail;
        crnt_i = count + n - 1;
    } else {
        chain.last()->next = head;
        if (head != nullptr)
            head->prev = chain.last();
        else
            tail = chain.last();
        head = chain.first();
        crnt = head;
        crnt_i = 0;
    }
    count += n;
    chain.disown();
}

// Puts the cursor of the list given by its fields on its logical end, where a walk over all
// its positions from 0 upward stops. An empty list keeps its cursor.
void park_at_logical_end(AMK_Lin_Node* head, AMK_Lin_Node* tail, int count, int reversed,
                         AMK_Lin_Node*& crnt, int& crnt_i)
{
    if (count < 1)
        return;
    crnt = reversed != 0 ? head : tail;
    crnt_i = reversed != 0 ? 0 : count - 1;
}

// Appends to `chain` new nodes for the n items from `head` in physical order: the physical
// layout of the source, which gives the same logical order under the same reversed flag.
void copy_physical(Chain& chain, const AMK_Lin_Node* head, int n)
{
    for (int k = 0; k < n; ++k, head = head->next) chain.append(head->item);
}

// Makes `chain` the whole content of the list given by its fields, whose old nodes are gone
// already, with the cursor on the logical end (null on an empty list); the list takes the
// nodes over. Allocates nothing.
void adopt_chain(Chain& chain, int reversed, AMK_Lin_Node*& head, AMK_Lin_Node*& tail,
                 AMK_Lin_Node*& crnt, int& crnt_i, int& count)
{
    head = chain.first();
    tail = chain.last();
    count = chain.length();
    crnt = nullptr;
    crnt_i = 0;
    park_at_logical_end(head, tail, count, reversed, crnt, crnt_i);
    chain.disown();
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
            enter_all(m_staged);
    }

    void commit()
    {
        if (m_index == nullptr)
            return;
        if (m_staged_used) {
            HashTableAccess::exchange(*m_index, m_staged);  // the old slots leave with m_staged
        } else {
            enter_all(*m_index);  // the table does not grow on the way, so nothing allocates
        }
    }

private:
    void enter_all(UTILHashTable& t) const
    {
        AMK_Lin_Node* node = m_first;
        const std::size_t n = static_cast<std::size_t>(m_n);
        if (HashTableAccess::grows_within(t, n)) {
            for (int k = 0; k < m_n; ++k, node = logical_next(node, m_rev)) t.add(node, node->item);
            return;
        }
        HashTableAccess::add_without_growth(t, n, [&node, rev = m_rev] {
            const UTILHashEntry pair{node, node->item, 0};
            node = logical_next(node, rev);
            return pair;
        });
    }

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
    AMK_Lin_Node* node = front;
    HashTableAccess::add_without_growth(*index, static_cast<std::size_t>(n), [&node, rev] {
        const UTILHashEntry pair{node, node->item, 0};
        node = logical_next(node, rev);
        return pair;
    });
    return index;
}

// index_and_settle and first_match are kept out of find(), so that a lookup through the
// index, the call find() is for, runs without the register saves the walks need: fewer
// instructions per lookup let a caller's loop keep more lookups waiting on memory at once.
//
// The index of a list that has none, built from its items in logical order; the cursor is
// left on the logical end, where the build's walk stops.
TAVREL_NOINLINE UTILHashTable* index_and_settle(AMK_Lin_Node* head, AMK_Lin_Node* tail, int count,
                                                bool rev, AMK_Lin_Node*& crnt, int& crnt_i)
{
    UTILHashTable* const index = build_index(rev ? tail : head, rev, count);
    park_at_logical_end(head, tail, count, rev ? 1 : 0, crnt, crnt_i);
    return index;
}

// The linear walk of search() and of find() with a position: the first logical position at
// or after `start` whose item satisfies `matches`, or -1 when there is none or `start` is not
// below `count`. Leaves the cursor on the last node looked at.
template <class Match>
TAVREL_NOINLINE int first_match(AMK_Lin_Node* head, AMK_Lin_Node* tail, int count, bool rev,
                                AMK_Lin_Node*& crnt, int& crnt_i, int start, Match matches)
{
    assert(start >= 0);
    if (start >= count)
        return -1;
    AMK_Lin_Node* node = seek(head, tail, count, crnt, crnt_i, rev ? count - 1 - start : start);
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
    crnt = node;
    crnt_i = rev ? count - 1 - k : k;
    return found ? k : -1;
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

}  // namespace

AMK_Lin_List::AMK_Lin_List(void* array, int n, std::size_t stride, int rev)
    : hash(nullptr), count(0), reversed(rev != 0 ? 1 : 0), head(nullptr), crnt(nullptr),
      tail(nullptr), crnt_i(0)
{
    assert(n >= 0);
    assert(array != nullptr || n == 0);
    hash = new UTILHashTable*(nullptr);
    if (array == nullptr || n < 1)
        return;
    try {
        Chain chain;
        char* const base = static_cast<char*>(array);
        for (int k = 0; k < n; ++k) chain.append(base + static_cast<std::size_t>(k) * stride);
        head = chain.first();
        tail = chain.last();
        crnt = tail;
        crnt_i = n - 1;
        count = n;
        chain.disown();
    } catch (...) {
        delete hash;
        throw;
    }
}

AMK_Lin_List::AMK_Lin_List(const AMK_Lin_List& other)
    : hash(nullptr), count(0), reversed(other.reversed), head(nullptr), crnt(nullptr),
      tail(nullptr), crnt_i(0)
{
    hash = new UTILHashTable*(nullptr);
    try {
        Chain chain;
        copy_physical(chain, other.head, other.count);
        // Both cursors end on the logical end, where the reading and the pushing stop.
        park_at_logical_end(other.head, other.tail, other.count, other.reversed, other.crnt,
                            other.crnt_i);
        adopt_chain(chain, reversed, head, tail, crnt, crnt_i, count);
    } catch (...) {
        delete hash;
        throw;
    }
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

    release_nodes(tail, count);
    delete *hash;
    *hash = nullptr;
    reversed = other.reversed;
    adopt_chain(chain, reversed, head, tail, crnt, crnt_i, count);
    park_at_logical_end(other.head, other.tail, other.count, other.reversed, other.crnt,
                        other.crnt_i);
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
    seek(head, tail, count, crnt, crnt_i, reversed != 0 ? count - 1 - i : i);
}

UTILHashTable* AMK_Lin_List::GetHashTable() const { return *hash; }

AMK_Lin_List& AMK_Lin_List::push(void* item)
{
    AMK_Lin_Node* node = new AMK_Lin_Node{item, nullptr, nullptr};
    enter_new_node(*hash, node);
    if (reversed == 0) {
        node->prev = tail;
        if (tail != nullptr)
            tail->next = node;
        else
            head = node;
        tail = node;
        crnt_i = count;
    } else {
        node->next = head;
        if (head != nullptr)
            head->prev = node;
        else
            tail = node;
        head = node;
        crnt_i = 0;
    }
    crnt = node;
    ++count;
    return *this;
}

AMK_Lin_List& AMK_Lin_List::ins(void* item, int i)
{
    if (i < 0 || i > count)
        return *this;
    if (i == count)
        return push(item);
    AMK_Lin_Node* node = new AMK_Lin_Node{item, nullptr, nullptr};
    enter_new_node(*hash, node);
    if (i == 0) {
        // The logical front: the physical head, or the physical tail of a reversed list.
        if (reversed == 0) {
            node->next = head;
            head->prev = node;
            head = node;
            crnt_i = 0;
        } else {
            node->prev = tail;
            tail->next = node;
            tail = node;
            crnt_i = count;
        }
        crnt = node;
    } else {
        // Logically before the node now at i; the cursor stays on that node.
        AMK_Lin_Node* at = seek(head, tail, count, crnt, crnt_i, reversed != 0 ? count - 1 - i : i);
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
    }
    ++count;
    return *this;
}

void* AMK_Lin_List::pop()
{
    if (count < 1)
        return nullptr;
    AMK_Lin_Node* node = reversed == 0 ? tail : head;
    void* const item = node->item;
    forget(*hash, item);
    if (count == 1) {
        head = nullptr;
        crnt = nullptr;
        tail = nullptr;
        crnt_i = 0;
    } else if (reversed == 0) {
        tail = node->prev;
        tail->next = nullptr;
        crnt = tail;
        crnt_i = count - 2;
    } else {
        head = node->next;
        head->prev = nullptr;
        crnt = head;
        crnt_i = 0;
    }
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
    const int p = reversed != 0 ? count - 1 - i : i;
    AMK_Lin_Node* node;
    if (p == 0) {
        node = head;
        head = node->next;
        head->prev = nullptr;
        crnt = head;
        crnt_i = 0;
    } else if (p == count - 1) {
        node = tail;
        tail = node->prev;
        tail->next = nullptr;
        crnt = tail;
        crnt_i = count - 2;
    } else {
        node = seek(head, tail, count, crnt, crnt_i, p);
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
    AMK_Lin_Node* a = seek(head, tail, count, crnt, crnt_i, reversed != 0 ? count - 1 - i : i);
    AMK_Lin_Node* b = seek(head, tail, count, crnt, crnt_i, reversed != 0 ? count - 1 - j : j);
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
    release_nodes(tail, count);
    head = nullptr;
    crnt = nullptr;
    tail = nullptr;
    crnt_i = 0;
    count = 0;
    if (*hash != nullptr)
        (*hash)->clear();
    return 1;
}

void AMK_Lin_List::clear()
{
    release_nodes(tail, count);
    head = nullptr;
    crnt = nullptr;
    tail = nullptr;
    crnt_i = 0;
    count = 0;
    delete *hash;
    *hash = nullptr;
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
    AMK_Lin_Node* lo_node = seek(head, tail, count, crnt, crnt_i,
                                 reversed != 0 ? count - 1 - lo : lo);
    sort_range(cmp, lo_node, lo, hi, reversed != 0);
    return *this;
}

int AMK_Lin_List::search(void* key, int (*cmp)(void*, const void*), int* index) const
{
    const int start = index != nullptr ? *index : 0;
    const int k = first_match(head, tail, count, reversed != 0, crnt, crnt_i, start,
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
        if (*hash == nullptr)
            *hash = index_and_settle(head, tail, count, reversed != 0, crnt, crnt_i);
        return HashTableAccess::get(**hash, item) != nullptr ? 1 : 0;
    }
    const int k = first_match(head, tail, count, reversed != 0, crnt, crnt_i, *index,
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
    const bool had_index = *hash != nullptr;
    if (find(item, nullptr) != 0)
        return *this;
    try {
        push(item);
    } catch (...) {
        if (!had_index) {  // the index was made for this call: the list ends as it was
            delete *hash;
            *hash = nullptr;
        }
        throw;
    }
    return *this;
}

AMK_Lin_List& AMK_Lin_List::copy(const AMK_Lin_List& other)
{
    const int n = other.count;
    const int other_rev = other.reversed;
    Chain chain;
    copy_physical(chain, other.head, n);
    IndexBatch batch(*hash, count > 0);
    batch.prepare(other_rev != 0 ? chain.last() : chain.first(), other_rev != 0, n);

    // `other` may be this list: its cursor is parked before its nodes go, and set anew after.
    park_at_logical_end(other.head, other.tail, n, other_rev, other.crnt, other.crnt_i);
    release_nodes(tail, count);
    reversed = other_rev;
    adopt_chain(chain, reversed, head, tail, crnt, crnt_i, count);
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
    AMK_Lin_Node* source = other_rev ? other.tail : other.head;
    for (int k = 0; k < n; ++k, source = logical_next(source, other_rev))
        chain.push(source->item, rev);
    IndexBatch batch(*hash, false);
    batch.prepare(chain.first_pushed(rev), rev, n);

    park_at_logical_end(other.head, other.tail, n, other.reversed, other.crnt, other.crnt_i);
    link_at_logical_end(chain, rev, head, tail, crnt, crnt_i, count);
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

    UTILHashTable* index = *hash;
    const bool fresh = index == nullptr;
    if (fresh)
        index = build_index(rev ? tail : head, rev, count);
    try {
        // The items to append: those the index does not report and that did not come
        // earlier in `other`.
        Chain chain;
        UTILHashTable picked;
        AMK_Lin_Node* source = other_rev ? other.tail : other.head;
        for (int k = 0; k < n; ++k, source = logical_next(source, other_rev)) {
            void* const item = source->item;
            if (index->get(item) != nullptr || picked.get(item) != nullptr)
                continue;
            AMK_Lin_Node* node = chain.push(item, rev);
            picked.add(node, item);
        }
        const int added = chain.length();
        // A fresh index is not the list's yet, so it can take the entries directly.
        IndexBatch batch(fresh ? nullptr : index, false);
        batch.prepare(chain.first_pushed(rev), rev, added);
        if (fresh) {
            AMK_Lin_Node* node = chain.first_pushed(rev);
            for (int k = 0; k < added; ++k, node = logical_next(node, rev))
                index->add(node, node->item);
        }

        park_at_logical_end(other.head, other.tail, n, other.reversed, other.crnt, other.crnt_i);
        if (fresh) {
            *hash = index;
            park_at_logical_end(head, tail, count, reversed, crnt, crnt_i);
        }
        link_at_logical_end(chain, rev, head, tail, crnt, crnt_i, count);
        batch.commit();
    } catch (...) {
        if (fresh && *hash != index)
            delete index;
        throw;
    }
    return *this;
}
