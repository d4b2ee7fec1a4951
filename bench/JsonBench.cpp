#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/json/Json.h"

using Pelmar::Services::Json;

namespace {

constexpr size_t Megabyte = 1 << 20;

std::string KeyOf(int index) {
    return fmt::format("timeline.entry{}.title", index);
}

/// Like a table of localised texts.
std::string FlatTable() {
    std::string text = "{";
    for (int i = 0; text.size() < Megabyte; ++i) {
        text += fmt::format("\n  \"{}\": \"Turn in place to look around scene {}.{}\",", KeyOf(i), i,
                            i % 8 == 0 ? "\\nD\\u00e9j\\u00e0 vu" : "");
    }
    text.back() = '}';
    return text;
}

/// Like the trainer's levels.
std::string NestedDocument() {
    std::string text = R"({"levels": [)";
    for (int i = 0; text.size() < Megabyte; ++i) {
        text +=
            fmt::format(R"({{"id": {0}, "name": "Level {0}", "locked": true, "theme": null, "shots": [1, 2, {0}], )"
                        R"("droid": {{"delay": {{"min": 0.{0}, "max": 2.5}}, "path": [{{"x": -1.25, "y": {0}}}]}}}},)",
                        i);
    }
    text.back() = ']';
    return text + '}';
}

void JsonParse(benchmark::State& state, std::string (*make)()) {
    const std::string text = make();
    for (auto _ : state) {
        if (Json(text).FieldCount() == 0) state.SkipWithError("the text did not parse");
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
}

void JsonParseByNlohmann(benchmark::State& state, std::string (*make)()) {
    const std::string text = make();
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text).size());
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
}

void JsonLookUp(benchmark::State& state) {
    Json table;
    std::vector<std::string> keys;
    for (int i = 0; i < state.range(0); ++i) table.SetItem(keys.emplace_back(KeyOf(i)), i);

    size_t next = 0;
    for (auto _ : state) benchmark::DoNotOptimize(table.ToInt(keys[next++ % keys.size()]));
}

BENCHMARK_CAPTURE(JsonParse, Flat, FlatTable)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(JsonParseByNlohmann, Flat, FlatTable)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(JsonParse, Nested, NestedDocument)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(JsonParseByNlohmann, Nested, NestedDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(JsonLookUp)->RangeMultiplier(10)->Range(100, 100'000);

} // namespace
