// The paint camera's coverage sum over RGBA8 floor pictures of each texture size, a quarter of the
// bytes saturated, beside a plain 64-bit read of the same bytes: both in bytes per second. The last
// bench reports how many times slower the 1024-texel sum is than the plain read.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

#include "level/PaintCamera.h"

namespace {

// A quarter of the bytes 255 (every fifth, and one more in every twenty), the rest 0, over all channels.
std::vector<std::uint8_t> Floor(int size) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = (i % 5 == 0 || i % 20 == 7) ? 255 : 0;
    return bytes;
}

std::uint64_t PlainRead(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t total = 0;
    for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + at, 8);
        total += word;
    }
    return total;
}

void BM_PaintCoverageSum(benchmark::State& state) {
    auto bytes = Floor(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(PaintCamera::CalculationThread::Sum(bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes.size()));
}

void BM_PlainRead(benchmark::State& state) {
    auto bytes = Floor(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(PlainRead(bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes.size()));
}

// Seconds a call of `work` takes, the best of several runs of many calls.
template <class Work>
double BestSeconds(Work work) {
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 20; ++i) work();
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count() / 20);
    }
    return best;
}

void BM_SumToPlainReadRatio1024(benchmark::State& state) {
    auto bytes = Floor(1024);
    double ratio = 0;
    for (auto _ : state) {
        double sum =
            BestSeconds([&] { benchmark::DoNotOptimize(PaintCamera::CalculationThread::Sum(bytes)); });
        double plain = BestSeconds([&] { benchmark::DoNotOptimize(PlainRead(bytes)); });
        ratio = sum / plain;
    }
    state.counters["sum_over_plain_read"] = ratio;
}

}  // namespace

BENCHMARK(BM_PaintCoverageSum)->Arg(256)->Arg(512)->Arg(1024);
BENCHMARK(BM_PlainRead)->Arg(256)->Arg(512)->Arg(1024);
BENCHMARK(BM_SumToPlainReadRatio1024)->Iterations(1);
