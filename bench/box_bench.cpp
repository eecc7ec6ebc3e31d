// Box operations as they are used: once per box inside loops over many boxes, beside a
// plain loop over six doubles per box (or three per point) that computes the same bounds.
// The data are built once per run from a fixed seed, outside the timed loops, so every run
// measures the same work. Each size is run in cache (k_in_cache boxes: 36 KB of MKBox and
// 24 KB of plain boxes, inside the first-level cache) and at 1e6, where memory bandwidth
// counts: 72 bytes per MKBox against 48 per plain box.

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <tavrel/box.h>
#include <tavrel/constants.h>

namespace {

constexpr int k_in_cache = 512;
constexpr int k_large = 1000000;
// The older per-operation benchmarks, without a peer.
constexpr int k_box_count = 4096;

// The peer's box: six doubles, the lows and the highs of x, y and z.
struct PlainBox {
    double low[3];
    double high[3];
};

std::vector<MKPosition> random_points(int count, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> coord(-100.0, 100.0);
    std::vector<MKPosition> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i) points.emplace_back(coord(rng), coord(rng), coord(rng));
    return points;
}

// Finite, non-empty boxes with random corners.
std::vector<MKBox> random_boxes(int count)
{
    const std::vector<MKPosition> a = random_points(count, 12345);
    const std::vector<MKPosition> b = random_points(count, 54321);
    std::vector<MKBox> boxes;
    boxes.reserve(count);
    for (int i = 0; i < count; ++i) boxes.emplace_back(a[i], b[i]);
    return boxes;
}

std::vector<PlainBox> plain_copy(const std::vector<MKBox>& boxes)
{
    std::vector<PlainBox> plain(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const MKInterval r[3] = {boxes[i].x_range(), boxes[i].y_range(), boxes[i].z_range()};
        for (int axis = 0; axis < 3; ++axis) {
            plain[i].low[axis] = r[axis].low();
            plain[i].high[axis] = r[axis].high();
        }
    }
    return plain;
}

void hull_or_assign_tavrel(benchmark::State& state)
{
    const std::vector<MKBox> boxes = random_boxes(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        MKBox hull;
        for (const MKBox& b : boxes) hull |= b;
        benchmark::DoNotOptimize(hull);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void hull_or_tavrel(benchmark::State& state)
{
    const std::vector<MKBox> boxes = random_boxes(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        MKBox hull;
        for (const MKBox& b : boxes) hull = hull | b;
        benchmark::DoNotOptimize(hull);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// What `hull = hull | b` stands for, written out: a copy of the hull, |= b into the copy,
// and the copy assigned back. The goal for operator| is to be no slower than this.
void hull_copy_or_assign_tavrel(benchmark::State& state)
{
    const std::vector<MKBox> boxes = random_boxes(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        MKBox hull;
        for (const MKBox& b : boxes) {
            MKBox copy = hull;
            copy |= b;
            hull = copy;
        }
        benchmark::DoNotOptimize(hull);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// One batch call per box, for the cost of a call for one box beside `hull |= b`.
void hull_batch_of_one_tavrel(benchmark::State& state)
{
    const std::vector<MKBox> boxes = random_boxes(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        MKBox hull;
        for (const MKBox& b : boxes) hull.hull_with(&b, 1);
        benchmark::DoNotOptimize(hull);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void hull_batch_tavrel(benchmark::State& state)
{
    const std::vector<MKBox> boxes = random_boxes(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        MKBox hull = GetHullOfBoxes(boxes.data(), static_cast<int>(boxes.size()));
        benchmark::DoNotOptimize(hull);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The smaller low and the larger high of every axis, over six doubles per box, kept in
// six locals (a loop over the axes would keep the hull in memory at -O2).
void hull_plain(benchmark::State& state)
{
    const std::vector<PlainBox> boxes = plain_copy(random_boxes(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        double xl = boxes[0].low[0], yl = boxes[0].low[1], zl = boxes[0].low[2];
        double xh = boxes[0].high[0], yh = boxes[0].high[1], zh = boxes[0].high[2];
        for (const PlainBox& b : boxes) {
            xl = std::min(xl, b.low[0]);
            yl = std::min(yl, b.low[1]);
            zl = std::min(zl, b.low[2]);
            xh = std::max(xh, b.high[0]);
            yh = std::max(yh, b.high[1]);
            zh = std::max(zh, b.high[2]);
        }
        PlainBox hull = {{xl, yl, zl}, {xh, yh, zh}};
        benchmark::DoNotOptimize(hull);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void create_box_from_points_tavrel(benchmark::State& state)
{
    std::vector<MKPosition> points = random_points(static_cast<int>(state.range(0)), 777);
    for (auto _ : state) {
        MKBox b = CreateBoxFromPoints(points.data(), static_cast<int>(points.size()));
        benchmark::DoNotOptimize(b);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same strict comparisons over three doubles per point, the bounds in six locals.
void create_box_from_points_plain(benchmark::State& state)
{
    const std::vector<MKPosition> positions = random_points(static_cast<int>(state.range(0)), 777);
    std::vector<double> coords;
    coords.reserve(positions.size() * 3);
    for (const MKPosition& p : positions) coords.insert(coords.end(), {p.x(), p.y(), p.z()});
    for (auto _ : state) {
        double xl = coords[0], yl = coords[1], zl = coords[2];
        double xh = xl, yh = yl, zh = zl;
        for (std::size_t i = 0; i < coords.size(); i += 3) {
            const double x = coords[i], y = coords[i + 1], z = coords[i + 2];
            if (xl > x)
                xl = x;
            if (x > xh)
                xh = x;
            if (yl > y)
                yl = y;
            if (y > yh)
                yh = y;
            if (zl > z)
                zl = z;
            if (z > zh)
                zh = z;
        }
        PlainBox b = {{xl, yl, zl}, {xh, yh, zh}};
        benchmark::DoNotOptimize(b);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void box_overlap_tavrel(benchmark::State& state)
{
    const std::vector<MKBox> boxes = random_boxes(k_box_count);
    const MKBox probe(MKPosition(-10, -10, -10), MKPosition(10, 10, 10));
    for (auto _ : state) {
        int hits = 0;
        for (const MKBox& b : boxes) hits += probe && b;
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * k_box_count);
}

void box_intersection_tavrel(benchmark::State& state)
{
    const std::vector<MKBox> boxes = random_boxes(k_box_count);
    const MKBox probe(MKPosition(-10, -10, -10), MKPosition(10, 10, 10));
    for (auto _ : state) {
        int empty = 0;
        for (const MKBox& b : boxes) empty += (probe & b).empty();
        benchmark::DoNotOptimize(empty);
    }
    state.SetItemsProcessed(state.iterations() * k_box_count);
}

void box_extent_tavrel(benchmark::State& state)
{
    const std::vector<MKBox> boxes = random_boxes(k_box_count);
    const MKUnitVector u(1, 2, 3);
    for (auto _ : state) {
        double sum = 0;
        for (const MKBox& b : boxes) sum += (u % b).length();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * k_box_count);
}

void projected_box_tavrel(benchmark::State& state)
{
    const std::vector<MKBox> boxes = random_boxes(k_box_count);
    const MKUnitVector n(1, 1, 1);
    const MKPosition on_plane(0, 0, 0);
    for (auto _ : state) {
        for (const MKBox& b : boxes) benchmark::DoNotOptimize(GetProjectedBox(b, on_plane, n));
    }
    state.SetItemsProcessed(state.iterations() * k_box_count);
}

// <workload>/<implementation>/<N>, the N given as the argument.
void sizes(benchmark::internal::Benchmark* b) { b->Arg(k_in_cache)->Arg(k_large); }

#ifndef TAVREL_BENCH_PEERS_ONLY
BENCHMARK(hull_or_assign_tavrel)->Name("hull_or_assign/tavrel")->Apply(sizes);
// tavrel_batch, or tavrel_batch_<path> in a run with TAVREL_SIMD set (scripts/bench.sh runs
// it once more with TAVREL_SIMD=sse2).
const bool batch_rows = [] {
    const char* path = std::getenv("TAVREL_SIMD");
    const std::string name = std::string("hull_or_assign/tavrel_batch") +
                             (path ? std::string("_") + path : "");
    benchmark::RegisterBenchmark(name.c_str(), hull_batch_tavrel)->Apply(sizes);
    return true;
}();
BENCHMARK(hull_batch_of_one_tavrel)->Name("hull_or_assign/tavrel_batch_of_one")->Arg(k_in_cache);
BENCHMARK(hull_plain)->Name("hull_or_assign/plain")->Apply(sizes);
BENCHMARK(hull_or_tavrel)->Name("hull_or/tavrel")->Apply(sizes);
BENCHMARK(hull_copy_or_assign_tavrel)->Name("hull_or/tavrel_copy_or_assign")->Apply(sizes);
BENCHMARK(hull_plain)->Name("hull_or/plain")->Apply(sizes);
BENCHMARK(create_box_from_points_tavrel)->Name("create_box_from_points/tavrel")->Apply(sizes);
BENCHMARK(create_box_from_points_plain)->Name("create_box_from_points/plain")->Apply(sizes);
BENCHMARK(box_overlap_tavrel)->Name("box_overlap/tavrel")->Arg(k_box_count);
BENCHMARK(box_intersection_tavrel)->Name("box_intersection/tavrel")->Arg(k_box_count);
BENCHMARK(box_extent_tavrel)->Name("box_extent/tavrel")->Arg(k_box_count);
BENCHMARK(projected_box_tavrel)->Name("projected_box/tavrel")->Arg(k_box_count);
#else
// Built with -O3 -march=native: the plain loop as a compiler given every instruction set of
// this machine makes it.
BENCHMARK(hull_plain)->Name("hull_or_assign/plain_native")->Apply(sizes);
#endif

}  // namespace
