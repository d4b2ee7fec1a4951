/*
 * Fetches facts about the app and device from one Java class, and asks it to show messages or
 * settings. Two results are put together here: the full version, from the engine's version and the
 * bundle's, and the country, cut from the language text.
 */
#include "core/native/NativeSystem.h"

#include <fmt/core.h>

#include "engine/device/Device.h"
#include "engine/java/Java.h"

using namespace Vantel;

namespace Pelmar::Common {

std::string NativeSystem::GetBundleVersion() {
    return JavaClass(NativeClass).Call<std::string>("getVersionCode");
}

std::string NativeSystem::GetFullApplicationVersion() {
    return fmt::format("{} ({})", Device::ApplicationVersion, GetBundleVersion());
}

std::string NativeSystem::GetDeviceLanguage() {
    return JavaClass(NativeClass).Call<std::string>("getDeviceLanguage");
}

void NativeSystem::OpenApplicationSettings() {
    JavaClass(NativeClass).Call("openApplicationSettings");
}

void NativeSystem::ShowToast(std::string_view message) {
    JavaClass(NativeClass).Call("showToast", message);
}

void NativeSystem::ShowAlert(std::string_view message) {
    JavaClass(NativeClass).Call("showAlert", message);
}

} // namespace Pelmar::Common

namespace Pelmar::Native {

std::string NativeSystem::GetDeviceCountry() {
    constexpr size_t Start = 3;
    constexpr size_t Length = 2;
    const std::string locale = GetDeviceLanguage();
    // "en_US" has five characters and gives "US"; "en" gives an empty text. Without the length
    // test, `substr` would throw for texts shorter than three characters.
    return locale.size() < Start + Length ? "" : locale.substr(Start, Length);
}

std::string NativeSystem::GetSystemInfo() {
    return JavaClass(NativeClass).Call<std::string>("getSystemInfo");
}

} // namespace Pelmar::Native
