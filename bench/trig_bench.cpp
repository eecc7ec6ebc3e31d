// The library's own sin, cos, asin and atan2 beside the C library's, per call, over
// arguments as the library meets them (angles of a few turns, dot products in [-1, 1],
// coordinates), over large angles (up to 2^20, the medium reduction) and over huge
// angles, where the reduction of the argument dominates. The arguments are made once from
// fixed seeds, in two sizes (the N of each row):
//   - 4096 arguments, timed again and again. The branch predictor learns the outcome of
//     every branch for each of them: the best case for code that branches on the range of
//     its argument, as when arguments come in an order the predictor can follow.
//   - A stream of 2^20 arguments, more than a predictor remembers: each branch that depends
//     on the argument costs what it costs on arguments met once, in no particular order.
// The counter accurate_per_call of the library's rows is the share of calls whose rounding
// test failed and ran the accurate phase.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/trig.h"

namespace {

constexpr int kReplayed = 4096;
constexpr int kStream = 1 << 20;

std::vector<double> uniform(double lo, double hi, unsigned seed, int n)
{
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> d(lo, hi);
    std::vector<double> v(n);
    for (double& x : v) x = d(rng);
    return v;
}

std::vector<double> huge_angles(int n)
{
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> m(1.0, 2.0);
    std::uniform_int_distribution<int> e(20, 1000);
    std::vector<double> v(n);
    for (double& x : v) x = std::ldexp(m(rng), e(rng));
    return v;
}

// The sets, each made once per size: uniform over [lo, hi] (integer bounds) from a seed.
template <int N, int Lo, int Hi, unsigned Seed>
const std::vector<double>& uniform_set()
{
    static const std::vector<double> v = uniform(Lo, Hi, Seed, N);
    return v;
}
template <int N>
const std::vector<double>& large_angles()
{
    static const std::vector<double> v = huge_angles(N);
    return v;
}
template <int N>
constexpr auto angles = uniform_set<N, -20, 20, 1>;
template <int N>
constexpr auto medium_angles = uniform_set<N, 1000, 1000000, 5>;
template <int N>
constexpr auto ratios = uniform_set<N, -1, 1, 2>;
template <int N>
constexpr auto ys = uniform_set<N, -10, 10, 3>;
template <int N>
constexpr auto xs = uniform_set<N, -10, 10, 4>;

using Args = const std::vector<double>& (*)();

void count_accurate_runs(benchmark::State& state, unsigned long before, std::size_t count)
{
    const double calls = static_cast<double>(state.iterations()) * static_cast<double>(count);
    const unsigned long runs = tavrel::detail::trig_testing::accurate_runs() - before;
    state.counters["accurate_per_call"] = calls > 0 ? static_cast<double>(runs) / calls : 0.0;
}

template <double (*F)(double), Args A>
void unary(benchmark::State& state)
{
    const std::vector<double>& args = A();
    const unsigned long before = tavrel::detail::trig_testing::accurate_runs();
    for (auto _ : state) {
        double sum = 0.0;
        for (double x : args) sum += F(x);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(args.size()));
    count_accurate_runs(state, before, args.size());
}

template <double (*F)(double, double), Args Y, Args X>
void binary(benchmark::State& state)
{
    const std::vector<double>& y = Y();
    const std::vector<double>& x = X();
    const unsigned long before = tavrel::detail::trig_testing::accurate_runs();
    for (auto _ : state) {
        double sum = 0.0;
        for (std::size_t i = 0; i < y.size(); ++i) sum += F(y[i], x[i]);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(y.size()));
    count_accurate_runs(state, before, y.size());
}

// These wrappers give the overloaded std functions one plain double signature, which can serve as
// the template argument F.
double c_sin(double x) { return std::sin(x); }
double c_cos(double x) { return std::cos(x); }
double c_asin(double x) { return std::asin(x); }
double c_atan2(double y, double x) { return std::atan2(y, x); }

// Every row of one size, named workload/implementation/N.
template <int N>
void register_rows()
{
    using benchmark::RegisterBenchmark;
    namespace d = tavrel::detail;
    const std::string n = "/" + std::to_string(N);
    const auto name = [&](const char* row) { return std::string(row) + n; };
    RegisterBenchmark(name("sin/tavrel").c_str(), unary<d::sin, angles<N>>);
    RegisterBenchmark(name("sin/glibc").c_str(), unary<c_sin, angles<N>>);
    RegisterBenchmark(name("cos/tavrel").c_str(), unary<d::cos, angles<N>>);
    RegisterBenchmark(name("cos/glibc").c_str(), unary<c_cos, angles<N>>);
    RegisterBenchmark(name("sin_large/tavrel").c_str(), unary<d::sin, medium_angles<N>>);
    RegisterBenchmark(name("sin_large/glibc").c_str(), unary<c_sin, medium_angles<N>>);
    RegisterBenchmark(name("cos_large/tavrel").c_str(), unary<d::cos, medium_angles<N>>);
    RegisterBenchmark(name("cos_large/glibc").c_str(), unary<c_cos, medium_angles<N>>);
    RegisterBenchmark(name("cos_huge/tavrel").c_str(), unary<d::cos, large_angles<N>>);
    RegisterBenchmark(name("cos_huge/glibc").c_str(), unary<c_cos, large_angles<N>>);
    RegisterBenchmark(name("sin_huge/tavrel").c_str(), unary<d::sin, large_angles<N>>);
    RegisterBenchmark(name("sin_huge/glibc").c_str(), unary<c_sin, large_angles<N>>);
    RegisterBenchmark(name("asin/tavrel").c_str(), unary<d::asin, ratios<N>>);
    RegisterBenchmark(name("asin/glibc").c_str(), unary<c_asin, ratios<N>>);
    RegisterBenchmark(name("atan2/tavrel").c_str(), binary<d::atan2, ys<N>, xs<N>>);
    RegisterBenchmark(name("atan2/glibc").c_str(), binary<c_atan2, ys<N>, xs<N>>);
}

const bool registered = (register_rows<kReplayed>(), register_rows<kStream>(), true);

}  // namespace
