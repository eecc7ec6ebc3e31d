#ifndef TAVREL_TESTS_SUPPORT_CONTAINER_LAYOUT_H
#define TAVREL_TESTS_SUPPORT_CONTAINER_LAYOUT_H

// The containers' documented field layouts, read from a copy of their bytes: they show what
// no member reports (deletion markers, links, the cursor).

#include <cstddef>
#include <cstring>

#include <tavrel/hashtable.h>
#include <tavrel/list.h>

namespace tavrel_test {

// The table's three fields and the list's seven, in the order their headers document.
struct TableLayout {
    std::size_t size;
    std::size_t count;
    const UTILHashEntry* table;
};
static_assert(sizeof(TableLayout) == sizeof(UTILHashTable),
              "the table holds size, count and slots");

struct ListLayout {
    UTILHashTable** hash;
    int count;
    int reversed;
    AMK_Lin_Node* head;
    AMK_Lin_Node* crnt;
    AMK_Lin_Node* tail;
    int crnt_i;
};
static_assert(sizeof(ListLayout) == sizeof(AMK_Lin_List), "the list holds the seven fields");

template <class Layout, class Container>
Layout layout_of(const Container& c)
{
    static_assert(sizeof(Layout) == sizeof(Container), "a layout covers the whole object");
    Layout l;
    std::memcpy(&l, static_cast<const void*>(&c), sizeof l);
    return l;
}

}  // namespace tavrel_test

#endif  // TAVREL_TESTS_SUPPORT_CONTAINER_LAYOUT_H
