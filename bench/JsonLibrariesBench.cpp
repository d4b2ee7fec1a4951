/*
 * Measures RapidJSON and nlohmann::json on the generated documents. Each function receives a
 * pointer to a document maker and calls it before the timed loop, so building the text costs
 * nothing in the result. The macro at the end registers two parse runs and one write run per
 * document, and throughput is reported in bytes.
 */
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <rapidjson/document.h>

#include "bench/JsonDocuments.h"

// RapidJSON validating into a document, and nlohmann::json, on the documents that JsonBench.cpp gives ours.

namespace {

using namespace JsonDocuments;

void JsonParseByRapidJson(benchmark::State& state, std::string (*make)()) {
    const std::string text = make();
    for (auto _ : state) {
        // Made anew in each iteration, so allocating and freeing the document's memory is part of
        // the measured time.
        rapidjson::Document document;
        if (document.Parse(text.c_str(), text.size()).HasParseError()) state.SkipWithError("the text did not parse");
        benchmark::DoNotOptimize(document.MemberCount());
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
}

void JsonParseByNlohmann(benchmark::State& state, std::string (*make)()) {
    const std::string text = make();
    // Needs no error check of its own, since parse throws on invalid text by default.
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text).size());
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
}

void JsonWriteByNlohmann(benchmark::State& state, std::string (*make)()) {
    const nlohmann::json document = nlohmann::json::parse(make());
    size_t bytes = 0;
    for (auto _ : state) bytes += document.dump().size();
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

// Name serves twice, as the label of the run and as the function passed for make.
#define JSON_DOCUMENT(Name)                                                                           \
    BENCHMARK_CAPTURE(JsonParseByRapidJson, Name, Name)->Unit(benchmark::kMillisecond)->MinTime(0.2); \
    BENCHMARK_CAPTURE(JsonParseByNlohmann, Name, Name)->Unit(benchmark::kMillisecond)->MinTime(0.2);  \
    BENCHMARK_CAPTURE(JsonWriteByNlohmann, Name, Name)->Unit(benchmark::kMillisecond)->MinTime(0.2)

JSON_DOCUMENT(Flat);
JSON_DOCUMENT(Nested);
JSON_DOCUMENT(Coordinates);
JSON_DOCUMENT(Catalogue);
JSON_DOCUMENT(Feed);

} // namespace
