// The containers side by side with their standard counterparts, at 1e5 and 1e6 elements,
// with a fixed seed: a walk by rising position against std::list iteration, the quicksort
// against std::list::sort with the same comparison, membership through the list's index
// against std::unordered_set<void*>, and the table's add, hit, miss and remove against
// std::unordered_map<void*, void*>. Compare the times of a pair within one run.
//
// Items point at ints of one array; the ints hold a random permutation, which is what the
// comparison sorts by. The hashing benchmarks take a second argument for the keys: 0 for
// those ints, 4 bytes apart (so that about 2.5 keys share each home slot, the table's
// hardest case), 1 for objects allocated one by one on the heap, as a caller's would be.

#include <algorithm>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <benchmark/benchmark.h>
#include <tavrel/hashtable.h>
#include <tavrel/list.h>

namespace {

constexpr unsigned kSeed = 20240611;  // fixed, so that every run sorts and probes the same data

struct Object {
    char bytes[40];  // a small caller object; glibc puts such blocks 48 bytes apart
};

struct Data {
    std::vector<int> values;       // a permutation of 0 .. n - 1
    std::vector<void*> items;      // the keys in the order they are entered
    std::vector<void*> shuffled;   // the same pointers in random order
    std::vector<int> others;       // keys that are never entered, for misses
    std::vector<void*> misses;
    std::vector<std::unique_ptr<Object>> objects;
};

const Data& data(std::size_t n, int layout = 0)
{
    static std::map<std::pair<std::size_t, int>, Data> cache;
    Data& d = cache[{n, layout}];
    if (d.items.empty()) {
        std::mt19937_64 rng(kSeed);
        if (layout == 0) {
            d.values.resize(n);
            std::iota(d.values.begin(), d.values.end(), 0);
            std::shuffle(d.values.begin(), d.values.end(), rng);
            for (int& v : d.values) d.items.push_back(&v);
            d.others.resize(n);
            for (int& v : d.others) d.misses.push_back(&v);
        } else {
            for (std::size_t i = 0; i < 2 * n; ++i) d.objects.emplace_back(new Object());
            for (std::size_t i = 0; i < n; ++i) d.items.push_back(d.objects[2 * i].get());
            for (std::size_t i = 0; i < n; ++i) d.misses.push_back(d.objects[2 * i + 1].get());
        }
        d.shuffled = d.items;
        std::shuffle(d.shuffled.begin(), d.shuffled.end(), rng);
        std::shuffle(d.misses.begin(), d.misses.end(), rng);
    }
    return d;
}

const Data& keys(const benchmark::State& state)
{
    return data(static_cast<std::size_t>(state.range(0)), static_cast<int>(state.range(1)));
}

int compare_ints(const void* a, const void* b)
{
    const int x = *static_cast<const int*>(a);
    const int y = *static_cast<const int*>(b);
    return (x > y) - (x < y);
}

void per_element(benchmark::State& state, std::size_t n)
{
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * n));
}

// A walk by rising position.

void BM_ListWalkByPosition(benchmark::State& state)
{
    const Data& d = data(static_cast<std::size_t>(state.range(0)));
    AMK_Lin_List l;
    for (void* p : d.items) l.push(p);
    const int n = l.num_entry();
    for (auto _ : state) {
        std::uintptr_t sum = 0;
        for (int i = 0; i < n; ++i) sum += reinterpret_cast<std::uintptr_t>(l[i]);
        benchmark::DoNotOptimize(sum);
    }
    per_element(state, d.items.size());
}

void BM_StdListWalk(benchmark::State& state)
{
    const Data& d = data(static_cast<std::size_t>(state.range(0)));
    std::list<void*> l(d.items.begin(), d.items.end());
    for (auto _ : state) {
        std::uintptr_t sum = 0;
        for (void* p : l) sum += reinterpret_cast<std::uintptr_t>(p);
        benchmark::DoNotOptimize(sum);
    }
    per_element(state, d.items.size());
}

// Sorting. Both sort the same items with the same comparison, called through a function
// pointer the compiler cannot see through; both start from nodes allocated in order.

void BM_ListQsort(benchmark::State& state)
{
    const Data& d = data(static_cast<std::size_t>(state.range(0)));
    AMK_Lin_List l;
    for (void* p : d.items) l.push(p);
    const int n = l.num_entry();
    int (*cmp)(const void*, const void*) = compare_ints;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < n; ++i) l[i] = d.items[static_cast<std::size_t>(i)];
        benchmark::DoNotOptimize(cmp);
        state.ResumeTiming();
        l.qsort(cmp, 0, -1);
    }
    per_element(state, d.items.size());
}

void BM_StdListSort(benchmark::State& state)
{
    const Data& d = data(static_cast<std::size_t>(state.range(0)));
    int (*cmp)(const void*, const void*) = compare_ints;
    for (auto _ : state) {
        state.PauseTiming();
        std::list<void*> l(d.items.begin(), d.items.end());
        benchmark::DoNotOptimize(cmp);
        state.ResumeTiming();
        // The same order as the quicksort's: highest first.
        l.sort([cmp](const void* a, const void* b) { return cmp(a, b) > 0; });
        state.PauseTiming();
        l.clear();
        state.ResumeTiming();
    }
    per_element(state, d.items.size());
}

// Membership, every item asked once in random order.

void BM_ListFindThroughIndex(benchmark::State& state)
{
    const Data& d = keys(state);
    AMK_Lin_List l;
    for (void* p : d.items) l.push(p);
    l.find(nullptr, nullptr);  // builds the index
    for (auto _ : state) {
        int hits = 0;
        for (void* p : d.shuffled) hits += l.find(p, nullptr);
        benchmark::DoNotOptimize(hits);
    }
    per_element(state, d.items.size());
}

void BM_UnorderedSetCount(benchmark::State& state)
{
    const Data& d = keys(state);
    std::unordered_set<void*> s(d.items.begin(), d.items.end());
    for (auto _ : state) {
        int hits = 0;
        for (void* p : d.shuffled) hits += static_cast<int>(s.count(p));
        benchmark::DoNotOptimize(hits);
    }
    per_element(state, d.items.size());
}

// The table: adds into a new table (growth included), hits, misses, removals.

void BM_TableAdd(benchmark::State& state)
{
    const Data& d = keys(state);
    for (auto _ : state) {
        UTILHashTable t;
        for (void* p : d.shuffled) t.add(p, p);
        benchmark::DoNotOptimize(&t);
        state.PauseTiming();
        t.clear();
        state.ResumeTiming();
    }
    per_element(state, d.items.size());
}

void BM_UnorderedMapInsert(benchmark::State& state)
{
    const Data& d = keys(state);
    for (auto _ : state) {
        std::unordered_map<void*, void*> m;
        for (void* p : d.shuffled) m.emplace(p, p);
        benchmark::DoNotOptimize(&m);
        state.PauseTiming();
        m.clear();
        state.ResumeTiming();
    }
    per_element(state, d.items.size());
}

void BM_TableGetHit(benchmark::State& state)
{
    const Data& d = keys(state);
    UTILHashTable t;
    for (void* p : d.items) t.add(p, p);
    for (auto _ : state) {
        std::uintptr_t sum = 0;
        for (void* p : d.shuffled) sum += reinterpret_cast<std::uintptr_t>(t.get(p));
        benchmark::DoNotOptimize(sum);
    }
    per_element(state, d.items.size());
}

void BM_UnorderedMapHit(benchmark::State& state)
{
    const Data& d = keys(state);
    std::unordered_map<void*, void*> m;
    for (void* p : d.items) m.emplace(p, p);
    for (auto _ : state) {
        std::uintptr_t sum = 0;
        for (void* p : d.shuffled) sum += reinterpret_cast<std::uintptr_t>(m.find(p)->second);
        benchmark::DoNotOptimize(sum);
    }
    per_element(state, d.items.size());
}

void BM_TableGetMiss(benchmark::State& state)
{
    const Data& d = keys(state);
    UTILHashTable t;
    for (void* p : d.items) t.add(p, p);
    for (auto _ : state) {
        std::uintptr_t sum = 0;
        for (void* p : d.misses) sum += reinterpret_cast<std::uintptr_t>(t.get(p));
        benchmark::DoNotOptimize(sum);
    }
    per_element(state, d.items.size());
}

void BM_UnorderedMapMiss(benchmark::State& state)
{
    const Data& d = keys(state);
    std::unordered_map<void*, void*> m;
    for (void* p : d.items) m.emplace(p, p);
    for (auto _ : state) {
        std::size_t found = 0;
        for (void* p : d.misses) found += m.count(p);
        benchmark::DoNotOptimize(found);
    }
    per_element(state, d.items.size());
}

void BM_TableRemove(benchmark::State& state)
{
    const Data& d = keys(state);
    for (auto _ : state) {
        state.PauseTiming();
        UTILHashTable t;
        for (void* p : d.items) t.add(p, p);
        state.ResumeTiming();
        int removed = 0;
        for (void* p : d.shuffled) removed += t.remove(p);
        benchmark::DoNotOptimize(removed);
        state.PauseTiming();
        t.clear();
        state.ResumeTiming();
    }
    per_element(state, d.items.size());
}

void BM_UnorderedMapErase(benchmark::State& state)
{
    const Data& d = keys(state);
    for (auto _ : state) {
        state.PauseTiming();
        std::unordered_map<void*, void*> m;
        for (void* p : d.items) m.emplace(p, p);
        state.ResumeTiming();
        std::size_t removed = 0;
        for (void* p : d.shuffled) removed += m.erase(p);
        benchmark::DoNotOptimize(removed);
        state.PauseTiming();
        m.clear();
        state.ResumeTiming();
    }
    per_element(state, d.items.size());
}

#define TAVREL_PAIR(a, b)                                                       \
    BENCHMARK(a)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);     \
    BENCHMARK(b)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)

// Arguments: element count, key layout (0: ints of an array, 1: heap objects).
#define TAVREL_KEYED_PAIR(a, b)                                                                   \
    BENCHMARK(a)->ArgsProduct({{100000, 1000000}, {0, 1}})->Unit(benchmark::kMillisecond);        \
    BENCHMARK(b)->ArgsProduct({{100000, 1000000}, {0, 1}})->Unit(benchmark::kMillisecond)

TAVREL_PAIR(BM_ListWalkByPosition, BM_StdListWalk);
TAVREL_PAIR(BM_ListQsort, BM_StdListSort);
TAVREL_KEYED_PAIR(BM_ListFindThroughIndex, BM_UnorderedSetCount);
TAVREL_KEYED_PAIR(BM_TableAdd, BM_UnorderedMapInsert);
TAVREL_KEYED_PAIR(BM_TableGetHit, BM_UnorderedMapHit);
TAVREL_KEYED_PAIR(BM_TableGetMiss, BM_UnorderedMapMiss);
TAVREL_KEYED_PAIR(BM_TableRemove, BM_UnorderedMapErase);

}  // namespace
