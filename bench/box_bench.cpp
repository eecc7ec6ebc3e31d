// Box operations as they are used: once per axis inside loops over many boxes. The boxes
// are built once, from a fixed seed, so every run measures the same work.

#include <random>
#include <vector>

#include <benchmark/benchmark.h>
#include <tavrel/box.h>
#include <tavrel/constants.h>

namespace {

// Enough boxes to leave the first-level cache, few enough to build quickly.
constexpr int k_box_count = 4096;

std::vector<MKBox> random_boxes()
{
    std::mt19937 rng(12345);
    std::uniform_real_distribution<double> coord(-100.0, 100.0);
    std::vector<MKBox> boxes;
    boxes.reserve(k_box_count);
    for (int i = 0; i < k_box_count; ++i)
        boxes.emplace_back(MKPosition(coord(rng), coord(rng), coord(rng)),
                           MKPosition(coord(rng), coord(rng), coord(rng)));
    return boxes;
}

void BM_BoxOverlap(benchmark::State& state)
{
    const std::vector<MKBox> boxes = random_boxes();
    const MKBox probe(MKPosition(-10, -10, -10), MKPosition(10, 10, 10));
    for (auto _ : state) {
        int hits = 0;
        for (const MKBox& b : boxes)
            hits += probe && b;
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * k_box_count);
}
BENCHMARK(BM_BoxOverlap);

void BM_BoxIntersection(benchmark::State& state)
{
    const std::vector<MKBox> boxes = random_boxes();
    const MKBox probe(MKPosition(-10, -10, -10), MKPosition(10, 10, 10));
    for (auto _ : state) {
        int empty = 0;
        for (const MKBox& b : boxes)
            empty += (probe & b).empty();
        benchmark::DoNotOptimize(empty);
    }
    state.SetItemsProcessed(state.iterations() * k_box_count);
}
BENCHMARK(BM_BoxIntersection);

void BM_BoxHull(benchmark::State& state)
{
    const std::vector<MKBox> boxes = random_boxes();
    for (auto _ : state) {
        MKBox hull;
        for (const MKBox& b : boxes)
            hull |= b;
        benchmark::DoNotOptimize(hull);
    }
    state.SetItemsProcessed(state.iterations() * k_box_count);
}
BENCHMARK(BM_BoxHull);

void BM_BoxExtent(benchmark::State& state)
{
    const std::vector<MKBox> boxes = random_boxes();
    const MKUnitVector u(1, 2, 3);
    for (auto _ : state) {
        double sum = 0;
        for (const MKBox& b : boxes)
            sum += (u % b).length();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * k_box_count);
}
BENCHMARK(BM_BoxExtent);

void BM_ProjectedBox(benchmark::State& state)
{
    const std::vector<MKBox> boxes = random_boxes();
    const MKUnitVector n(1, 1, 1);
    const MKPosition on_plane(0, 0, 0);
    for (auto _ : state) {
        for (const MKBox& b : boxes)
            benchmark::DoNotOptimize(GetProjectedBox(b, on_plane, n));
    }
    state.SetItemsProcessed(state.iterations() * k_box_count);
}
BENCHMARK(BM_ProjectedBox);

}  // namespace
