#pragma once

#include "bridge/analytics/AnalyticsService.h"
#include "core/json/Json.h"
#include "engine/assets/TextAsset.h"

/// Sends events to the analytics SDK behind the Java plug-in, with an IAB consent string. That string is made once,
/// when consent is given, and stored; later runs start the SDK with the stored one.
class FlurryAnalyticsService final : public Pelmar::Services::AnalyticsService {
public:
    static void Describe(Vantel::Type<FlurryAnalyticsService>& type);

    void SetGDPR(const Vantel::TextAsset& asset) { SetGDPR(Vantel::MakeShared<Pelmar::Services::Json>(asset)); }
    void SetGDPR(Vantel::Shared<Pelmar::Services::Json> json) { GDPR_IAB_Json = std::move(json); }

    void DeleteCollectedData() override;

protected:
    void OnEnabled() override;
    void OnConsentGiven() override;
    void OnConsentRetracted() override;
    void ReportEvent(const std::string& eventName, const Pelmar::AnalyticsMap& parameters) override;

private:
    void ParseConsent();
    std::string ConsentKey();

    std::string _androidKey;
    std::string _iOSKey;
    Vantel::Shared<Vantel::TextAsset> GDPR_IAB_Asset;
    Vantel::Shared<Pelmar::Services::Json> GDPR_IAB_Json;
};
