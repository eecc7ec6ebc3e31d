// UTILHashTable: placement of entries (seen through the iteration order, which is slot
// order), deletion markers, growth, copies that copy nothing, and two differential runs:
// one against a plain slot-array model of the probing rules, one against std::unordered_map
// where the table must behave as a map.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <tavrel/hashtable.h>

#include "support/hashtable_model.h"
#include "support/seeded.h"

namespace {

// Keys and data are never dereferenced, so plain numbers serve as addresses. A key's home
// slot is (address / 10) mod size, so key 10 * h has home h mod size.
void* at(std::uintptr_t address) { return reinterpret_cast<void*>(address); }
void* key_with_home(std::uintptr_t h) { return at(10 * h); }
void* data_of(std::uintptr_t n) { return at(0x100000 + n); }

std::vector<void*> walk(UTILHashTable& t)
{
    std::vector<void*> out;
    std::size_t i = 0;
    while (void* d = t.getnext(i)) out.push_back(d);
    return out;
}

using Slots = std::vector<void*>;

TEST(HashTable, EmptyTablesAnswerNothing)
{
    UTILHashTable filled;
    filled.add(data_of(1), key_with_home(1));

    UTILHashTable made_default;
    UTILHashTable copied(filled);
    UTILHashTable assigned;
    assigned.add(data_of(2), key_with_home(2));
    assigned = filled;
    UTILHashTable sized_zero(0);
    UTILHashTable cleared(3);
    cleared.add(data_of(3), key_with_home(3));
    cleared.clear();

    struct Case {
        const char* what;
        UTILHashTable* t;
    };
    const Case cases[] = {
        {"default", &made_default},
        {"copy of a filled table", &copied},
        {"assigned a filled table", &assigned},
        {"sized 0", &sized_zero},
        {"cleared", &cleared},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.t->get(key_with_home(1)), nullptr);
        EXPECT_EQ(c.t->get(key_with_home(2)), nullptr);
        EXPECT_EQ(c.t->remove(key_with_home(1)), 0);
        std::size_t i = 0;
        EXPECT_EQ(c.t->getnext(i), nullptr);
        EXPECT_EQ(i, 0u);
    }
    EXPECT_EQ(filled.get(key_with_home(1)), data_of(1)) << "the source keeps its entry";
}

TEST(HashTable, SelfAssignmentEmptiesTheTable)
{
    UTILHashTable t;
    t.add(data_of(1), key_with_home(1));
    UTILHashTable& same = t;
    t = same;
    EXPECT_EQ(t.get(key_with_home(1)), nullptr);
    t.add(data_of(2), key_with_home(1));
    EXPECT_EQ(t.get(key_with_home(1)), data_of(2));
}

TEST(HashTable, KeysSharingAHomeSlotAndMarkerReuse)
{
    // In 8 slots keys 10 and 90 both have home slot 1; the probe step is 7, so 90 goes on
    // to slot 0 and comes first in slot order.
    UTILHashTable t;
    void* const k10 = at(10);
    void* const k90 = at(90);
    t.add(data_of(10), k10);
    t.add(data_of(90), k90);
    EXPECT_EQ(walk(t), (Slots{data_of(90), data_of(10)}));
    EXPECT_EQ(t.get(k10), data_of(10));
    EXPECT_EQ(t.get(k90), data_of(90));

    // Removing 10 leaves a marker in slot 1; the path of 90 passes over it.
    EXPECT_EQ(t.remove(k10), 1);
    EXPECT_EQ(t.remove(k10), 0);
    EXPECT_EQ(t.get(k10), nullptr);
    EXPECT_EQ(t.get(k90), data_of(90));
    EXPECT_EQ(walk(t), (Slots{data_of(90)}));

    // Adding 90 again reuses the marker in slot 1, ahead of the older entry in slot 0.
    t.add(data_of(91), k90);
    EXPECT_EQ(walk(t), (Slots{data_of(90), data_of(91)}));
    EXPECT_EQ(t.get(k90), data_of(91));
    // Removing the new entry brings the older one back.
    EXPECT_EQ(t.remove(k90), 1);
    EXPECT_EQ(t.get(k90), data_of(90));
    EXPECT_EQ(t.remove(k90), 1);
    EXPECT_EQ(t.get(k90), nullptr);
    EXPECT_EQ(walk(t), Slots{});
}

TEST(HashTable, AddOfAPresentKeyOverwritesItInPlace)
{
    UTILHashTable t;
    t.add(data_of(1), key_with_home(3));
    t.add(data_of(2), key_with_home(3));
    EXPECT_EQ(t.get(key_with_home(3)), data_of(2));
    EXPECT_EQ(walk(t), (Slots{data_of(2)}));
}

TEST(HashTable, IterationYieldsTheLiveEntriesOnly)
{
    UTILHashTable t;
    for (std::uintptr_t h = 0; h < 4; ++h) t.add(data_of(h), key_with_home(h + 1));
    EXPECT_EQ(t.remove(key_with_home(2)), 1);
    EXPECT_EQ(t.remove(key_with_home(4)), 1);
    std::size_t i = 0;
    EXPECT_EQ(t.getnext(i), data_of(0));
    EXPECT_EQ(t.getnext(i), data_of(2));
    EXPECT_EQ(t.getnext(i), nullptr);
    EXPECT_EQ(t.getnext(i), nullptr) << "stays at the end";
}

TEST(HashTable, DefaultTableGrowsAtItsFifthAdd)
{
    // Key 90 has home 1 in 8 slots but 9 in 64, so it moves behind keys 20, 30, 40 and 50.
    UTILHashTable t;
    t.add(data_of(9), key_with_home(9));
    t.add(data_of(2), key_with_home(2));
    t.add(data_of(3), key_with_home(3));
    t.add(data_of(4), key_with_home(4));
    EXPECT_EQ(walk(t), (Slots{data_of(9), data_of(2), data_of(3), data_of(4)}));
    t.add(data_of(5), key_with_home(5));
    EXPECT_EQ(walk(t), (Slots{data_of(2), data_of(3), data_of(4), data_of(5), data_of(9)}));
    for (std::uintptr_t h : {2, 3, 4, 5, 9}) EXPECT_EQ(t.get(key_with_home(h)), data_of(h));
}

TEST(HashTable, SizedTableGrowsAtItsTwentySecondAdd)
{
    // UTILHashTable(3) has 48 slots and a counter of 3; it grows when the counter reaches
    // 24, at the 22nd add, to 384 slots. Key 480 has home 0 in 48 slots and 48 in 384, so
    // it is first in slot order before the growth and last after it.
    UTILHashTable t(3);
    t.add(data_of(0), key_with_home(48));
    for (std::uintptr_t h = 1; h <= 20; ++h) t.add(data_of(h), key_with_home(h));
    std::vector<void*> slots = walk(t);
    ASSERT_EQ(slots.size(), 21u);
    EXPECT_EQ(slots.front(), data_of(0)) << "still 48 slots after 21 adds";

    t.add(data_of(21), key_with_home(21));
    slots = walk(t);
    ASSERT_EQ(slots.size(), 22u);
    EXPECT_EQ(slots.front(), data_of(1));
    EXPECT_EQ(slots.back(), data_of(0)) << "384 slots after the 22nd add";
    for (std::uintptr_t h = 1; h <= 21; ++h) EXPECT_EQ(t.get(key_with_home(h)), data_of(h));
    EXPECT_EQ(t.get(key_with_home(48)), data_of(0));
}

TEST(HashTable, ClearedTableStartsAgainWithEightSlots)
{
    // Keys 90 and 20: slots 1 and 2 in 8 slots, 9 and 2 in 48.
    UTILHashTable t(3);
    t.add(data_of(9), key_with_home(9));
    t.add(data_of(2), key_with_home(2));
    EXPECT_EQ(walk(t), (Slots{data_of(2), data_of(9)}));
    t.clear();
    EXPECT_EQ(walk(t), Slots{});
    t.add(data_of(9), key_with_home(9));
    t.add(data_of(2), key_with_home(2));
    EXPECT_EQ(walk(t), (Slots{data_of(9), data_of(2)}));
}

TEST(HashTable, NullDataRemovesTheKeyAndWritesNoSlot)
{
    // Written into slot 1, a null would read as empty and cut the path of key 90.
    UTILHashTable t;
    t.add(data_of(10), at(10));
    t.add(data_of(90), at(90));
    t.add(nullptr, at(10));
    EXPECT_EQ(t.get(at(10)), nullptr);
    EXPECT_EQ(t.get(at(90)), data_of(90));
    EXPECT_EQ(walk(t), (Slots{data_of(90)}));

    // With a newer entry of 90 ahead of an older one, both go.
    t.add(data_of(91), at(90));  // reuses the marker of 10 in slot 1
    EXPECT_EQ(walk(t), (Slots{data_of(90), data_of(91)}));
    t.add(nullptr, at(90));
    EXPECT_EQ(t.get(at(90)), nullptr);
    EXPECT_EQ(walk(t), Slots{});
    t.add(nullptr, at(30));  // an absent key: nothing happens
    EXPECT_EQ(walk(t), Slots{});

    // Null adds do not raise the counter: after four adds and any number of them the table
    // still has 8 slots (key 90 in slot 1, ahead of 20, 30, 40); the next add grows it.
    UTILHashTable u;
    for (std::uintptr_t h : {9, 2, 3, 4}) u.add(data_of(h), key_with_home(h));
    for (int k = 0; k < 10; ++k) u.add(nullptr, key_with_home(5));
    EXPECT_EQ(walk(u), (Slots{data_of(9), data_of(2), data_of(3), data_of(4)}));
    u.add(data_of(5), key_with_home(5));
    EXPECT_EQ(walk(u), (Slots{data_of(2), data_of(3), data_of(4), data_of(5), data_of(9)}));
}

TEST(HashTable, GrowthKeepsTheDataALookupAnswered)
{
    // Keys 10, 90 and 170 share home slot 1 of 8 and take slots 1, 0 and 7 (step 7).
    // Removing 90 and adding 170 again puts the new entry of 170 into slot 0, ahead of the
    // older one in slot 7. Growth re-enters slot 0 first, then slot 7 onto the same slot:
    // the key keeps one slot, and it must hold the data get() answered, not the older one.
    UTILHashTable t;
    t.add(data_of(10), at(10));
    t.add(data_of(90), at(90));
    t.add(data_of(170), at(170));
    ASSERT_EQ(t.remove(at(90)), 1);
    t.add(data_of(171), at(170));
    EXPECT_EQ(walk(t), (Slots{data_of(171), data_of(10), data_of(170)}));
    EXPECT_EQ(t.get(at(170)), data_of(171));

    t.add(data_of(20), at(20));  // the 5th add: 64 slots, homes 1, 2 and 17
    EXPECT_EQ(walk(t), (Slots{data_of(10), data_of(20), data_of(171)}));
    EXPECT_EQ(t.get(at(170)), data_of(171));
    EXPECT_EQ(t.remove(at(170)), 1);
    EXPECT_EQ(t.get(at(170)), nullptr);
}

TEST(HashTable, ImpossibleSizeThrowsBadAlloc)
{
    // 16 slots per entry of a count this large cannot be expressed in size_t.
    const std::size_t too_many = static_cast<std::size_t>(-1) / 16 + 1;
    EXPECT_THROW(UTILHashTable t(too_many), std::bad_alloc);
}

// A table and the slot model side by side: the same operations, then the same answers.
class AgainstTheModel {
public:
    AgainstTheModel(std::size_t reserve, std::vector<void*> keys, unsigned seed)
        : t(reserve), model(reserve), m_keys(std::move(keys)), m_rng(seed)
    {}

    void add(void* key)
    {
        void* const d = data_of(m_next_data++);
        t.add(d, key);
        model.add(d, key);
    }
    // `steps` random operations on random keys: in every thousand, `adds` adds, `removes`
    // removals, `null_adds` adds of null data and clear() for the rest. Compares all
    // answers every `check_every` steps.
    void run(int steps, int adds, int removes, int null_adds, int check_every)
    {
        for (int step = 1; step <= steps; ++step) {
            void* const key = m_keys[m_rng.below(m_keys.size())];
            const int what = m_rng.below(1000);
            if (what < adds) {
                add(key);
            } else if (what < adds + removes) {
                ASSERT_EQ(t.remove(key), model.remove(key)) << "step " << step;
            } else if (what < adds + removes + null_adds) {
                t.add(nullptr, key);
                model.add(nullptr, key);
            } else {
                t.clear();
                model.clear();
            }
            if (step % check_every == 0)
                check(step);
            if (::testing::Test::HasFatalFailure())
                return;
        }
    }
    void check(int step)
    {
        for (void* k : m_keys) ASSERT_EQ(t.get(k), model.get(k)) << "step " << step;
        ASSERT_EQ(walk(t), model.walk()) << "step " << step;
    }

    UTILHashTable t;
    tavrel_test::SlotModel model;

private:
    std::vector<void*> m_keys;
    tavrel_test::Seeded m_rng;
    std::uintptr_t m_next_data = 1;
};

TEST(HashTable, MatchesTheSlotModelOverRandomOperations)
{
    // Few keys with crowded home slots, so that markers, reuse and older entries behind
    // newer ones occur often; clear() now and then keeps the tables small.
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        std::vector<void*> keys;
        for (std::uintptr_t k = 1; k <= 40; ++k)
            keys.push_back(at(k * (seed == 2 ? 80 : 10) + k % 3));
        AgainstTheModel run(seed == 3 ? 2 : 0, keys, seed);
        run.run(4000, 600, 380, 15, 1);
    }
}

TEST(HashTable, LargeTablesMatchTheSlotModel)
{
    // Arrays from 4 MiB up come from mapped pages instead of operator new: 16 * 11000 slots
    // at once, growing to 1,408,000 when the counter reaches 88,000; and a default-made
    // table passes from 32,768 slots of operator new to 262,144 mapped ones at its 16,385th
    // add. Keys 4 bytes apart share each home slot by twos and threes, and the probe paths
    // of neighbouring homes cross.
    struct Case {
        const char* what;
        std::size_t reserve;
        std::uintptr_t keys;
        unsigned seed;
    };
    const Case cases[] = {
        {"sized, mapped from the start and mapped again by growth", 11000, 80000, 1},
        {"default, grown into mapped arrays", 0, 24000, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<void*> keys;
        for (std::uintptr_t k = 0; k < c.keys; ++k) keys.push_back(at(16 + 4 * k));
        tavrel_test::Seeded(c.seed).shuffle(keys);
        AgainstTheModel run(c.reserve, keys, c.seed);
        for (void* k : keys) run.add(k);
        run.check(0);
        run.run(20000, 600, 350, 50, 5000);
        run.t.clear();
        run.model.clear();
        run.check(-1);
    }
}

TEST(HashTable, BehavesAsAMapWhenKeysAreAddedOnlyWhileAbsent)
{
    // A key added only while it has no live entry never has two, so the table answers
    // exactly as a map does. Keys are addresses inside a real buffer.
    tavrel_test::Seeded rng(7);
    std::vector<char> buffer(1 << 16);
    std::vector<void*> keys;
    for (int k = 0; k < 600; ++k) keys.push_back(&buffer[rng.below(buffer.size())]);

    UTILHashTable t;
    std::unordered_map<void*, void*> model;
    std::uintptr_t next_data = 1;
    for (int step = 0; step < 6000; ++step) {
        void* const key = keys[rng.below(keys.size())];
        if (model.count(key) == 0 && rng.below(3) != 0) {
            void* const d = data_of(next_data++);
            t.add(d, key);
            model[key] = d;
        } else {
            ASSERT_EQ(t.remove(key), static_cast<int>(model.erase(key))) << "step " << step;
        }
        if (step % 10 != 0)
            continue;  // the full check below costs a walk of every key
        for (void* k : keys) {
            const auto it = model.find(k);
            ASSERT_EQ(t.get(k), it == model.end() ? nullptr : it->second) << "step " << step;
        }
        ASSERT_EQ(walk(t).size(), model.size()) << "step " << step;
    }
}

}  // namespace
