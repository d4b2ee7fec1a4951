/*
 * Defines the plug-in classes on the HostJava, all from the constructor. Methods that only answer
 * go through Define; those that act go through DefineAction and so leave a line in the output.
 * Saving media does real work: it copies the file into a gallery folder below the data folder,
 * provided there is room.
 */
#include "host/phone/PhonePlugins.h"

#include <utility>

#include <fmt/core.h>

#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Strings.h"
#include "host/java/HostJava.h"

using namespace Vantel;
namespace fs = std::filesystem;

namespace Halcyra {
namespace {

constexpr const char* ShareClass = "com.pelmarwerk.core.NativeShare";
constexpr const char* SystemClass = "com.pelmarwerk.core.NativeSystem";
constexpr const char* NetworkClass = "com.pelmarwerk.core.NativeNetwork";
constexpr const char* AnalyticsClass = "com.pelmarwerk.core.NativeFlurry";

// These actions have no function of their own: a call is reported and returns an empty value.
void DefineActions(HostJava& java, const char* className, std::initializer_list<const char*> methods) {
    for (const char* method : methods) java.DefineAction(className, method);
}

void DefineSystem(HostJava& java) {
    java.Define(SystemClass, "getVersionCode", [](const JavaArguments&) { return std::string{"1"}; });
    // A language such as "pt-BR" is given as "pt_BR".
    java.Define(SystemClass, "getDeviceLanguage",
                [](const JavaArguments&) { return Strings::ReplaceAll(Device::Language(), "-", "_"); });
    java.Define(SystemClass, "getSystemInfo", [](const JavaArguments&) {
        return fmt::format("Simulated phone, {} x {}", Screen::Width(), Screen::Height());
    });
    DefineActions(java, SystemClass, {"openApplicationSettings", "showToast", "showAlert"});
}

void DefineNetwork(HostJava& java) {
    java.Define(NetworkClass, "isBluetoothEnabled", [](const JavaArguments&) { return true; });
    // Without a connection the name is empty.
    java.Define(NetworkClass, "getWifiName",
                [](const JavaArguments&) { return std::string{Device::IsOnline() ? "Halcyra Guest" : ""}; });
    DefineActions(java, NetworkClass, {"enableBroadcastReception", "disableBroadcastReception"});
}

} // namespace

// Some of the functions defined here hold `this`, so the object must stay in place for as long as
// Java calls can come.
PhonePlugins::PhonePlugins(const fs::path& data, HostJava& java)
    : _gallery(data / "gallery"), _permissions(data / "host" / "permissions.json", java) {
    DefineShare(java);
    DefineSystem(java);
    DefineNetwork(java);
    DefineActions(java, AnalyticsClass,
                  {"init", "retractConsent", "setUserId", "event", "eventStart", "eventEnd", "openPrivacyDashboard"});
}

void PhonePlugins::DefineShare(HostJava& java) {
    java.Define(ShareClass, "isSpaceAvailable",
                [this](const JavaArguments& arguments) { return HasRoomFor(JavaArgument<int>(arguments, 0)); });
    java.DefineAction(ShareClass, "saveMedia", [this](const JavaArguments& arguments) {
        return SaveToGallery(JavaArgument<std::string>(arguments, 0));
    });
    DefineActions(java, ShareClass, {"shareMedia", "openPhotoGallery"});
}

bool PhonePlugins::HasRoomFor(std::int64_t bytes) const {
    // A fixed limit for one file, not a balance: saving does not lower it. With 1000 bytes set,
    // two files of 600 can be saved one after the other, but none of 1001.
    if (_freeSpace) return bytes <= *_freeSpace;
    // Where the disk cannot say, this is the largest number, and the write finds out.
    std::error_code unknown;
    // Compares a signed with an unsigned number by value. A plain comparison would turn a negative
    // size into a huge one.
    return std::cmp_less_equal(bytes, fs::space(_gallery, unknown).available);
}

bool PhonePlugins::SaveToGallery(const fs::path& file) const {
    try {
        const Bytes content = Files::Read(file);
        // Asked again here, with the true size, because a caller need not have called
        // isSpaceAvailable first.
        if (!HasRoomFor(std::ssize(content))) return false;

        fs::path target = _gallery / file.filename();
        // Never replaces a picture: when "photo.jpg" is taken, "photo (2).jpg" is tried, then
        // "photo (3).jpg". The name is built from the source file each time, so the numbers do not
        // pile up.
        for (int copy = 2; fs::exists(target); ++copy) {
            target = _gallery / fmt::format("{} ({}){}", file.stem().string(), copy, file.extension().string());
        }
        Files::WriteAtomically(target, content);
        return true;
    } catch (const std::system_error&) {
        // Errors of the file system library are system errors too, so a failed look at the gallery
        // also ends here, and Java gets false instead of an exception.
        return false;
    }
}

} // namespace Halcyra
