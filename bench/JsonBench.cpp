#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/JsonDocuments.h"
#include "core/json/Json.h"

using Pelmar::Services::Json;

// Ours, on the documents of JsonDocuments.h. JsonLibrariesBench.cpp has the same for the libraries that a user
// would take instead, in a file of its own so that a change to our headers leaves their code as it was.

namespace {

using namespace JsonDocuments;

void JsonParse(benchmark::State& state, std::string (*make)()) {
    const std::string text = make();
    for (auto _ : state) {
        if (Json(text).FieldCount() == 0) state.SkipWithError("the text did not parse");
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
}

void JsonWrite(benchmark::State& state, std::string (*make)()) {
    const Json document(make());
    size_t bytes = 0;
    for (auto _ : state) bytes += document.Serialized().size();
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

void JsonLookUp(benchmark::State& state) {
    Json table;
    std::vector<std::string> keys;
    for (int i = 0; i < state.range(0); ++i) table.SetItem(keys.emplace_back(KeyOf(i)), i);

    size_t next = 0;
    for (auto _ : state) benchmark::DoNotOptimize(table.ToInt(keys[next++ % keys.size()]));
}

#define JSON_DOCUMENT(Name)                                                                \
    BENCHMARK_CAPTURE(JsonParse, Name, Name)->Unit(benchmark::kMillisecond)->MinTime(0.2); \
    BENCHMARK_CAPTURE(JsonWrite, Name, Name)->Unit(benchmark::kMillisecond)->MinTime(0.2)

JSON_DOCUMENT(Flat);
JSON_DOCUMENT(Nested);
JSON_DOCUMENT(Coordinates);
JSON_DOCUMENT(Catalogue);
JSON_DOCUMENT(Feed);
BENCHMARK(JsonLookUp)->RangeMultiplier(10)->Range(100, 100'000);

} // namespace
