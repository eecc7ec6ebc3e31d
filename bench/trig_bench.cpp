// The library's own sin, cos, asin and atan2 beside the C library's, per call, over
// arguments as the library meets them (angles of a few turns, dot products in [-1, 1],
// coordinates), over large angles (up to 2^20, the medium reduction) and over huge
// angles, where the reduction of the argument dominates. The arguments are made once from
// a fixed seed. The counter accurate_per_call of the library's rows is the share of calls
// whose rounding test failed and ran the accurate phase.

#include <cmath>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/trig.h"

namespace {

constexpr int kCount = 4096;

std::vector<double> uniform(double lo, double hi, unsigned seed)
{
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> d(lo, hi);
    std::vector<double> v(kCount);
    for (double& x : v) x = d(rng);
    return v;
}

std::vector<double> huge_angles()
{
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> m(1.0, 2.0);
    std::uniform_int_distribution<int> e(20, 1000);
    std::vector<double> v(kCount);
    for (double& x : v) x = std::ldexp(m(rng), e(rng));
    return v;
}

void count_accurate_runs(benchmark::State& state, unsigned long before)
{
    const double calls = static_cast<double>(state.iterations()) * kCount;
    const unsigned long runs = tavrel::detail::trig_testing::accurate_runs() - before;
    state.counters["accurate_per_call"] = calls > 0 ? static_cast<double>(runs) / calls : 0.0;
}

template <double (*F)(double)>
void unary(benchmark::State& state, const std::vector<double>& args)
{
    const unsigned long before = tavrel::detail::trig_testing::accurate_runs();
    for (auto _ : state) {
        double sum = 0.0;
        for (double x : args) sum += F(x);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
    count_accurate_runs(state, before);
}

template <double (*F)(double, double)>
void binary(benchmark::State& state)
{
    static const std::vector<double> ys = uniform(-10.0, 10.0, 3), xs = uniform(-10.0, 10.0, 4);
    const unsigned long before = tavrel::detail::trig_testing::accurate_runs();
    for (auto _ : state) {
        double sum = 0.0;
        for (int i = 0; i < kCount; ++i) sum += F(ys[i], xs[i]);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
    count_accurate_runs(state, before);
}

double c_sin(double x) { return std::sin(x); }
double c_cos(double x) { return std::cos(x); }
double c_asin(double x) { return std::asin(x); }
double c_atan2(double y, double x) { return std::atan2(y, x); }

const std::vector<double>& angles()
{
    static const std::vector<double> v = uniform(-20.0, 20.0, 1);
    return v;
}
const std::vector<double>& large_angles()
{
    static const std::vector<double> v = huge_angles();
    return v;
}
const std::vector<double>& medium_angles()
{
    static const std::vector<double> v = uniform(1e3, 1e6, 5);
    return v;
}
const std::vector<double>& ratios()
{
    static const std::vector<double> v = uniform(-1.0, 1.0, 2);
    return v;
}

void sin_tavrel(benchmark::State& s) { unary<tavrel::detail::sin>(s, angles()); }
void sin_glibc(benchmark::State& s) { unary<c_sin>(s, angles()); }
void cos_tavrel(benchmark::State& s) { unary<tavrel::detail::cos>(s, angles()); }
void cos_glibc(benchmark::State& s) { unary<c_cos>(s, angles()); }
void sin_large_tavrel(benchmark::State& s) { unary<tavrel::detail::sin>(s, medium_angles()); }
void sin_large_glibc(benchmark::State& s) { unary<c_sin>(s, medium_angles()); }
void cos_large_tavrel(benchmark::State& s) { unary<tavrel::detail::cos>(s, medium_angles()); }
void cos_large_glibc(benchmark::State& s) { unary<c_cos>(s, medium_angles()); }
void cos_huge_tavrel(benchmark::State& s) { unary<tavrel::detail::cos>(s, large_angles()); }
void cos_huge_glibc(benchmark::State& s) { unary<c_cos>(s, large_angles()); }
void sin_huge_tavrel(benchmark::State& s) { unary<tavrel::detail::sin>(s, large_angles()); }
void sin_huge_glibc(benchmark::State& s) { unary<c_sin>(s, large_angles()); }
void asin_tavrel(benchmark::State& s) { unary<tavrel::detail::asin>(s, ratios()); }
void asin_glibc(benchmark::State& s) { unary<c_asin>(s, ratios()); }
void atan2_tavrel(benchmark::State& s) { binary<tavrel::detail::atan2>(s); }
void atan2_glibc(benchmark::State& s) { binary<c_atan2>(s); }

}  // namespace

BENCHMARK(sin_tavrel)->Name("sin/tavrel/4096");
BENCHMARK(sin_glibc)->Name("sin/glibc/4096");
BENCHMARK(cos_tavrel)->Name("cos/tavrel/4096");
BENCHMARK(cos_glibc)->Name("cos/glibc/4096");
BENCHMARK(sin_large_tavrel)->Name("sin_large/tavrel/4096");
BENCHMARK(sin_large_glibc)->Name("sin_large/glibc/4096");
BENCHMARK(cos_large_tavrel)->Name("cos_large/tavrel/4096");
BENCHMARK(cos_large_glibc)->Name("cos_large/glibc/4096");
BENCHMARK(cos_huge_tavrel)->Name("cos_huge/tavrel/4096");
BENCHMARK(cos_huge_glibc)->Name("cos_huge/glibc/4096");
BENCHMARK(sin_huge_tavrel)->Name("sin_huge/tavrel/4096");
BENCHMARK(sin_huge_glibc)->Name("sin_huge/glibc/4096");
BENCHMARK(asin_tavrel)->Name("asin/tavrel/4096");
BENCHMARK(asin_glibc)->Name("asin/glibc/4096");
BENCHMARK(atan2_tavrel)->Name("atan2/tavrel/4096");
BENCHMARK(atan2_glibc)->Name("atan2/glibc/4096");
