/*
 * Answers questions about the phone from `DeviceState`, which a host or test can set, and hands
 * actions and memory figures to the `SystemServices` back-end. Without that back-end, the actions
 * do nothing and the figures are all zero.
 */
#include "engine/device/Device.h"

#include "engine/device/DeviceState.h"
#include "engine/device/SystemServices.h"
#include "engine/runtime/Engine.h"

namespace Vantel::Device {

Platform GetPlatform() {
    return DeviceState::Current().platform;
}

bool IsEditor() {
    return GetPlatform() == Platform::Editor;
}

bool IsDebugBuild() {
    return DeviceState::Current().debugBuild;
}

bool IsOnline() {
    return DeviceState::Current().online;
}

std::string Language() {
    return DeviceState::Current().language;
}

MemoryFigures Memory() {
    const SystemServices* system = Engine::Backend<SystemServices>();
    return system ? system->Memory() : MemoryFigures{};
}

bool HasFocus() {
    return DeviceState::Current().HasFocus();
}

Event<bool>& OnFocusChanged() {
    // This is the state's own event, raised in the input phase once for each actual change of
    // focus.
    return DeviceState::Current().onFocusChanged;
}

void Vibrate() {
    if (SystemServices* system = Engine::Backend<SystemServices>()) system->Vibrate();
}

void OpenUrl(std::string_view url) {
    if (SystemServices* system = Engine::Backend<SystemServices>()) system->OpenUrl(url);
}

void CopyToClipboard(std::string_view text) {
    if (SystemServices* system = Engine::Backend<SystemServices>()) system->CopyToClipboard(text);
}

} // namespace Vantel::Device
