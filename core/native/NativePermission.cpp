/*
 * Chooses the permission implementation for the running platform and hands it a single check or
 * request. Platforms other than Android and iOS get the editor's version.
 */
#include "core/native/NativePermission.h"

#include "core/twins/RuntimePermission.h"
#include "engine/device/Device.h"

using namespace Vantel;

namespace Pelmar::Common {
namespace {

/// A new one for each call, so that every pending request has its own.
template <class Copy>
std::shared_ptr<IRuntimePermission<Copy>> PlatformPermission() {
    switch (Device::GetPlatform()) {
        // The caller drops its pointer as soon as the request is made. This object outlives that
        // because it passes a shared pointer to itself to Java.
        case Platform::Android: return std::make_shared<AndroidRuntimePermission<Copy>>();
        case Platform::IOS: return std::make_shared<IOSRuntimePermission<Copy>>();
        default: return std::make_shared<EditorRuntimePermission<Copy>>();
    }
}

} // namespace

template <class Copy>
bool NativePermission<Copy>::CheckPermission(PermissionTypes type) {
    return PlatformPermission<Copy>()->IsPermissionGranted(type);
}

template <class Copy>
void NativePermission<Copy>::RequestPermission(PermissionTypes type, Callback callback) {
    PlatformPermission<Copy>()->RequestPermission(type, std::move(callback));
}

// The bodies are visible only here, so each copy in use needs its own instantiation.
template class NativePermission<HostCopy>;
template class NativePermission<Venturis::VenturisCopy>;

} // namespace Pelmar::Common
