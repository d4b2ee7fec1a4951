/*
 * Builds analytics parameters with text values, and turns a list of them into a map that keeps
 * their order and holds each key once.
 */
#include "bridge/analytics/AnalyticsParameter.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/json/JsonWriter.h"
#include "core/utils/extensions/Times.h"
#include "engine/reflect/Type.h"

namespace Pelmar {

void AnalyticsParameter::Describe(Vantel::Type<AnalyticsParameter>& type) {
    type.Field("Key", &AnalyticsParameter::Key);
    type.Field("Value", &AnalyticsParameter::Value);
}

// The time is that of construction, not of sending.
AnalyticsParameter_Timestamp::AnalyticsParameter_Timestamp()
    : AnalyticsParameter("Timestamp", Common::GeneralNumber(Extensions::EpochTimestamp(DateTime::UtcNow()))) {}

// Always two decimals: 1.5 seconds becomes "1.50".
AnalyticsParameter_Duration::AnalyticsParameter_Duration(float seconds)
    : AnalyticsParameter("Duration", fmt::format("{:.2f}", seconds)) {}

namespace Services::Extensions {

void Add(AnalyticsMap& map, const AnalyticsParameter& parameter) {
    if (!parameter.Value)
        throw std::invalid_argument(fmt::format("Analytics parameter value is null for [{}]", parameter.Key));
    // The map is a sequence that would take a repeated key, so it is searched first. Both checks
    // come before the append, so a rejected parameter leaves the map as it was.
    if (std::ranges::count(map, parameter.Key, &AnalyticsMap::value_type::first) > 0) {
        throw std::invalid_argument(fmt::format("Analytics parameter [{}] is given twice", parameter.Key));
    }
    map.emplace_back(parameter.Key, *parameter.Value);
}

AnalyticsMap ToDictionary(const AnalyticsParameters& parameters) {
    AnalyticsMap map;
    // One bad parameter throws out of the whole conversion, and the caller gets no partial map.
    for (const AnalyticsParameter& parameter : parameters) Add(map, parameter);
    return map;
}

} // namespace Services::Extensions
} // namespace Pelmar
