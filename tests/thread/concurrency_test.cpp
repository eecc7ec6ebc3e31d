// Concurrency: what the headers allow to run at once. Several threads look up keys in one
// shared table that has grown several times and holds deletion markers, while other threads
// each work on a list, a table and a tokenizer of their own. Under ThreadSanitizer
// (scripts/tsan.sh) the test shows that none of this races; in every build it checks that
// every answer is the one a single thread gets.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <tavrel/hashtable.h>
#include <tavrel/list.h>
#include <tavrel/tokenizer.h>

namespace {

void* at(std::uintptr_t address) { return reinterpret_cast<void*>(address); }

constexpr std::uintptr_t kKeys = 3000;  // enough adds to grow a default table to 32768 slots
void* key(std::uintptr_t k) { return at(8 * (k + 1)); }
void* data(std::uintptr_t k) { return at(0x100000 + k); }
bool removed(std::uintptr_t k) { return k % 3 == 0; }  // a deletion marker for every third key

// The work of a thread that owns its containers; returns the number of wrong answers.
int private_work(int seed)
{
    int wrong = 0;
    std::vector<int> ints(500);
    AMK_Lin_List list;
    for (std::size_t i = 0; i < ints.size(); ++i) {
        ints[i] = static_cast<int>((i * 7 + static_cast<std::size_t>(seed)) % 101);
        list.push(&ints[i]);
    }
    for (std::size_t i = 0; i < ints.size(); i += 5) wrong += list.find(&ints[i], nullptr) != 1;
    list.reverse();
    list.add(&ints[0]);
    wrong += list.num_entry() != static_cast<int>(ints.size());
    list.qsort(
        [](const void* a, const void* b) {
            return *static_cast<const int*>(a) - *static_cast<const int*>(b);
        },
        0, -1);
    for (int i = 1; i < list.num_entry(); ++i)
        wrong += *static_cast<int*>(list[i - 1]) < *static_cast<int*>(list[i]);  // descending
    AMK_Lin_List copy(list);
    copy.add(list);
    wrong += copy.num_entry() != list.num_entry();
    while (list.pop() != nullptr) {
    }

    UTILHashTable table;
    for (std::uintptr_t k = 0; k < 400; ++k)
        table.add(data(k), key(k + static_cast<std::uintptr_t>(seed) * 1000));
    for (std::uintptr_t k = 0; k < 400; k += 2)
        wrong += table.remove(key(k + static_cast<std::uintptr_t>(seed) * 1000)) != 1;
    for (std::uintptr_t k = 0; k < 400; ++k)
        wrong += table.get(key(k + static_cast<std::uintptr_t>(seed) * 1000)) !=
                 (k % 2 == 0 ? nullptr : data(k));

    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "token" + std::to_string(i + seed) + (i % 2 == 0 ? " " : ",,");
    MKStringTokenizer tokenizer;
    int tokens = 0;
    for (char* t = tokenizer.MKStrTokR(&text[0], " ,"); t != nullptr;
         t = tokenizer.MKStrTokR(nullptr, " ,")) {
        wrong += std::string(t) != "token" + std::to_string(tokens + seed);
        ++tokens;
    }
    wrong += tokens != 200;
    return wrong;
}

TEST(Concurrency, SharedLookupsBesidePrivateContainers)
{
    UTILHashTable shared;
    for (std::uintptr_t k = 0; k < kKeys; ++k) shared.add(data(k), key(k));
    for (std::uintptr_t k = 0; k < kKeys; ++k) {
        if (removed(k)) {
            ASSERT_EQ(shared.remove(key(k)), 1);
        }
    }

    std::atomic<bool> go{false};
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int r = 0; r < 4; ++r) {
        threads.emplace_back([&, r] {
            while (!go.load()) std::this_thread::yield();
            int local = 0;
            for (int round = 0; round < 200; ++round) {
                for (std::uintptr_t k = static_cast<std::uintptr_t>(r); k < kKeys + 100; k += 3) {
                    void* const expected = k >= kKeys || removed(k) ? nullptr : data(k);
                    local += shared.get(key(k)) != expected;
                }
            }
            wrong += local;
        });
    }
    for (int w = 0; w < 2; ++w) {
        threads.emplace_back([&, w] {
            while (!go.load()) std::this_thread::yield();
            wrong += private_work(w + 1);
        });
    }
    go = true;
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
