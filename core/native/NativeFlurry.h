#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Pelmar::Native {

/// Drives the analytics SDK behind the plug-in.
class NativeFlurry {
public:
    /// Names and values in turn.
    using Parameters = std::vector<std::string>;

    static constexpr std::string_view ClassName = "com.pelmarwerk.core.NativeFlurry";

    /// `consentKey` names the consent framework in which `consentString` is written.
    static void Init(std::string_view flurryAPIKey, std::string_view consentKey, std::string_view consentString);
    static void RetractConsent(std::string_view consentKey, std::string_view consentString);
    static void SetUserID(std::string_view id);

    static void Event(std::string_view eventName, const Parameters& parameters);
    /// These two open and close a timed event.
    static void EventStart(std::string_view eventName, const Parameters& parameters);
    static void EventEnd(std::string_view eventName, const Parameters& parameters);

    /// Where the user can have the collected data deleted.
    static void OpenPrivacyDashboard();
};

} // namespace Pelmar::Native
