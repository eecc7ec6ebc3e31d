#ifndef TAVREL_LIST_H
#define TAVREL_LIST_H

/// @file
/// AMK_Lin_List: a doubly linked list of untyped pointers (items), addressed by position.
///
/// The list owns its nodes, its index cell and its index; it never dereferences, copies or
/// releases an item, which stays the caller's. Positions are logical: 0 to num_entry() - 1
/// in the order the list presents, which reverse() turns around in constant time. Two items
/// are the same when their addresses are equal.

#include <tavrel/export.h>  // first: the export macro and the check for C++17

#include <cassert>
#include <cstddef>

#include <tavrel/hashtable.h>

namespace tavrel::detail {
class ListAccess;
}

/// One element: the caller's pointer and the physical neighbours (null at the ends).
struct AMK_Lin_Node {
    /// The item, then the physically preceding and following nodes.
    ///@{
    void* item;
    AMK_Lin_Node* prev;
    AMK_Lin_Node* next;
    ///@}
};

/// A list of the caller's pointers, addressed by position, with a cursor and an optional index.
///
/// Layout. Nodes are linked physically from `head` to `tail` and allocated one at a time.
/// While `reversed` is 0 logical position i is physical position i; otherwise it is
/// num_entry() - 1 - i. So position 0 is the logical front, and the logical end is where
/// push() appends and pop() takes.
///
/// Cursor. The list remembers the node last reached and its physical position. Reaching
/// position i walks from the cursor when i lies within 4 positions of it, otherwise from
/// the nearest of cursor, head and tail: reading positions 0, 1, 2, ... in turn costs one
/// link each, and so does every loop the list runs itself. The cursor is working state, not
/// part of the list's value: members that only read (operator[], mloc, search, find) move
/// it too, and so do the members that read another list (copying, push and add of a list,
/// which leave that list's cursor at its logical end), so a list must not be used by two
/// threads at once even for reading.
///
/// Index. An optional UTILHashTable keyed by item tells whether an item is in the list
/// without a walk. find(item, nullptr) and add() create it from the items present; from
/// then on every insertion enters the new item and every removal takes the removed item
/// out, until clear() or assignment drops it. It records which items are present, not where.
/// It is exact while each item is in the list at most once, which add() keeps and push() and
/// ins() do not check: removing one of two equal items takes the item out of the index
/// although the other copy stays, and a write through operator[] or mloc is not seen by it.
///
/// Invalidation. References returned by operator[] and mloc stay valid until their node is
/// removed (pop, remove, DelAll, clear, assignment, copy of a non-empty target, destruction);
/// sorting and swap() exchange items between nodes and leave every node in place.
///
/// Memory. Nodes, the index and its cell come from the global operator new, and so does the
/// index's slot array below 4 MiB; a larger one (an index of more than 10,922 items) is
/// mapped from the operating system as UTILHashTable describes, so that of the 16 slots per
/// item it reserves only those written take memory. When memory cannot be had,
/// std::bad_alloc reaches the caller and the list is exactly as it was (items, order, index
/// and its contents); this holds for the members that insert many items at once too.
/// Counts and positions are int: a list holds at most INT_MAX items.
///
/// Preconditions on positions (operator[], mloc, swap, set_crnt_to_i, the start positions
/// of search, find and remove by item, the range of qsort) are checked by assert in debug
/// builds only.
class TAVREL_EXPORT AMK_Lin_List {
public:
    /// An empty list without an index.
    AMK_Lin_List() : AMK_Lin_List(nullptr, 0) {}
    /// @name From an array
    /// With a null array, an empty list (n must be 0). With an array, n >= 1 nodes whose items
    /// are the addresses array, array + stride, ..., array + (n - 1) * stride, counted in
    /// bytes: the list points into the caller's array and copies nothing. The nodes are linked
    /// in array order, so a non-zero `reversed` presents the array back to front. The list
    /// starts without an index. Cost: n node allocations. The counts are checked by assert in
    /// debug builds; otherwise a null array or an n below 1 gives an empty list. A pointer does
    /// not convert to a list: `l = p;` or `l.copy(p)` would empty `l` silently, so they do not
    /// compile (the count must be given, or the one-argument form spelled out, which only a
    /// null array may use).
    ///@{

    /// A list of pointers into the caller's array, or an empty list for a null array.
    AMK_Lin_List(void* array, int n, std::size_t stride = 0, int reversed = 0);
    explicit AMK_Lin_List(void* array) : AMK_Lin_List(array, 0) {}
    ///@}
    /// The items and the reversed flag of `other`, without an index whatever `other` has.
    /// Cost: linear.
    AMK_Lin_List(const AMK_Lin_List& other);
    /// Releases nodes, index and cell; the items are untouched.
    ~AMK_Lin_List();
    /// Replaces this list by a copy of `other` (items and reversed flag); this list ends
    /// without an index, even when it or `other` had one. Assigning a list to itself changes
    /// nothing. Cost: linear in both lists.
    AMK_Lin_List& operator=(const AMK_Lin_List& other);

    /// The number of items. Constant time.
    int num_entry() const;

    /// The item at position i, as a reference that replaces the item in place when written.
    /// The index is not told of such a write: it keeps the old item and lacks the new one.
    /// Moves the cursor to i. Cost: the links walked (one when positions rise one by one).
    ///
    /// This and mloc are inline, and the library exports a copy of each as well, for
    /// callers that link to the symbols, with every compiler alike. A Windows DLL exports
    /// each member of an exported class by itself and rejects an export attribute on one; in
    /// an ELF library the attribute on the member keeps the copy visible, since clang's
    /// -fvisibility-inlines-hidden hides the inline members of an exported class too.
#if defined(_WIN32) || defined(__CYGWIN__)
    void*& operator[](int i) const;
    /// The same as operator[].
    void*& mloc(int i) const;
#else
    TAVREL_EXPORT void*& operator[](int i) const;
    /// The same as operator[].
    TAVREL_EXPORT void*& mloc(int i) const;
#endif

    /// Appends at the logical end (the physical head of a reversed list) and enters the
    /// item into the index, if any. Does not check for duplicates. Constant time.
    AMK_Lin_List& push(void* item);
    /// Inserts so that the item gets position i, for 0 <= i <= num_entry(); other positions
    /// change nothing. i = num_entry() appends as push() does. Enters the item into the
    /// index, if any. Cost: the walk to i.
    AMK_Lin_List& ins(void* item, int i);
    /// Removes the item at the logical end and returns it; null when the list is empty.
    /// Takes the item out of the index, even when another copy of it stays in the list.
    /// Constant time.
    void* pop();
    /// Removes position i: 1 if removed, 0 for a position outside the list (nothing changes).
    /// The removed item is not returned. Takes the item out of the index, even when another
    /// copy of it stays in the list. Constant time at either end, else the walk to i.
    int remove(int i);
    /// Exchanges the items at positions i and j; nodes and index stay as they are.
    AMK_Lin_List& swap(int i, int j);
    /// Turns the logical order around: position i now names the item that was at
    /// num_entry() - 1 - i. Constant time; the index is not touched.
    AMK_Lin_List& reverse();
    /// Releases every node; an index survives, emptied, and receives later insertions.
    /// Keeps the reversed flag. Always returns 1.
    int DelAll();
    /// Releases every node and the index; the list has no index until one is created again.
    /// Keeps the reversed flag.
    void clear();

    /// Quicksort of positions lo to hi (hi = -1 stands for num_entry() - 1), exchanging items
    /// between nodes; no node moves, so the index stays valid. The pivot is the middle
    /// element, and an element ends before it exactly when cmp(pivot, element) < 0: with a
    /// comparison that is negative when its first argument is the smaller (as for the C
    /// library's qsort), the range ends in DESCENDING order. Not stable; elements equal to
    /// the pivot go to its right. `cmp` receives the items themselves. A range with lo >= hi
    /// calls `cmp` not at all. Cost: O(n log n) comparisons and link steps on average,
    /// O(n^2) comparisons when most items compare equal; stack depth O(log n).
    AMK_Lin_List& qsort(int (*cmp)(const void*, const void*), int lo, int hi);
    /// Linear search from the start position (*index, or 0 when `index` is null) upward for
    /// the first item with cmp(item, key) == 0. Returns 1 and stores the position into *index
    /// (when given); returns 0 and leaves *index as it was when there is none or the start is
    /// not below num_entry(). Calling again with *index one past the last hit finds the next.
    int search(void* key, int (*cmp)(void*, const void*), int* index) const;
    /// Whether `item` is in the list.
    /// With `index` given: a linear walk from position *index; the first position holding
    /// the item is stored into *index. Never creates or reads the index.
    /// With `index` null: one hash lookup in the index, which is built first when the list
    /// has none (one walk of the list, which leaves the cursor at the logical end, into a
    /// table of 16 slots per item); no position is reported, and the lookup itself does not
    /// move the cursor. Throws std::bad_alloc, creating no index, when the index cannot be
    /// had. The answer is the index's: see the class notes on duplicates and writes.
    int find(void* item, int* index) const;
    /// Removes the first occurrence of `item` at or after the start position (*index, or 0);
    /// *index is never written. 1 if an item was removed (as remove(int) removes it, index
    /// included), else 0. Cost: a linear walk.
    int remove(void* item, int* index);
    /// Appends `item` unless the index reports it (creating the index first when the list
    /// has none), so a list filled only through add() holds each item once.
    AMK_Lin_List& add(void* item);

    /// Fills this list with the items and the reversed flag of `other`, in the same order.
    /// A list that still holds elements is first emptied as DelAll() does: its nodes are
    /// released and its index, if any, is emptied; then every copied item is entered in the
    /// index. copy(*this) keeps the items. Cost: linear in both lists.
    AMK_Lin_List& copy(const AMK_Lin_List& other);
    /// Appends every item of `other` in its logical order at this list's logical end,
    /// duplicates included; num_entry() of `other` is read first, so appending a list to
    /// itself appends each item once more. Cost: linear in `other`.
    AMK_Lin_List& push(const AMK_Lin_List& other);
    /// Appends every item of `other` that this list does not hold yet, once, at the place of
    /// its first occurrence in `other`. Creates this list's index when it has none (unless
    /// `other` is empty). Merging a list into itself appends nothing. Cost: linear in
    /// `other` plus hash lookups, and the build of the index on first use.
    AMK_Lin_List& add(const AMK_Lin_List& other);

protected:
    /// The index, null while there is none.
    UTILHashTable* GetHashTable() const;
    /// Puts the cursor on position i (0 <= i < num_entry()).
    void set_crnt_to_i(int i) const;
    /// The sort of positions lo to hi behind qsort(); lo >= hi does nothing.
    AMK_Lin_List& iqsort(int (*cmp)(const void*, const void*), int lo, int hi);

private:
    friend class tavrel::detail::ListAccess;  // the helpers of the implementation

    UTILHashTable** hash;  // the index cell: holds the index, or null
    int count;
    int reversed;  // 0: logical order runs head to tail; else tail to head
    AMK_Lin_Node* head;
    mutable AMK_Lin_Node* crnt;  // the cursor node
    AMK_Lin_Node* tail;
    mutable int crnt_i;  // physical position of the cursor node
};

/// The step to a neighbouring position is inline, so that a caller's loop over rising (or
/// falling) positions costs about what a plain list iteration does; every other move goes
/// through set_crnt_to_i(). Either way the cursor ends on position i.
inline void*& AMK_Lin_List::operator[](int i) const
{
    assert(i >= 0 && i < count);
    const int p = reversed != 0 ? count - 1 - i : i;
    if (p == crnt_i + 1) {
        crnt = crnt->next;
        crnt_i = p;
    } else if (p == crnt_i - 1) {
        crnt = crnt->prev;
        crnt_i = p;
    } else if (p != crnt_i) {
        set_crnt_to_i(i);
    }
    return crnt->item;
}

inline void*& AMK_Lin_List::mloc(int i) const { return (*this)[i]; }

#endif  // TAVREL_LIST_H
