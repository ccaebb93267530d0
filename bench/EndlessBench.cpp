// Making an endless board at run time, per tier, over many seeds: the game makes one when the
// player asks, so it must stay well under 50 ms.
#include "levels/generation/PackPlan.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

void BM_EndlessBoard(benchmark::State& state) {
    const auto tier = static_cast<PackPlan::Tier>(state.range(0));
    std::uint64_t seed = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PackPlan::Endless(seed++, tier));
    }
}
BENCHMARK(BM_EndlessBoard)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
