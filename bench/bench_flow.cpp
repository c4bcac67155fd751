// The flow alone, on the scripted host: one complete check per iteration, screens built
// afresh each time as in a new process.
#include <benchmark/benchmark.h>

#include "roads.h"
#include "scripted_host.h"

namespace {

void runRoad(benchmark::State& bench, const std::vector<brelin::test::Answer>& road) {
    for (auto _ : bench) {
        brelin::test::Harness h(road, 2026);
        const std::string failure = h.run();
        if (!failure.empty()) {
            bench.SkipWithError(failure.c_str());
            return;
        }
        benchmark::DoNotOptimize(h.state.NavResult);
    }
}

void SpeciesRoad(benchmark::State& bench) {
    runRoad(bench, brelin::bench::speciesRoad());
}
void LongestRoad(benchmark::State& bench) {
    runRoad(bench, brelin::bench::longestRoad());
}

BENCHMARK(SpeciesRoad);
BENCHMARK(LongestRoad);

}  // namespace

BENCHMARK_MAIN();
