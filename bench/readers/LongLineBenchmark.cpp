#include "navigation/Catalogue.h"
#include "shell/Fields.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// Content lines of one to ten megabytes full of quotation markers, the shape that once made
// the readers search from the line's start for every marker.
namespace {

std::string MarkedLine(std::size_t bytes) {
    std::string line;
    line.reserve(bytes);
    while (line.size() + 8 <= bytes)
        line += "a <b> c ";
    return line;
}

void BM_RewriteLineQuotes(benchmark::State& state) {
    const std::string line = MarkedLine(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(RewriteLineQuotes(line));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_RewriteLineQuotes)->RangeMultiplier(10)->Range(1 << 10, 10 << 20);

void BM_CatalogueOfOneLongLine(benchmark::State& state) {
    const std::vector<std::string> lines{
        "cw_F =" + MarkedLine(static_cast<std::size_t>(state.range(0))) + "=x=(s)= =1="};
    for (auto _ : state)
        benchmark::DoNotOptimize(ExerciseCatalogue::Parse(lines, "_Spis.txt"));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_CatalogueOfOneLongLine)->RangeMultiplier(10)->Range(1 << 10, 10 << 20);

} // namespace

BENCHMARK_MAIN();
