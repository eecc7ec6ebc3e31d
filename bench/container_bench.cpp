// The containers side by side with their peers, at 1e5 and 1e6 elements, with a fixed seed.
// Every benchmark is named <workload>/<implementation>/<N>: `tavrel` is ours, `std` the
// standard container, `absl` Abseil's flat hash containers (when built with them). Compare
// the rows of one workload within one run; ns per element = 1e9 / items_per_second.
//
//   list_walk        reading positions 0, 1, 2, ... against std::list iteration
//   list_sort        the quicksort against std::list::sort, same comparison
//   index_build_*    the list's first find(item, nullptr), which builds its index, against
//                    building a set of the same items; rss_bytes_per_item is the growth of
//                    the process's resident memory during the build, per item
//   index_find_*     membership of every item, asked in random order
//   table_add_*      every key added to a new default-made table (growth included), with
//                    rss_bytes_per_item as above
//   table_hit_*, table_miss_*, table_remove_*   lookups of present and absent keys and
//                    removal of every key, in random order
//
// The workloads that build run once untimed before they are measured: that run gives the
// resident memory (from a heap with its free memory handed back), and the timed runs then
// see the steady state of a program that has used such memory before (the standard
// containers reuse their heap; the table's large arrays get fresh pages every time).
//
// Keys: `_dense` are the addresses of the ints of one array, 4 bytes apart, so that about
// 2.5 keys share each home slot of the table (its hardest case); `_heap` are objects
// allocated one by one, as a caller's would be. Items point at ints holding a random
// permutation, which is what the sorts compare.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <list>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <benchmark/benchmark.h>
#include <tavrel/hashtable.h>
#include <tavrel/list.h>

#if defined(TAVREL_HAVE_ABSL)
#include <absl/container/flat_hash_map.h>
#include <absl/container/flat_hash_set.h>
#endif

namespace {

constexpr unsigned kSeed = 20240611;  // fixed, so that every run sorts and probes the same data

enum Layout { kDense = 0, kHeap = 1 };

struct Object {
    char bytes[40];  // a small caller object; glibc puts such blocks 48 bytes apart
};

struct Data {
    std::vector<int> values;      // a permutation of 0 .. n - 1
    std::vector<void*> items;     // the keys in the order they are entered
    std::vector<void*> shuffled;  // the same pointers in random order
    std::vector<int> others;      // ints that are never entered, for misses
    std::vector<void*> misses;
    std::vector<std::unique_ptr<Object>> objects;
};

const Data& data(std::size_t n, Layout layout)
{
    static std::map<std::pair<std::size_t, int>, Data> cache;
    Data& d = cache[{n, layout}];
    if (d.items.empty()) {
        std::mt19937_64 rng(kSeed);
        if (layout == kDense) {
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

std::size_t elements(const benchmark::State& state)
{
    return static_cast<std::size_t>(state.range(0));
}

void per_element(benchmark::State& state)
{
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

// The resident memory of the process in bytes (VmRSS), or 0 where it cannot be read. Free
// heap memory is handed back first, so that what a build reuses from earlier runs does not
// hide what it needs.
std::int64_t resident_bytes()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (f == nullptr)
        return 0;
    char line[256];
    long long kib = 0;
    while (std::fgets(line, sizeof line, f) != nullptr) {
        if (std::strncmp(line, "VmRSS:", 6) == 0) {
            kib = std::atoll(line + 6);
            break;
        }
    }
    std::fclose(f);
    return static_cast<std::int64_t>(kib) * 1024;
}

// Times `build` on a new T each iteration; making T (with `prepare`) and destroying it are
// not timed. One untimed run comes first: it gives the growth of resident memory over
// `build`, per element, as rss_bytes_per_item.
template <class T, class Prepare, class Build>
void time_builds(benchmark::State& state, Prepare prepare, Build build)
{
    {
        T warm_up;
        prepare(warm_up);
        const std::int64_t before = resident_bytes();
        build(warm_up);
        const std::int64_t growth = resident_bytes() - before;
        state.counters["rss_bytes_per_item"] = static_cast<double>(growth) /
                                               static_cast<double>(state.range(0));
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<T> t(std::in_place);
        prepare(*t);
        state.ResumeTiming();
        build(*t);
        benchmark::DoNotOptimize(&*t);
        state.PauseTiming();
        t.reset();
        state.ResumeTiming();
    }
    per_element(state);
}

int compare_ints(const void* a, const void* b)
{
    const int x = *static_cast<const int*>(a);
    const int y = *static_cast<const int*>(b);
    return (x > y) - (x < y);
}

// The maps under test, behind one small interface: add a key, look it up, remove it.

struct TavrelMap {
    UTILHashTable t;
    void add(void* key) { t.add(key, key); }
    void* get(void* key) const { return t.get(key); }
    int remove(void* key) { return t.remove(key); }
};

// A peer's map with the same interface.
template <class M>
struct PeerMap {
    M m;
    void add(void* key) { m.emplace(key, key); }
    void* get(void* key) const
    {
        const auto it = m.find(key);
        return it != m.end() ? it->second : nullptr;
    }
    int remove(void* key) { return static_cast<int>(m.erase(key)); }
};

using StdMap = PeerMap<std::unordered_map<void*, void*>>;
#if defined(TAVREL_HAVE_ABSL)
using AbslMap = PeerMap<absl::flat_hash_map<void*, void*>>;
#endif

template <class Map>
void table_add(benchmark::State& state, Layout layout)
{
    const Data& d = data(elements(state), layout);
    time_builds<Map>(
        state, [](Map&) {},
        [&d](Map& map) {
            for (void* p : d.shuffled) map.add(p);
        });
}

// Looks up every key of `asked` in a map of the items.
template <class Map>
void time_lookups(benchmark::State& state, Layout layout, std::vector<void*> Data::*asked)
{
    const Data& d = data(elements(state), layout);
    Map map;
    for (void* p : d.items) map.add(p);
    for (auto _ : state) {
        std::uintptr_t sum = 0;
        for (void* p : d.*asked) sum += reinterpret_cast<std::uintptr_t>(map.get(p));
        benchmark::DoNotOptimize(sum);
    }
    per_element(state);
}

template <class Map>
void table_hit(benchmark::State& state, Layout layout)
{
    time_lookups<Map>(state, layout, &Data::shuffled);
}

template <class Map>
void table_miss(benchmark::State& state, Layout layout)
{
    time_lookups<Map>(state, layout, &Data::misses);
}

template <class Map>
void table_remove(benchmark::State& state, Layout layout)
{
    const Data& d = data(elements(state), layout);
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<Map> map(std::in_place);
        for (void* p : d.items) map->add(p);
        state.ResumeTiming();
        int removed = 0;
        for (void* p : d.shuffled) removed += map->remove(p);
        benchmark::DoNotOptimize(removed);
        state.PauseTiming();
        map.reset();
        state.ResumeTiming();
    }
    per_element(state);
}

// Membership sets: built from the items (for the list, by its first find), then asked.

struct TavrelIndex {
    AMK_Lin_List list;
    void prepare(const std::vector<void*>& items)
    {
        for (void* p : items) list.push(p);
    }
    void build(const std::vector<void*>& items)
    {
        benchmark::DoNotOptimize(list.find(items[0], nullptr));
    }
    int contains(void* p) const { return list.find(p, nullptr); }
};

// A peer's set, built from the items at once.
template <class S>
struct PeerIndex {
    S set;
    void prepare(const std::vector<void*>&) {}
    void build(const std::vector<void*>& items) { set = S(items.begin(), items.end()); }
    int contains(void* p) const { return static_cast<int>(set.count(p)); }
};

using StdIndex = PeerIndex<std::unordered_set<void*>>;
#if defined(TAVREL_HAVE_ABSL)
using AbslIndex = PeerIndex<absl::flat_hash_set<void*>>;
#endif

template <class Index>
void index_build(benchmark::State& state, Layout layout)
{
    const Data& d = data(elements(state), layout);
    time_builds<Index>(
        state, [&d](Index& index) { index.prepare(d.items); },
        [&d](Index& index) { index.build(d.items); });
}

template <class Index>
void index_find(benchmark::State& state, Layout layout)
{
    const Data& d = data(elements(state), layout);
    Index index;
    index.prepare(d.items);
    index.build(d.items);
    for (auto _ : state) {
        int hits = 0;
        for (void* p : d.shuffled) hits += index.contains(p);
        benchmark::DoNotOptimize(hits);
    }
    per_element(state);
}

// The list: a walk by rising position, and sorting. Each list is built once per size and
// kept, so that its nodes lie in allocation order whatever ran before; the sorts start
// from that order every time (std::list::sort relinks its nodes, so they are put back in
// address order, untimed). Both sorts order the same items with the same comparison,
// called through a function pointer the compiler cannot see through.

AMK_Lin_List& tavrel_list(std::size_t n)
{
    static std::map<std::size_t, std::unique_ptr<AMK_Lin_List>> lists;
    std::unique_ptr<AMK_Lin_List>& l = lists[n];
    if (!l) {
        l.reset(new AMK_Lin_List());
        for (void* p : data(n, kDense).items) l->push(p);
    }
    return *l;
}

std::list<void*>& std_list(std::size_t n)
{
    static std::map<std::size_t, std::unique_ptr<std::list<void*>>> lists;
    std::unique_ptr<std::list<void*>>& l = lists[n];
    if (!l) {
        const std::vector<void*>& items = data(n, kDense).items;
        l.reset(new std::list<void*>(items.begin(), items.end()));
    }
    return *l;
}

void list_walk_tavrel(benchmark::State& state)
{
    const AMK_Lin_List& l = tavrel_list(elements(state));
    const int n = l.num_entry();
    for (auto _ : state) {
        std::uintptr_t sum = 0;
        for (int i = 0; i < n; ++i) sum += reinterpret_cast<std::uintptr_t>(l[i]);
        benchmark::DoNotOptimize(sum);
    }
    per_element(state);
}

void list_walk_std(benchmark::State& state)
{
    const std::list<void*>& l = std_list(elements(state));
    for (auto _ : state) {
        std::uintptr_t sum = 0;
        for (void* p : l) sum += reinterpret_cast<std::uintptr_t>(p);
        benchmark::DoNotOptimize(sum);
    }
    per_element(state);
}

void list_sort_tavrel(benchmark::State& state)
{
    const Data& d = data(elements(state), kDense);
    AMK_Lin_List& l = tavrel_list(elements(state));
    const int n = l.num_entry();
    int (*cmp)(const void*, const void*) = compare_ints;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < n; ++i) l[i] = d.items[static_cast<std::size_t>(i)];
        benchmark::DoNotOptimize(cmp);
        state.ResumeTiming();
        l.qsort(cmp, 0, -1);
    }
    per_element(state);
}

// Puts the nodes of a list back in address order, holding the items in their first order.
void restore(std::list<void*>& l, const std::vector<void*>& items)
{
    l.sort([](void* const& a, void* const& b) { return &a < &b; });
    std::copy(items.begin(), items.end(), l.begin());
}

void list_sort_std(benchmark::State& state)
{
    const Data& d = data(elements(state), kDense);
    std::list<void*>& l = std_list(elements(state));
    int (*cmp)(const void*, const void*) = compare_ints;
    for (auto _ : state) {
        state.PauseTiming();
        restore(l, d.items);
        benchmark::DoNotOptimize(cmp);
        state.ResumeTiming();
        // The same order as the quicksort's: highest first.
        l.sort([cmp](const void* a, const void* b) { return cmp(a, b) > 0; });
    }
    restore(l, d.items);  // for the walk
    per_element(state);
}

constexpr std::int64_t kSizes[] = {100000, 1000000};

void add_sizes(benchmark::internal::Benchmark* b)
{
    for (std::int64_t n : kSizes) b->Arg(n);
    b->Unit(benchmark::kMillisecond);
}

using KeyedWorkload = void (*)(benchmark::State&, Layout);
struct Peer {
    const char* impl;
    KeyedWorkload run;
};

// Registers <workload>_dense/<impl>/<N> and <workload>_heap/<impl>/<N> for every peer.
void register_keyed(const char* workload, std::initializer_list<Peer> peers)
{
    for (Layout layout : {kDense, kHeap}) {
        for (const Peer& p : peers) {
            const std::string name = std::string(workload) +
                                     (layout == kDense ? "_dense/" : "_heap/") + p.impl;
            add_sizes(benchmark::RegisterBenchmark(name.c_str(), p.run, layout));
        }
    }
}

#if defined(TAVREL_HAVE_ABSL)
#define TAVREL_ABSL_PEER(run)                                                                      \
    , Peer { "absl", run }
#else
#define TAVREL_ABSL_PEER(run)
#endif

// Every peer of a map or a set workload.
#define TAVREL_MAP_PEERS(workload)                                                                 \
    {                                                                                              \
        Peer{"tavrel", workload<TavrelMap>},                                                       \
            Peer{"std", workload<StdMap>} TAVREL_ABSL_PEER(workload<AbslMap>)                      \
    }
#define TAVREL_SET_PEERS(workload)                                                                 \
    {                                                                                              \
        Peer{"tavrel", workload<TavrelIndex>},                                                     \
            Peer{"std", workload<StdIndex>} TAVREL_ABSL_PEER(workload<AbslIndex>)                  \
    }

const bool registered = [] {
    add_sizes(benchmark::RegisterBenchmark("list_walk/tavrel", list_walk_tavrel));
    add_sizes(benchmark::RegisterBenchmark("list_walk/std", list_walk_std));
    add_sizes(benchmark::RegisterBenchmark("list_sort/tavrel", list_sort_tavrel));
    add_sizes(benchmark::RegisterBenchmark("list_sort/std", list_sort_std));
    register_keyed("index_build", TAVREL_SET_PEERS(index_build));
    register_keyed("index_find", TAVREL_SET_PEERS(index_find));
    register_keyed("table_add", TAVREL_MAP_PEERS(table_add));
    register_keyed("table_hit", TAVREL_MAP_PEERS(table_hit));
    register_keyed("table_miss", TAVREL_MAP_PEERS(table_miss));
    register_keyed("table_remove", TAVREL_MAP_PEERS(table_remove));
    return true;
}();

#undef TAVREL_SET_PEERS
#undef TAVREL_MAP_PEERS
#undef TAVREL_ABSL_PEER

}  // namespace
