#ifndef TAVREL_TESTS_SUPPORT_LIST_MODEL_H
#define TAVREL_TESTS_SUPPORT_LIST_MODEL_H

// The documented behaviour of AMK_Lin_List, member by member, over plain containers: the
// items in logical order, the reversed flag, the index as a set of keys (or no index), and
// the physical position the cursor must stand on afterwards. The cursor is -1 where the list
// is empty or where no member fixes it (after a sort, or a search that can stop anywhere);
// the members that leave it alone keep whatever the model held.

#include <algorithm>
#include <set>
#include <vector>

namespace tavrel_test {

// The sort of positions lo to hi as the list's quicksort makes it: pivot from the middle
// moved to lo, elements with cmp(pivot, element) < 0 gathered behind it, pivot put between.
template <class Compare>
void reference_sort(std::vector<void*>& s, Compare cmp, int lo, int hi)
{
    if (lo >= hi)
        return;
    std::swap(s[lo], s[(lo + hi) / 2]);
    int last = lo;
    for (int k = lo + 1; k <= hi; ++k)
        if (cmp(s[lo], s[k]) < 0)
            std::swap(s[++last], s[k]);
    std::swap(s[lo], s[last]);
    reference_sort(s, cmp, lo, last - 1);
    reference_sort(s, cmp, last + 1, hi);
}

class ListModel {
public:
    std::vector<void*> items;  // logical order
    bool reversed = false;
    bool has_index = false;
    std::set<void*> keys;  // what the index reports; meaningless without an index
    int cursor = -1;       // physical position, -1 when not fixed

    // The list made from an array: `items` in array order, no index, the cursor on the last
    // node.
    static ListModel from_array(const std::vector<void*>& array_items, bool reversed)
    {
        ListModel m;
        m.items = array_items;
        if (reversed)
            std::reverse(m.items.begin(), m.items.end());
        m.reversed = reversed;
        m.cursor = static_cast<int>(array_items.size()) - 1;
        return m;
    }

    int size() const { return static_cast<int>(items.size()); }
    int physical(int i) const { return reversed ? size() - 1 - i : i; }
    bool indexed(void* p) const { return has_index && keys.count(p) == 1; }

    // Any access to position i (operator[], mloc, set_crnt_to_i) puts the cursor there.
    void visit(int i) { cursor = physical(i); }

    void push(void* p)
    {
        items.push_back(p);
        enter(p);
        cursor = reversed ? 0 : size() - 1;
    }
    // Whether the position was inside 0 to size().
    bool ins(void* p, int i)
    {
        const int n = size();
        if (i < 0 || i > n)
            return false;
        if (i == n) {
            push(p);
            return true;
        }
        items.insert(items.begin() + i, p);
        enter(p);
        // At the front the new node takes the cursor; elsewhere the cursor stays on the node
        // that had position i.
        cursor = i == 0 ? (reversed ? n : 0) : physical(i + 1);
        return true;
    }
    void* pop()
    {
        if (items.empty())
            return nullptr;
        void* p = items.back();
        items.pop_back();
        forget(p);
        cursor = items.empty() ? -1 : (reversed ? 0 : size() - 1);
        return p;
    }
    // Whether the position was inside the list.
    bool remove_at(int i)
    {
        const int n = size();
        if (i < 0 || i >= n)
            return false;
        void* p = items[i];
        const int phys = physical(i);
        items.erase(items.begin() + i);
        forget(p);
        if (n == 1) {
            cursor = -1;
        } else if (phys == n - 1) {
            cursor = n - 2;
        } else {
            cursor = phys;  // the head's successor, or the node that followed the removed one
        }
        return true;
    }
    void swap(int i, int j)
    {
        std::swap(items[i], items[j]);
        visit(j);
    }
    void reverse()
    {
        reversed = !reversed;
        std::reverse(items.begin(), items.end());
    }
    void del_all()
    {
        items.clear();
        keys.clear();
        cursor = -1;
    }
    void clear()
    {
        del_all();
        has_index = false;
    }

    // find(p, nullptr): builds the index when there is none (a walk that ends on the logical
    // end); the lookup itself leaves the cursor alone.
    bool find_indexed(void* p)
    {
        build_index();
        return keys.count(p) == 1;
    }
    // The linear forms, from `start`: the first matching position at or after it, or -1. The
    // walk ends on the match or, without one, on the last position.
    template <class Match>
    int find_from(int start, Match match)
    {
        const int n = size();
        if (start >= n)
            return -1;
        for (int k = start; k < n; ++k) {
            if (match(items[k])) {
                visit(k);
                return k;
            }
        }
        visit(n - 1);
        return -1;
    }
    int find_from(void* p, int start)
    {
        return find_from(start, [p](void* q) { return q == p; });
    }
    bool remove_item(void* p, int start)
    {
        if (items.empty())
            return false;
        const int k = find_from(p, start);
        return k >= 0 && remove_at(k);
    }
    void add(void* p)
    {
        build_index();
        if (keys.count(p) == 0)
            push(p);
    }
    template <class Compare>
    void sort(Compare cmp, int lo, int hi)
    {
        if (hi == -1)
            hi = size() - 1;
        if (lo >= hi)
            return;
        reference_sort(items, cmp, lo, hi);
        cursor = -1;
    }

    // Members that read another list (copying, push and add of a list) leave the source's
    // cursor on its logical end.
    void read_whole() { cursor = items.empty() ? -1 : physical(size() - 1); }

    // operator=, and copy construction into a fresh model: the items and orientation of
    // `other`, no index.
    void assign(ListModel& other)
    {
        if (&other == this)
            return;
        const std::vector<void*> source = other.items;
        const bool rev = other.reversed;
        other.read_whole();
        *this = ListModel();
        reversed = rev;
        for (void* p : source) push(p);
    }
    // copy(): a target with elements is emptied as DelAll empties it (its index survives,
    // emptied); then the items of `other` are pushed, entering the index if there is one. A
    // list copied onto itself keeps its items, and its index then holds exactly those.
    void copy(ListModel& other)
    {
        const std::vector<void*> source = other.items;
        other.read_whole();
        if (!items.empty())
            del_all();
        reversed = other.reversed;
        for (void* p : source) push(p);
    }
    void push_list(ListModel& other)
    {
        const std::vector<void*> source = other.items;
        other.read_whole();
        for (void* p : source) push(p);
    }
    void add_list(ListModel& other)
    {
        if (other.items.empty())
            return;
        const std::vector<void*> source = other.items;
        other.read_whole();
        build_index();
        for (void* p : source)
            if (keys.count(p) == 0)
                push(p);
    }

private:
    void enter(void* p)
    {
        if (has_index)
            keys.insert(p);
    }
    void forget(void* p)
    {
        if (has_index)
            keys.erase(p);
    }
    void build_index()
    {
        if (has_index)
            return;
        has_index = true;
        keys = std::set<void*>(items.begin(), items.end());
        if (!items.empty())
            read_whole();
    }
};

}  // namespace tavrel_test

#endif  // TAVREL_TESTS_SUPPORT_LIST_MODEL_H
