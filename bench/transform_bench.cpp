// Application of one rigid transform (a turn plus a translation, scale 1) to many points,
// free vectors and unit vectors: one call per element, and one batch call for the whole
// array, beside Eigen's Affine3d applied element by element. Each workload runs over
// arrays that stay in the first-level data cache (512 elements: 12 KB in and 12 KB out,
// half of a 48 KB cache, so that the stack and the harness fit beside them; at 1024 the
// two arrays alone fill such a cache and the timings swing with where their pages land)
// and over arrays that do not (1e6). The data are built once from a fixed seed, so every
// run measures the same work. Compiled a second time with -O3 -march=native (and
// contraction) for Eigen's rows alone (TAVREL_BENCH_PEERS_ONLY: eigen_native), the way
// performance-minded users build it.

#include <cstddef>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <tavrel/transform.h>

#ifdef TAVREL_HAVE_EIGEN
#include <Eigen/Geometry>
#endif

namespace {

// About 26 degrees about a skew axis, then a translation: every element of the affine part
// and of the translation is non-trivial.
MKTransf rigid_transform()
{
    return GetRotateTransf(0.45, MKVector(1.0, 2.0, 3.0)) *
           GetTranslateTransf(MKVector(10.0, -20.0, 30.0));
}

template <class V>
std::vector<V> random_values(std::size_t count)
{
    std::mt19937_64 rng(20240611);
    std::uniform_real_distribution<double> coord(-100.0, 100.0);
    std::vector<V> values;
    values.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double x = coord(rng), y = coord(rng), z = coord(rng);
        values.push_back(V(x, y, z));
    }
    return values;
}

#ifndef TAVREL_BENCH_PEERS_ONLY
// One call per element, the result assigned into the output array as a caller would.
template <class V>
void per_call(benchmark::State& state)
{
    const std::size_t count = static_cast<std::size_t>(state.range(0));
    const std::vector<V> in = random_values<V>(count);
    std::vector<V> out(count);
    const MKTransf t = rigid_transform();
    for (auto _ : state) {
        for (std::size_t i = 0; i < count; ++i) out[i] = in[i] * t;
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(count));
}

// One batch call for the whole array.
void batch_points(const MKPosition* in, std::size_t count, const MKTransf* t, MKPosition* out)
{
    MKTransformPositions(in, static_cast<int>(count), t, out);
}
void batch_vectors(const MKVector* in, std::size_t count, const MKTransf* t, MKVector* out)
{
    MKTransformVectors(in, static_cast<int>(count), t, out);
}
void batch_unit_vectors(const MKUnitVector* in, std::size_t count, const MKTransf* t,
                        MKUnitVector* out)
{
    MKTransformUnitVectors(in, static_cast<int>(count), t, out);
}

template <class V, void (*apply)(const V*, std::size_t, const MKTransf*, V*)>
void batch(benchmark::State& state)
{
    const std::size_t count = static_cast<std::size_t>(state.range(0));
    const std::vector<V> in = random_values<V>(count);
    std::vector<V> out(count);
    const MKTransf t = rigid_transform();
    for (auto _ : state) {
        apply(in.data(), count, &t, out.data());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(count));
}

#endif

#ifdef TAVREL_HAVE_EIGEN
// The same numbers in Eigen's column-vector convention: p x A is transpose(A) * p.
Eigen::Affine3d eigen_transform()
{
    const MKTransf t = rigid_transform();
    Eigen::Affine3d e = Eigen::Affine3d::Identity();
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            e.linear()(i, j) = t.get_affine_part().element(j, i) * t.get_scaling_part();
        e.translation()(i) = t.get_translation_part()[i];
    }
    return e;
}

std::vector<Eigen::Vector3d> eigen_values(std::size_t count)
{
    std::vector<Eigen::Vector3d> values;
    values.reserve(count);
    for (const MKPosition& p : random_values<MKPosition>(count))
        values.emplace_back(p.x(), p.y(), p.z());
    return values;
}

// `linear` false: points, the whole affine map; true: vectors, the linear part only.
template <bool linear>
void eigen_loop(benchmark::State& state)
{
    const std::size_t count = static_cast<std::size_t>(state.range(0));
    const std::vector<Eigen::Vector3d> in = eigen_values(count);
    std::vector<Eigen::Vector3d> out(count);
    const Eigen::Affine3d t = eigen_transform();
    for (auto _ : state) {
        for (std::size_t i = 0; i < count; ++i) {
            if constexpr (linear)
                out[i] = t.linear() * in[i];
            else
                out[i] = t * in[i];
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(count));
}
#endif

void sizes(benchmark::internal::Benchmark* b) { b->Arg(512)->Arg(1000000); }

#ifndef TAVREL_BENCH_PEERS_ONLY
// One batch call per element, for the cost of a call for one element beside the per-call
// form (point_transform/tavrel).
void batch_one_by_one(benchmark::State& state)
{
    const std::size_t count = static_cast<std::size_t>(state.range(0));
    const std::vector<MKPosition> in = random_values<MKPosition>(count);
    std::vector<MKPosition> out(count);
    const MKTransf t = rigid_transform();
    for (auto _ : state) {
        for (std::size_t i = 0; i < count; ++i) MKTransformPositions(&in[i], 1, &t, &out[i]);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(count));
}

BENCHMARK(per_call<MKPosition>)->Name("point_transform/tavrel")->Apply(sizes);
BENCHMARK(per_call<MKVector>)->Name("vector_transform/tavrel")->Apply(sizes);
BENCHMARK(per_call<MKUnitVector>)->Name("unit_vector_transform/tavrel")->Apply(sizes);
BENCHMARK(batch_one_by_one)->Name("point_transform/tavrel_batch_of_one")->Arg(512);

// The batch rows are named tavrel_batch, or tavrel_batch_<path> in a run with TAVREL_SIMD set
// (scripts/bench.sh runs them once more with TAVREL_SIMD=sse2).
const std::string batch_name(const char* workload)
{
    const char* path = std::getenv("TAVREL_SIMD");
    return std::string(workload) + "/tavrel_batch" + (path ? std::string("_") + path : "");
}

const bool batch_rows = [] {
    benchmark::RegisterBenchmark(batch_name("point_transform").c_str(),
                                 batch<MKPosition, batch_points>)
        ->Apply(sizes);
    benchmark::RegisterBenchmark(batch_name("vector_transform").c_str(),
                                 batch<MKVector, batch_vectors>)
        ->Apply(sizes);
    benchmark::RegisterBenchmark(batch_name("unit_vector_transform").c_str(),
                                 batch<MKUnitVector, batch_unit_vectors>)
        ->Apply(sizes);
    return true;
}();
#endif

#ifdef TAVREL_HAVE_EIGEN
// In the program built with -O3 -march=native (and contraction), the rows are eigen_native.
#ifdef TAVREL_BENCH_PEERS_ONLY
#define TAVREL_EIGEN_ROW(workload) workload "/eigen_native"
#else
#define TAVREL_EIGEN_ROW(workload) workload "/eigen"
#endif
BENCHMARK(eigen_loop<false>)->Name(TAVREL_EIGEN_ROW("point_transform"))->Apply(sizes);
BENCHMARK(eigen_loop<true>)->Name(TAVREL_EIGEN_ROW("vector_transform"))->Apply(sizes);
BENCHMARK(eigen_loop<true>)->Name(TAVREL_EIGEN_ROW("unit_vector_transform"))->Apply(sizes);
#endif

}  // namespace
