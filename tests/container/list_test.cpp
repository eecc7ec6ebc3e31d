// AMK_Lin_List: every member on plain and reversed lists in logical terms, the index after
// each mutating member, the sort's exact order, searches and copies, and a differential run
// against std::vector (items) and std::set (index keys) as the reference model.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <tavrel/list.h>

#include "support/container_layout.h"
#include "support/hashtable_model.h"
#include "support/list_model.h"
#include "support/seeded.h"

#if defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#define TAVREL_TEST_NOINLINE __declspec(noinline)
#define TAVREL_TEST_FRAME_ADDRESS() _AddressOfReturnAddress()
#else
#define TAVREL_TEST_NOINLINE __attribute__((noinline))
#define TAVREL_TEST_FRAME_ADDRESS() __builtin_frame_address(0)
#endif

namespace {

using tavrel_test::reference_sort;

// Reaches the protected members.
class List : public AMK_Lin_List {
public:
    using AMK_Lin_List::AMK_Lin_List;
    // Constructors inherited by the using-declaration leave out the default and copy constructors,
    // so these are declared here. Declaring the copy operations also suppresses implicit moves: a
    // List returned by value is either elided or copied.
    List() = default;
    List(const List&) = default;
    List& operator=(const List&) = default;
    using AMK_Lin_List::GetHashTable;
    using AMK_Lin_List::iqsort;
    using AMK_Lin_List::set_crnt_to_i;

    // Whether the index reports `item`; false without an index.
    bool indexed(void* item) const
    {
        // The index answers with the data stored under the item, which is never null for a live
        // entry, so a non-null result is enough to say that the key is present.
        return GetHashTable() != nullptr && GetHashTable()->get(item) != nullptr;
    }
};

using Items = std::vector<void*>;

// Reads through operator[], so the result is in logical order whatever the orientation, and the
// index plays no part in it.
Items contents(const AMK_Lin_List& l)
{
    Items out;
    for (int i = 0; i < l.num_entry(); ++i) out.push_back(l[i]);
    return out;
}

// The list with logical content `items`, built by push, or physically back to front and
// then reversed.
List make(const Items& items, bool reversed)
{
    List l;
    if (!reversed) {
        for (void* p : items) l.push(p);
    } else {
        // For {a, b, c} this pushes c, b, a, and reverse() then makes the logical order a, b, c
        // again. Both variants must behave alike in every test, although their links run in
        // opposite directions.
        for (auto it = items.rbegin(); it != items.rend(); ++it) l.push(*it);
        l.reverse();
    }
    return l;
}

const char* orientation(bool reversed) { return reversed ? "reversed" : "plain"; }

// Items that point at ints, for the comparisons.
int values[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
void* v(int i) { return &values[i]; }

// The subtraction cannot overflow because the values compared in these tests are small, at most
// 15. Two distinct items with equal ints compare as 0, which the sort tests rely on.
int compare_ints(const void* a, const void* b)
{
    return *static_cast<const int*>(a) - *static_cast<const int*>(b);
}

// Shared by the tests that count comparisons. It is not reset by the comparison itself, so a test
// sets it to 0 before each call it measures.
int calls = 0;
int counting_compare(const void* a, const void* b)
{
    ++calls;
    return compare_ints(a, b);
}

// The search comparison takes the list's item first and the caller's key second, and 0 means a
// match. Only the pointed-to ints are compared, so the key need not be an item of the list.
int search_compare(void* item, const void* key) { return compare_ints(item, key); }

// The five items point at 1, 2, 3, 8 and 9. Their values rise in the order a, b, c, x, y, and the
// results expected after a sort depend on that.
void* const a = v(1);
void* const b = v(2);
void* const c = v(3);
void* const x = v(8);
void* const y = v(9);

// A pointer does not convert to a list: `l = p;` and `l.copy(p)` would otherwise build a
// temporary empty list from the pointer and silently empty `l`.
template <class P, class = void>
struct CopiesFrom : std::false_type {};
// Chosen only when the copy() call in the default argument compiles for P. Otherwise substitution
// fails quietly and the primary template answers false.
template <class P>
struct CopiesFrom<P, std::void_t<decltype(std::declval<AMK_Lin_List&>().copy(std::declval<P>()))>>
    : std::true_type {};

static_assert(!std::is_convertible_v<void*, AMK_Lin_List>);
static_assert(!std::is_convertible_v<int*, AMK_Lin_List>);
static_assert(!std::is_convertible_v<std::nullptr_t, AMK_Lin_List>);
static_assert(!std::is_assignable_v<AMK_Lin_List&, void*>);
static_assert(!std::is_assignable_v<AMK_Lin_List&, int*>);
static_assert(!CopiesFrom<void*>::value);
static_assert(!CopiesFrom<int*>::value);
// What callers write stays valid: a default list, a list over an array, copies.
static_assert(std::is_default_constructible_v<AMK_Lin_List>);
// Together with the check above that nullptr_t does not convert, this pins the one-argument form
// as explicit: direct initialisation works, implicit conversion does not.
static_assert(std::is_constructible_v<AMK_Lin_List, std::nullptr_t>);
static_assert(std::is_constructible_v<AMK_Lin_List, void*, int>);
static_assert(std::is_constructible_v<AMK_Lin_List, int*, int, std::size_t>);
static_assert(std::is_constructible_v<AMK_Lin_List, void*, int, std::size_t, int>);
static_assert(std::is_copy_assignable_v<AMK_Lin_List>);
static_assert(CopiesFrom<const AMK_Lin_List&>::value);
// These two functions are never called; that they compile is the check. Returning a braced list
// needs constructors that are not explicit, so the default and the array forms must stay usable
// this way while a lone pointer is refused.
[[maybe_unused]] AMK_Lin_List braced_default() { return {}; }
[[maybe_unused]] AMK_Lin_List braced_over_array(int* ints) { return {ints, 2, sizeof(int)}; }

TEST(List, EmptyList)
{
    List l;
    EXPECT_EQ(l.num_entry(), 0);
    EXPECT_EQ(l.pop(), nullptr);
    EXPECT_EQ(l.remove(0), 0);
    EXPECT_EQ(l.remove(x, nullptr), 0);
    // The only valid insertion position in an empty list is 0, which equals num_entry(). Both 1
    // and -1 must leave the list as it is, without an error.
    l.ins(x, 1);
    EXPECT_EQ(l.num_entry(), 0);
    l.ins(x, -1);
    EXPECT_EQ(l.num_entry(), 0);
    int start = 0;
    EXPECT_EQ(l.search(x, search_compare, &start), 0);
    EXPECT_EQ(l.find(x, &start), 0);
    // None of the calls so far may have created the index. This includes remove() with a null
    // position, unlike find() with a null position, which does build it.
    EXPECT_EQ(l.GetHashTable(), nullptr);
    calls = 0;
    // An upper bound of -1 stands for the last position. With no items the range is empty and the
    // comparison must not be called at all.
    l.qsort(counting_compare, 0, -1);
    EXPECT_EQ(calls, 0);
    l.ins(x, 0);
    EXPECT_EQ(contents(l), (Items{x}));
}

TEST(List, ConstructedFromAnArray)
{
    int ints[5] = {10, 11, 12, 13, 14};
    AMK_Lin_List plain(ints, 5, sizeof(int));
    ASSERT_EQ(plain.num_entry(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(plain[i], &ints[i]);
    AMK_Lin_List back(ints, 5, sizeof(int), 1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(back[i], &ints[4 - i]);
    EXPECT_EQ(back.pop(), &ints[0]) << "the logical end of a reversed list is the array's start";

    struct Record {
        double d;
        int k;
    };
    Record records[3] = {};
    AMK_Lin_List strided(records, 3, sizeof(Record));
    EXPECT_EQ(strided[2], &records[2]);

    // The default stride, 0: every item is the array's own address.
    AMK_Lin_List same(ints, 3);
    ASSERT_EQ(same.num_entry(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(same[i], static_cast<void*>(ints));
}

TEST(List, PushPopAndReverse)
{
    for (bool rev : {false, true}) {
        SCOPED_TRACE(orientation(rev));
        List l = make({a, b, c}, rev);
        EXPECT_EQ(contents(l), (Items{a, b, c}));
        EXPECT_EQ(l.pop(), c);
        EXPECT_EQ(l.num_entry(), 2);
        // The list is {a, b} here and turns into {b, a}. The push that follows must go behind a,
        // which is the opposite physical end from the one used before the turn.
        l.reverse();
        EXPECT_EQ(contents(l), (Items{b, a}));
        l.push(x);  // at the logical end of the turned order
        EXPECT_EQ(contents(l), (Items{b, a, x}));
        EXPECT_EQ(l.pop(), x);
        l.reverse();
        EXPECT_EQ(contents(l), (Items{a, b}));
        EXPECT_EQ(l.pop(), b);
        EXPECT_EQ(l.pop(), a);
        EXPECT_EQ(l.pop(), nullptr);
        // The pops have emptied the list after two turns. Both ends must have been reset, or this
        // push would link the new node to one that is gone.
        l.push(y);
        EXPECT_EQ(contents(l), (Items{y}));
    }
}

TEST(List, InsertAtEveryKindOfPosition)
{
    struct Case {
        const char* what;
        Items start;
        void* item;
        int at;
        Items expected;
    };
    // Positions 0 to num_entry() inclusive are accepted, the last meaning append. With two items,
    // 2 appends while 3 and -1 change nothing.
    const Case cases[] = {
        {"front", {a, b}, x, 0, {x, a, b}},
        {"middle", {x, a, b}, y, 2, {x, a, y, b}},
        {"just after the front", {a, b, c}, x, 1, {a, x, b, c}},
        {"end", {a, b}, x, 2, {a, b, x}},
        {"past the end", {a, b}, x, 3, {a, b}},
        {"negative", {a, b}, x, -1, {a, b}},
    };
    for (bool rev : {false, true}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(orientation(rev)) + ", " + k.what);
            List l = make(k.start, rev);
            l.ins(k.item, k.at);
            EXPECT_EQ(contents(l), k.expected);
            // The neighbours are linked both ways: read back to front as well.
            Items backwards;
            // Starts at the last position and steps down, so the walk follows the links in the
            // direction opposite to contents(). A neighbour linked on one side only would show
            // here.
            for (int i = l.num_entry() - 1; i >= 0; --i) backwards.push_back(l[i]);
            std::reverse(backwards.begin(), backwards.end());
            EXPECT_EQ(backwards, k.expected);
        }
    }
}

TEST(List, RemoveByPosition)
{
    struct Case {
        const char* what;
        int at;
        int result;
        Items expected;
    };
    // Unlike insertion, removal accepts only positions below num_entry(): with four items 3 takes
    // the last one, and 4 returns 0 and leaves the list alone.
    const Case cases[] = {
        {"front", 0, 1, {b, c, x}},
        {"middle", 2, 1, {a, b, x}},
        {"end, as pop does", 3, 1, {a, b, c}},
        {"past the end", 4, 0, {a, b, c, x}},
        {"negative", -1, 0, {a, b, c, x}},
    };
    for (bool rev : {false, true}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(orientation(rev)) + ", " + k.what);
            List l = make({a, b, c, x}, rev);
            EXPECT_EQ(l.remove(k.at), k.result);
            EXPECT_EQ(contents(l), k.expected);
            l.push(y);
            EXPECT_EQ(l.pop(), y) << "the ends are still linked";
        }
    }
    // The single node is both ends of the list at once, so its removal has to reset both.
    List one = make({a}, false);
    EXPECT_EQ(one.remove(0), 1);
    EXPECT_EQ(one.num_entry(), 0);
}

TEST(List, SwapExchangesItems)
{
    for (bool rev : {false, true}) {
        SCOPED_TRACE(orientation(rev));
        List l = make({a, b, c, x}, rev);
        // From {a, b, c, x} this gives {x, b, c, a}. The later calls cover equal positions, which
        // change nothing, and neighbours given with the higher position first.
        l.swap(0, 3);
        EXPECT_EQ(contents(l), (Items{x, b, c, a}));
        l.swap(2, 2);
        EXPECT_EQ(contents(l), (Items{x, b, c, a}));
        l.swap(2, 1);
        EXPECT_EQ(contents(l), (Items{x, c, b, a}));
    }
}

TEST(List, PositionsFarFromTheCursor)
{
    // Jumps of every length from every position, on a list long enough that head, tail
    // and cursor each win some of them.
    std::vector<int> ints(40);
    List l(ints.data(), static_cast<int>(ints.size()), sizeof(int));
    for (int from = 0; from < 40; ++from) {
        for (int to = 0; to < 40; to += 3) {
            // Set again before each access, because reading l[to] may leave the cursor somewhere
            // else and the jump would then not start at `from`.
            l.set_crnt_to_i(from);
            ASSERT_EQ(l[to], &ints[to]) << from << " -> " << to;
        }
    }
}

TEST(List, IndexFollowsEveryMutation)
{
    for (bool rev : {false, true}) {
        SCOPED_TRACE(orientation(rev));
        List l = make({a, b}, rev);
        EXPECT_EQ(l.GetHashTable(), nullptr);
        int start = 0;
        EXPECT_EQ(l.find(a, &start), 1);
        EXPECT_EQ(l.GetHashTable(), nullptr) << "find with a position never builds it";
        EXPECT_EQ(l.find(a, nullptr), 1);
        ASSERT_NE(l.GetHashTable(), nullptr);
        EXPECT_EQ(l.find(c, nullptr), 0);
        EXPECT_TRUE(l.indexed(a) && l.indexed(b));

        l.push(c);
        EXPECT_TRUE(l.indexed(c));
        EXPECT_EQ(l.pop(), c);
        EXPECT_FALSE(l.indexed(c));
        // From {a, b} the list becomes {a, x, b}, then {y, a, x, b}, so position 2 below is x.
        // Removing it leaves {y, a, b}; the swap gives {a, y, b} and the turn {b, y, a}.
        l.ins(x, 1);
        EXPECT_TRUE(l.indexed(x));
        l.ins(y, 0);
        EXPECT_TRUE(l.indexed(y));
        EXPECT_EQ(l.remove(2), 1);  // x
        EXPECT_FALSE(l.indexed(x));
        l.swap(0, 1).reverse();
        EXPECT_EQ(contents(l), (Items{b, y, a}));
        EXPECT_TRUE(l.indexed(a) && l.indexed(b) && l.indexed(y));
        // Sorting moves items between positions, so the index must still answer for all of them
        // afterwards. The order is now y, b, a, from the largest value to the smallest.
        l.qsort(compare_ints, 0, -1);
        EXPECT_TRUE(l.indexed(a) && l.indexed(b) && l.indexed(y));

        // A duplicate: removing one copy takes the item out although the other stays.
        l.push(a);
        // The list was {y, b, a, a}, but the index has a single key for a. Popping one copy
        // removes that key, so find() without a position reports a missing while the walk from a
        // start position still meets the other copy.
        EXPECT_EQ(l.pop(), a);
        EXPECT_FALSE(l.indexed(a));
        EXPECT_EQ(l.find(a, nullptr), 0);
        start = 0;
        EXPECT_EQ(l.find(a, &start), 1);

        // A write through operator[] is not seen by the index.
        EXPECT_EQ(contents(l), (Items{y, b, a}));
        // The item y is replaced in the list but its key stays in the index, and x gets none. Code
        // that needs a correct index must change items through the members instead.
        l[0] = x;
        EXPECT_FALSE(l.indexed(x));
        EXPECT_TRUE(l.indexed(y));

        UTILHashTable* const index = l.GetHashTable();
        EXPECT_EQ(l.DelAll(), 1);
        EXPECT_EQ(l.num_entry(), 0);
        EXPECT_EQ(l.GetHashTable(), index) << "DelAll keeps the index, emptied";
        // y left the list by the write through operator[], yet its key was still in the index.
        // Removing keys for the listed items alone would leave it behind, so DelAll() has to empty
        // the index as a whole.
        EXPECT_FALSE(l.indexed(y));
        l.push(c);
        EXPECT_TRUE(l.indexed(c));
        // Unlike DelAll(), clear() drops the index itself. A push never creates one, so the list
        // stays without an index until find() or add() needs it.
        l.clear();
        EXPECT_EQ(l.num_entry(), 0);
        EXPECT_EQ(l.GetHashTable(), nullptr);
        l.push(c);
        EXPECT_EQ(l.GetHashTable(), nullptr);
        EXPECT_EQ(contents(l), (Items{c}));
    }
}

TEST(List, IndexOfAnEmptyListAndOfDuplicates)
{
    List empty;
    // The index is built even though there is nothing to enter. It starts from a size of 0 and
    // must still take the push that follows.
    EXPECT_EQ(empty.find(a, nullptr), 0);
    ASSERT_NE(empty.GetHashTable(), nullptr);
    empty.push(a);
    EXPECT_EQ(empty.find(a, nullptr), 1);

    List twice = make({a, b, a}, false);
    EXPECT_EQ(twice.find(a, nullptr), 1);
    // Leaves {b, a}. The key of a goes with the first copy although the second is still listed,
    // the same rule as for pop().
    EXPECT_EQ(twice.remove(0), 1);
    EXPECT_FALSE(twice.indexed(a));
}

TEST(List, SortOrdersDescendingUnderAnAscendingComparison)
{
    for (bool rev : {false, true}) {
        SCOPED_TRACE(orientation(rev));
        List l = make({v(3), v(1), v(2)}, rev);
        l.qsort(compare_ints, 0, -1);
        EXPECT_EQ(contents(l), (Items{v(3), v(2), v(1)}));

        List part = make({v(1), v(2), v(3)}, rev);
        // Both bounds are inclusive: only positions 1 and 2 take part, so {1, 2, 3} becomes {1, 3,
        // 2}.
        part.qsort(compare_ints, 1, 2);
        EXPECT_EQ(contents(part), (Items{v(1), v(3), v(2)})) << "position 0 untouched";

        List one = make({v(5)}, rev);
        calls = 0;
        one.qsort(counting_compare, 0, -1);
        // Calls the inner routine directly with the lower bound above the upper one. Such an empty
        // range, like a single item, must end without a comparison.
        part.iqsort(counting_compare, 2, 1);
        EXPECT_EQ(calls, 0);
    }
}

TEST(List, SortMakesTheExchangesOfThePositionalAlgorithm)
{
    // Many equal values, so that the order among equal items shows every exchange; the
    // number of comparisons must match too.
    tavrel_test::Seeded rng(11);
    for (int n : {2, 3, 10, 64, 500}) {
        for (bool rev : {false, true}) {
            SCOPED_TRACE(std::to_string(n) + " " + orientation(rev));
            std::vector<int> ints(n);
            std::vector<void*> items(n);
            for (int i = 0; i < n; ++i) {
                ints[i] = static_cast<int>(rng.next() % 7);
                items[i] = &ints[i];
            }
            List l = make(items, rev);
            int lo = n > 3 ? 1 : 0;
            int hi = n > 3 ? n - 2 : n - 1;
            calls = 0;
            l.qsort(counting_compare, lo, n > 3 ? hi : -1);
            const int list_calls = calls;
            calls = 0;
            reference_sort(items, counting_compare, lo, hi);
            EXPECT_EQ(contents(l), items);
            EXPECT_EQ(list_calls, calls);
        }
    }
}

// The deepest stack a sort reaches, read by the comparison from its own frame address (the
// machine stack even where a sanitizer moves locals elsewhere), in bytes below the caller's.
const char* g_stack_top = nullptr;
const char* g_stack_low = nullptr;
TAVREL_TEST_NOINLINE int stack_probing_compare(const void* a, const void* b)
{
    const char* here = static_cast<const char*>(TAVREL_TEST_FRAME_ADDRESS());
    if (g_stack_low == nullptr || here < g_stack_low)
        g_stack_low = here;
    return compare_ints(a, b);
}
TAVREL_TEST_NOINLINE std::ptrdiff_t stack_of_sort(List& l)
{
    g_stack_top = static_cast<const char*>(TAVREL_TEST_FRAME_ADDRESS());
    g_stack_low = nullptr;
    l.qsort(stack_probing_compare, 0, -1);
    return g_stack_low == nullptr ? 0 : g_stack_top - g_stack_low;
}

TEST(List, SortOfManyEqualItems)
{
    // Equal items all go right of the pivot, so every partition leaves one part empty: the
    // plain recursion would go as deep as the list is long. Recursing into the smaller part
    // keeps the depth below log2(n) + 1, 13 levels for 4096 items; the stack of three items
    // (one level, with the frames of the call and of the comparison) is the measure.
    std::vector<int> same(4096, 7);
    List l(same.data(), static_cast<int>(same.size()), sizeof(int));
    List three(same.data(), 3, sizeof(int));
    const std::ptrdiff_t one_level = stack_of_sort(three);
    const std::ptrdiff_t deep = stack_of_sort(l);
    ASSERT_GT(one_level, 0);
    EXPECT_LT(deep, 13 * one_level) << deep << " bytes of stack, " << one_level << " for one level";
    ASSERT_EQ(l.num_entry(), 4096);
    std::vector<void*> items(4096);
    for (int i = 0; i < 4096; ++i) items[i] = &same[i];
    reference_sort(items, compare_ints, 0, 4095);
    EXPECT_EQ(contents(l), items);
}

TEST(List, SearchAndFindWithAPosition)
{
    // Matches of 5 at positions 1 and 3.
    int ints[5] = {0, 5, 2, 5, 4};
    for (bool rev : {false, true}) {
        SCOPED_TRACE(orientation(rev));
        List l = make({&ints[0], &ints[1], &ints[2], &ints[3], &ints[4]}, rev);
        int five = 5;
        struct Case {
            int start;
            int result;
            int after;
        };
        // Columns are start, result and position afterwards. The start itself is examined, so 1
        // finds 1, and 2 finds 3. Without a match, or with a start at or past the end, the
        // position keeps the value passed in.
        const Case cases[] = {{0, 1, 1}, {1, 1, 1}, {2, 1, 3}, {4, 0, 4}, {5, 0, 5}, {9, 0, 9}};
        for (const Case& k : cases) {
            SCOPED_TRACE(k.start);
            int i = k.start;
            EXPECT_EQ(l.search(&five, search_compare, &i), k.result);
            EXPECT_EQ(i, k.after);
            i = k.start;
            // find() compares addresses and not values: the item at position 1 also holds 5 but is
            // passed over, and only position 3 matches.
            EXPECT_EQ(l.find(&ints[3], &i), k.start <= 3 ? 1 : 0);
            EXPECT_EQ(i, k.start <= 3 ? 3 : k.start);
        }
        EXPECT_EQ(l.search(&five, search_compare, nullptr), 1);
        int missing = 6;
        int i = 0;
        EXPECT_EQ(l.search(&missing, search_compare, &i), 0);
        EXPECT_EQ(i, 0);
        // Neither search() nor find() with a position may build an index, and search() with a null
        // position must not either.
        EXPECT_EQ(l.GetHashTable(), nullptr);
    }
}

TEST(List, RemoveByItemTakesTheFirstOccurrenceFromTheStart)
{
    constexpr int kNoStart = -1;  // index null: from position 0
    struct Case {
        const char* what;
        Items start;
        void* item;
        int from;
        int result;
        Items expected;
    };
    const Case cases[] = {
        {"the occurrence at or after the start", {a, x, b, x, c}, x, 2, 1, {a, x, b, c}},
        {"none after the start", {a, x, b, c}, x, 2, 0, {a, x, b, c}},
        {"absent", {a, x, b, c}, y, kNoStart, 0, {a, x, b, c}},
        {"the first of two", {a, x, b, x, c}, x, kNoStart, 1, {a, b, x, c}},
        {"only at position 0", {x, a, b}, x, kNoStart, 1, {a, b}},
        {"only at position 0, start 0", {x, a, b}, x, 0, 1, {a, b}},
        {"only at the last position", {a, b, x}, x, kNoStart, 1, {a, b}},
        {"the only item", {x}, x, kNoStart, 1, {}},
    };
    for (bool rev : {false, true}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(orientation(rev)) + ", " + k.what);
            List l = make(k.start, rev);
            int from = k.from;
            EXPECT_EQ(l.remove(k.item, k.from == kNoStart ? nullptr : &from), k.result);
            EXPECT_EQ(from, k.from) << "the start is never written";
            EXPECT_EQ(contents(l), k.expected);
        }
    }
}

TEST(List, AddKeepsItemsUnique)
{
    List l;
    l.add(x);
    ASSERT_NE(l.GetHashTable(), nullptr) << "the first add creates the index";
    // The second and third x are refused because the index already has the key. add() returns the
    // list, which allows the chain.
    l.add(x).add(y).add(x);
    EXPECT_EQ(contents(l), (Items{x, y}));

    List pushed = make({a, x}, true);
    // The list was filled by push() and has no index yet. add() must first build one from the
    // items present, or it would append x a second time.
    pushed.add(x);
    EXPECT_EQ(contents(pushed), (Items{a, x}));
    pushed.add(b);
    EXPECT_EQ(contents(pushed), (Items{a, x, b}));
}

TEST(List, CopiesKeepOrderAndOrientation)
{
    for (bool rev : {false, true}) {
        SCOPED_TRACE(orientation(rev));
        List source = make({a, b, c}, rev);
        source.find(a, nullptr);  // the source has an index; copies get none
        List constructed(source);
        List assigned = make({x, y}, false);
        // Gives the target an index of its own before the assignment, which must discard it: an
        // assigned list ends without an index, as a constructed copy does.
        assigned.find(x, nullptr);
        assigned = source;
        List copied;
        copied.copy(source);
        for (List* l : {&constructed, &assigned, &copied}) {
            EXPECT_EQ(contents(*l), (Items{a, b, c}));
            l->push(x);  // the same logical end as the source
            EXPECT_EQ(contents(*l), (Items{a, b, c, x}));
            EXPECT_EQ(l->pop(), x);
            // The copies are changed while the source is not touched: each ends as {y, a, b}. The
            // source is compared after the loop, so nodes shared between lists would show there.
            l->ins(y, 0);
            EXPECT_EQ(l->pop(), c);
        }
        EXPECT_EQ(constructed.GetHashTable(), nullptr);
        EXPECT_EQ(assigned.GetHashTable(), nullptr);
        EXPECT_EQ(copied.GetHashTable(), nullptr);
        EXPECT_EQ(contents(source), (Items{a, b, c}));

        UTILHashTable* const index = source.GetHashTable();
        const List& same = source;
        // Self-assignment must keep both the items and the very same index object, whereas
        // assignment from another list drops the index.
        source = same;
        EXPECT_EQ(contents(source), (Items{a, b, c}));
        EXPECT_EQ(source.GetHashTable(), index);
    }
}

// Every member that reads a whole list leaves that list's cursor on its logical end, where
// a walk over positions 0, 1, 2, ... stops, and the list it fills on its own logical end,
// where the last push put it. The cursor is working state no member reports: it is read
// from the layout.
TEST(List, CopiesParkBothCursorsAtTheLogicalEnd)
{
    using tavrel_test::layout_of;
    using tavrel_test::ListLayout;
    struct Case {
        const char* what;
        void (*copy)(std::optional<List>& target, const List& source);
    };
    const Case cases[] = {
        {"copy construction", [](std::optional<List>& t, const List& s) { t.emplace(s); }},
        {"assignment", [](std::optional<List>& t, const List& s) { *t = s; }},
        {"copy", [](std::optional<List>& t, const List& s) { t->copy(s); }},
        {"push of a list", [](std::optional<List>& t, const List& s) { t->push(s); }},
        {"add of a list", [](std::optional<List>& t, const List& s) { t->add(s); }},
    };
    // The cursor must stand on the node at physical position `at`.
    auto expect_cursor = [](const List& l, int at) {
        const ListLayout ll = layout_of<ListLayout>(static_cast<const AMK_Lin_List&>(l));
        EXPECT_EQ(ll.crnt_i, at);
        const AMK_Lin_Node* node = ll.head;
        for (int k = 0; k < at && node != nullptr; ++k) node = node->next;
        EXPECT_EQ(ll.crnt, node);
    };
    for (bool rev : {false, true}) {
        for (bool target_rev : {false, true}) {
            for (const Case& k : cases) {
                SCOPED_TRACE(std::string(k.what) + ", source " + orientation(rev) + ", target " +
                             orientation(target_rev));
                List source = make({a, b, c, x}, rev);
                source.set_crnt_to_i(1);
                std::optional<List> target;
                target.emplace(make({y}, target_rev));
                k.copy(target, source);
                expect_cursor(source, rev ? 0 : 3);
                const int n = target->num_entry();
                const bool target_reversed =
                    layout_of<ListLayout>(static_cast<const AMK_Lin_List&>(*target)).reversed != 0;
                expect_cursor(*target, target_reversed ? 0 : n - 1);
            }
        }
    }
}

TEST(List, CopyIntoAListThatHasElements)
{
    // The old nodes are released and the index emptied, then refilled with the copies.
    List target = make({x, y}, true);
    target.find(x, nullptr);
    UTILHashTable* const index = target.GetHashTable();
    List source = make({a, b}, false);
    target.copy(source);
    EXPECT_EQ(contents(target), (Items{a, b}));
    // Here copy() differs from assignment: an index that the target already has survives as the
    // same object, and its keys must match the new items only.
    EXPECT_EQ(target.GetHashTable(), index);
    EXPECT_TRUE(target.indexed(a) && target.indexed(b));
    EXPECT_FALSE(target.indexed(x) || target.indexed(y));

    // After DelAll the surviving index receives the copies.
    target.DelAll();
    target.copy(make({c}, false));
    EXPECT_EQ(contents(target), (Items{c}));
    EXPECT_TRUE(target.indexed(c));

    // Copying a list into itself keeps its items.
    target.push(a);
    // Source and target are the same list, so releasing the old nodes before reading them would
    // lose the items.
    target.copy(target);
    EXPECT_EQ(contents(target), (Items{c, a}));
    EXPECT_TRUE(target.indexed(c) && target.indexed(a));

    // An empty source empties the target.
    target.copy(List());
    EXPECT_EQ(target.num_entry(), 0);
    EXPECT_FALSE(target.indexed(c));
}

TEST(List, AppendAndMergeWholeLists)
{
    for (bool rev : {false, true}) {
        SCOPED_TRACE(orientation(rev));
        List target = make({x}, rev);
        // The source has the opposite orientation and must be read in its own logical order, then
        // appended at the logical end of the target.
        target.push(make({a, b}, !rev));
        EXPECT_EQ(contents(target), (Items{x, a, b}));

        List self = make({a, b}, rev);
        // The source grows while it is being read. The append must cover only the two items
        // present at the start, or it would not end.
        self.push(self);
        EXPECT_EQ(contents(self), (Items{a, b, a, b}));

        List merged = make({a, b}, rev);
        // Every item is already present, so nothing is appended, but the index has to be built to
        // find that out.
        merged.add(merged);
        EXPECT_EQ(contents(merged), (Items{a, b}));
        EXPECT_NE(merged.GetHashTable(), nullptr);

        List onto_b = make({b}, rev);
        // a is appended, b is refused, the second a is refused because the first has just been
        // entered, and c is appended. Keys must therefore enter the index as the merge proceeds,
        // not at its end.
        onto_b.add(make({a, b, a, c}, !rev));
        EXPECT_EQ(contents(onto_b), (Items{b, a, c}));
        EXPECT_TRUE(onto_b.indexed(a) && onto_b.indexed(b) && onto_b.indexed(c));

        List untouched = make({a}, rev);
        // An empty source leaves the target without an index, unlike add() of a single item, which
        // builds one.
        untouched.add(List());
        untouched.push(List());
        EXPECT_EQ(untouched.GetHashTable(), nullptr);
        EXPECT_EQ(contents(untouched), (Items{a}));

        List indexed = make({a}, rev);
        indexed.find(a, nullptr);
        // Pushing a list does not look for duplicates: a is appended again, and both new items go
        // into the existing index.
        indexed.push(make({b, a}, false));
        EXPECT_EQ(contents(indexed), (Items{a, b, a}));
        EXPECT_TRUE(indexed.indexed(b));
    }
}

TEST(List, MergeFarBeyondTheReservedIndex)
{
    // An index built for 1 item has room for 7 adds; merging 200 makes it grow on the way.
    std::vector<int> ints(200);
    List target = make({a}, false);
    target.find(a, nullptr);
    List source(ints.data(), 200, sizeof(int));
    // Merging and then pushing the same 200 items gives 1 + 200 + 200 = 401: add() would refuse
    // the second round, push() does not.
    target.add(source);
    target.push(source);
    ASSERT_EQ(target.num_entry(), 401);
    for (int i = 0; i < 200; ++i) EXPECT_TRUE(target.indexed(&ints[i]));

    List fresh = make({a}, true);
    // Starts without an index, so this call first builds one for the single item and then makes it
    // grow while the 200 are entered.
    fresh.add(source);
    ASSERT_EQ(fresh.num_entry(), 201);
    for (int i = 0; i < 200; ++i) EXPECT_TRUE(fresh.indexed(&ints[i]));
}

// The node at position i: the item is the node's first member.
AMK_Lin_Node* node_at(const AMK_Lin_List& l, int i)
{
    // operator[] returns a reference to the item inside the node, so its address is also the
    // node's address. This holds only while the item stays the first member and the node stays in
    // the list.
    return reinterpret_cast<AMK_Lin_Node*>(&l[i]);
}

std::vector<void*> slots_of(UTILHashTable& t)
{
    std::vector<void*> out;
    // getnext() advances this position and skips slots without a live entry, so it must start at 0
    // and be passed unchanged until null comes back.
    std::size_t i = 0;
    while (void* d = t.getnext(i)) out.push_back(d);
    return out;
}

TEST(List, IndexBuiltInOneGoHasTheSlotsOfOneAddPerItem)
{
    // The index of n items must hold, slot for slot, what UTILHashTable(n) and one add per
    // position in logical order give: compared through the slot-order iteration, whose
    // data are the nodes, and so also which of two equal items the key kept. Items are
    // bytes of one buffer, ten to a home slot, and repeat; 11000 items take a mapped array
    // (16 * 11000 slots of 24 bytes). Appending a list to an index with room enters its
    // items in one go as well; the pushes after it make the index grow.
    std::vector<char> buffer(4000);
    for (int n : {1, 9, 300, 11000}) {
        for (bool rev : {false, true}) {
            SCOPED_TRACE(std::to_string(n) + " " + orientation(rev));
            tavrel_test::Seeded rng(static_cast<unsigned>(n));
            Items items(static_cast<std::size_t>(n));
            for (void*& p : items) p = &buffer[rng.next() % buffer.size()];
            List l = make(items, rev);
            l.find(items[0], nullptr);
            ASSERT_NE(l.GetHashTable(), nullptr);
            tavrel_test::SlotModel model(static_cast<std::size_t>(n));
            for (int i = 0; i < n; ++i) model.add(node_at(l, i), l[i]);
            EXPECT_EQ(slots_of(*l.GetHashTable()), model.walk());

            List more = make(Items(items.begin(), items.begin() + (n + 1) / 2), !rev);
            l.push(more);
            for (int i = n; i < l.num_entry(); ++i) model.add(node_at(l, i), l[i]);
            EXPECT_EQ(slots_of(*l.GetHashTable()), model.walk());

            // Beyond the room the build left: the growth comes at the same add.
            for (int k = 0; k < 7 * n; ++k) {
                l.push(items[static_cast<std::size_t>(k % n)]);
                model.add(node_at(l, l.num_entry() - 1), l[l.num_entry() - 1]);
            }
            EXPECT_EQ(slots_of(*l.GetHashTable()), model.walk());
            for (void* p : items) EXPECT_EQ(l.GetHashTable()->get(p), model.get(p));
        }
    }
}

// Compares everything observable after a step. The index is asked about the whole pool and not
// just about listed items, so a key left behind by a removed or overwritten item is noticed too.
void expect_same(const List& l, const tavrel_test::ListModel& m, const std::vector<void*>& pool,
                 int step)
{
    ASSERT_EQ(l.num_entry(), m.size()) << "step " << step;
    ASSERT_EQ(contents(l), m.items) << "step " << step;
    ASSERT_EQ(l.GetHashTable() != nullptr, m.has_index) << "step " << step;
    for (void* p : pool) ASSERT_EQ(l.indexed(p), m.indexed(p)) << "step " << step;
}

TEST(List, MatchesTheReferenceModelOverRandomOperations)
{
    std::vector<int> ints(24);
    for (int i = 0; i < 24; ++i) ints[i] = i % 6;
    std::vector<void*> pool;
    for (int& i : ints) pool.push_back(&i);

    for (unsigned seed : {5u, 6u}) {
        SCOPED_TRACE(seed);
        tavrel_test::Seeded rng(seed);
        auto pick = [&] { return pool[rng.next() % pool.size()]; };
        auto position = [&](int n) {
            return static_cast<int>(rng.next() % (n + 3)) - 1;
        };  // may be outside
        List l;
        tavrel_test::ListModel m;
        List other;
        tavrel_test::ListModel om;
        for (int step = 0; step < 3000; ++step) {
            const int n = l.num_entry();
            switch (rng.next() % 20) {
            case 0:
            case 1:
            case 2: {
                void* p = pick();
                l.push(p);
                m.push(p);
                break;
            }
            case 3:
            case 4: {
                void* p = pick();
                const int i = position(n);
                l.ins(p, i);
                m.ins(p, i);
                break;
            }
            case 5:
                ASSERT_EQ(l.pop(), m.pop());
                break;
            case 6:
            case 7: {
                const int i = position(n);
                ASSERT_EQ(l.remove(i), m.remove_at(i) ? 1 : 0);
                break;
            }
            case 8:
                if (n > 0) {
                    const int i = static_cast<int>(rng.next() % n),
                              j = static_cast<int>(rng.next() % n);
                    l.swap(i, j);
                    m.swap(i, j);
                }
                break;
            case 9:
                l.reverse();
                m.reverse();
                break;
            case 10: {
                void* p = pick();
                ASSERT_EQ(l.find(p, nullptr), m.find_indexed(p) ? 1 : 0);
                break;
            }
            case 11: {
                void* p = pick();
                const int start = n > 0 ? static_cast<int>(rng.next() % (n + 1)) : 0;
                int i = start;
                const int k = m.find_from(p, start);
                ASSERT_EQ(l.find(p, &i), k >= 0 ? 1 : 0);
                ASSERT_EQ(i, k >= 0 ? k : start);
                int s = start;
                ASSERT_EQ(l.remove(p, &s), m.remove_item(p, start) ? 1 : 0);
                ASSERT_EQ(s, start);
                break;
            }
            case 12: {
                void* p = pick();
                l.add(p);
                m.add(p);
                break;
            }
            case 13:
                if (n > 0) {
                    const int lo = static_cast<int>(rng.next() % n),
                              hi = static_cast<int>(rng.next() % n);
                    l.qsort(compare_ints, lo, hi);
                    m.sort(compare_ints, lo, hi);
                }
                break;
            case 14:
                if (n > 0) {
                    const int i = static_cast<int>(rng.next() % n);
                    void* p = pick();
                    l[i] = p;  // the index is not told
                    m.items[i] = p;
                }
                break;
            case 15: {
                // Work on the second list, then combine.
                void* p = pick();
                other.push(p);
                om.push(p);
                if (rng.next() % 4 == 0) {
                    other.reverse();
                    om.reverse();
                }
                break;
            }
            case 16:
                l.push(other);
                m.push_list(om);
                break;
            case 17:
                if (om.items.empty())
                    break;
                l.add(other);
                m.add_list(om);
                break;
            case 18:
                switch (rng.next() % 4) {
                case 0:
                    l.DelAll();
                    m.del_all();
                    break;
                case 1:
                    l.clear();
                    m.clear();
                    break;
                case 2:
                    l = other;
                    m.assign(om);
                    break;
                default:
                    l.copy(other);
                    m.copy(om);
                    break;
                }
                break;
            default: {
                const int i = n > 0 ? static_cast<int>(rng.next() % n) : 0;
                int found = i;
                const int k = m.find_from(i, [](void* p) { return *static_cast<int*>(p) == 3; });
                int three = 3;
                ASSERT_EQ(l.search(&three, search_compare, &found), k >= 0 ? 1 : 0);
                if (k >= 0) {
                    ASSERT_EQ(found, k);
                }
                break;
            }
            }
            if (other.num_entry() > 30) {
                other.clear();
                om = tavrel_test::ListModel();
            }
            expect_same(l, m, pool, step);
            expect_same(other, om, pool, step);
        }
    }
}

}  // namespace
