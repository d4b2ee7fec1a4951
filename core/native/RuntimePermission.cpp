/*
 * Carries out permission checks and requests for Android and for the editor. On Android a request
 * stores its callback and passes itself to Java; the reply returns through `Invoke` as JSON, is
 * turned into a type and a status, and goes to that callback. The editor's version answers from
 * the stored settings without Java.
 */
#include "core/native/RuntimePermission.h"

#include <array>

#include "core/json/Json.h"
#include "core/twins/RuntimePermission.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/StoredSettings.h"

using namespace Vantel;

namespace Pelmar::Common {
namespace {

struct AndroidPermission {
    std::string_view member;
    std::string_view name;
};

/// By member name, since a copy's enumeration need not have them all.
constexpr auto AndroidPermissions = std::to_array<AndroidPermission>({
    {"Storage", "android.permission.WRITE_EXTERNAL_STORAGE"},
    {"Camera", "android.permission.CAMERA"},
    {"Microphone", "android.permission.RECORD_AUDIO"},
    {"CoarseLocation", "android.permission.ACCESS_COARSE_LOCATION"},
    {"FineLocation", "android.permission.ACCESS_FINE_LOCATION"},
});

// A type missing from the table is logged and gives an empty name, which the callers still send to
// Java.
template <class Types>
std::string_view AndroidName(Types type) {
    for (const auto& [member, name] : AndroidPermissions) {
        if (member == EnumName(type)) return name;
    }
    Log::Error("Unknown Permission");
    return "";
}

void LogUnhandled(std::string_view text) {
    Log::Error("Unhandled permission string : {}", text);
}

// The reverse lookup: "android.permission.CAMERA" gives `Camera`. Members that this copy's
// enumeration lacks do not parse and are passed over.
template <class Types>
Types TypeNamed(std::string_view text) {
    for (const auto& [member, name] : AndroidPermissions) {
        const std::optional<Types> type = ParseEnum<Types>(member);
        if (type && name == text) return *type;
    }
    LogUnhandled(text);
    return Types::Unknown;
}

// Unrecognised text, the empty one included, is logged and counts as denied, so nothing is granted
// by mistake.
PermissionStatus StatusNamed(std::string_view text) {
    if (text == "PERMISSION_GRANTED") return PermissionStatus::Granted;
    if (text == "PERMISSION_SUPPRESSED") return PermissionStatus::Suppressed;
    if (text != "PERMISSION_DENIED") LogUnhandled(text);
    return PermissionStatus::Denied;
}

} // namespace

template <class Copy>
bool AndroidRuntimePermission<Copy>::IsPermissionGranted(typename Copy::PermissionTypes type) {
    return _permissionGranter.Call<bool>("isPermissionGranted", AndroidName(type));
}

template <class Copy>
void AndroidRuntimePermission<Copy>::RequestPermission(typename Copy::PermissionTypes type, Callback callback) {
    {
        // The callback is stored before Java is called, so even an immediate reply finds it. The
        // lock ends with the block, because a reply on this same thread would otherwise lock the
        // mutex twice.
        const std::lock_guard lock(_mutex);
        _callback = std::move(callback);
    }
    // Works only while a `shared_ptr` owns this object; otherwise `shared_from_this` throws.
    const std::shared_ptr<JavaCallback> self = this->shared_from_this();
    _permissionGranter.Call("grantPermission", AndroidName(type), self);
}

template <class Copy>
void AndroidRuntimePermission<Copy>::Invoke(std::string_view method, const JavaArguments& arguments) {
    if (method != "PermissionRequestCallbackInternal" || arguments.size() != 1) return;
    const auto* message = std::get_if<std::string>(&arguments.front());
    // An argument that is not a string goes on as an empty message, so the caller is still
    // answered.
    PermissionRequestCallbackInternal(message ? *message : "");
}

template <class Copy>
void AndroidRuntimePermission<Copy>::PermissionRequestCallbackInternal(const std::string& message) {
    // Taking the callback out under the lock leaves an empty one for later replies. It is then
    // called without the lock, so it may itself start a new request on this object.
    const Callback callback = [this] {
        const std::lock_guard lock(_mutex);
        return std::exchange(_callback, {});
    }();
    if (!callback) return;

    Reply reply;
    try {
        reply = ReadReply(message);
    } catch (const std::runtime_error&) {
        // The empty texts are logged below, and the caller still gets its answer.
    }
    const PermissionStatus status = StatusNamed(reply.grantResult);
    callback(TypeNamed<typename Copy::PermissionTypes>(reply.permission), status);
}

template <class Copy>
auto AndroidRuntimePermission<Copy>::ReadReply(const std::string& message) -> Reply {
    const typename Copy::Json reply(message);
    return {reply.ToString("permission"), reply.ToString("grantResult")};
}

template <class Copy>
bool EditorRuntimePermission<Copy>::IsPermissionGranted(typename Copy::PermissionTypes type) {
    // For the camera the key is "Permission.Camera"; a stored value other than 0 means granted.
    return StoredSettings::GetInt(fmt::format(PermissionKey, EnumName(type))) != 0;
}

template <class Copy>
void EditorRuntimePermission<Copy>::RequestPermission(typename Copy::PermissionTypes type, Callback callback) {
    // Stored before the callback runs, so a check made inside it already sees the grant.
    StoredSettings::SetInt(fmt::format(PermissionKey, EnumName(type)), 1);
    if (callback) callback(type, PermissionStatus::Granted);
}

template class AndroidRuntimePermission<HostCopy>;
template class AndroidRuntimePermission<Venturis::VenturisCopy>;
template class EditorRuntimePermission<HostCopy>;
template class EditorRuntimePermission<Venturis::VenturisCopy>;

} // namespace Pelmar::Common
