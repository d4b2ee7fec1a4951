#include "bridge/consent/GDPR.h"

#include "core/results/NotSupported.h"
#include "core/utils/extensions/Times.h"
#include "engine/runtime/StoredSettings.h"

using namespace Vantel;

namespace Pelmar {
namespace {

constexpr std::string_view ConsentStringKey = "GDPRConsentStr";
constexpr std::int64_t TicksPerDecisecond = DateTime::TicksPerSecond / 10;

} // namespace

std::string GDPR::ConsentString() {
    return StoredSettings::GetString(ConsentStringKey);
}

void GDPR::Set(std::string consentString) {
    StoredSettings::SetString(ConsentStringKey, std::move(consentString));
}

Shared<GDPR_IAB> GDPR_IAB::Parse(const Shared<Json>& json) {
    if (!json) throw std::invalid_argument("The supplied GDPR Json was null");
    return Common::ParseConsent<GDPR_IAB>(*json);
}

std::string GDPR_IAB::Generate() const {
    return Encode(Extensions::EpochTimestampTicks(DateTime::UtcNow()) / TicksPerDecisecond);
}

void GDPR_IAB::Update() {
    throw NotSupported("Updating the consent string is not currently supported");
}

} // namespace Pelmar
