/*
 * Answers requests for an advertising id with a fixed one, and turns custom events into output
 * lines with their fields as a nested map.
 */
#include "host/phone/PhoneMarketing.h"

#include "engine/reflect/Data.h"
#include "engine/runtime/Workers.h"
#include "host/Output.h"

using namespace Vantel;

namespace Halcyra {
namespace {

constexpr const char* AdvertisingId = "5a1c7e2a-0000-4000-8000-000000000001";

} // namespace

void PhoneMarketing::RequestAdvertisingId(OnAdvertisingId onAnswer) {
    // Posted instead of called, so that the answer does not arrive inside the request itself.
    Workers::PostToMainThread([onAnswer = std::move(onAnswer)] { onAnswer(AdvertisingId, true, {}); });
}

void PhoneMarketing::ReportCustomEvent(const std::string& name, const Fields& fields) {
    Data parameters = Data::Map();
    for (const auto& [key, value] : fields) parameters.Set(key, value);
    _output.Write({{"device", "analyticsEvent"}, {"name", name}, {"parameters", parameters}});
}

} // namespace Halcyra
