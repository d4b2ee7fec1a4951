#pragma once

#include <string>
#include <string_view>

namespace Pelmar::Common {

/// What the system knows of the app and the user, and its own small dialogues.
class NativeSystem {
public:
    static constexpr std::string_view NativeClass = "com.pelmarwerk.core.NativeSystem";

    /// The build's version code.
    static std::string GetBundleVersion();
    /// As in "1.2 (34)".
    static std::string GetFullApplicationVersion();
    /// As in "en_US"; the country may be missing.
    static std::string GetDeviceLanguage();

    static void OpenApplicationSettings();
    static void ShowToast(std::string_view message);
    static void ShowAlert(std::string_view message);
};

} // namespace Pelmar::Common

namespace Pelmar::Native {

class NativeSystem : public Common::NativeSystem {
public:
    /// Two letters, or none.
    static std::string GetDeviceCountry();
    static std::string GetSystemInfo();
};

} // namespace Pelmar::Native
