/*
 * Runs the connection to one wearable as a small state machine. `StartSearch`, `StopSearch` and
 * `Connect` change the status at once, while `Poll` notices in each input phase what the radio has
 * come to and raises the matching event. Status changes go through `SetStatus`, so listeners hear
 * them in one fixed order.
 */
#include "engine/wearable/WearableControl.h"

#include "engine/runtime/Engine.h"
#include "engine/runtime/Fault.h"

namespace Vantel {

WearableControl& WearableControl::Get() {
    return Engine::Get<WearableControl>();
}

void WearableControl::StartSearch() {
    if (auto* radio = Engine::Backend<WearableRadio>()) radio->Search();
    // Cleared before the status is raised, so the event carries no device. `_lost` stays, so a
    // search after a drop still counts as one for a lost device.
    _device.reset();
    SetStatus(WearableStatus::Searching);
}

void WearableControl::StopSearch() {
    // Cleared ahead of the early return, because after a drop the status is already Disconnected.
    _lost = false;
    if (_status != WearableStatus::Searching && _status != WearableStatus::Connecting) return;
    if (auto* radio = Engine::Backend<WearableRadio>()) radio->Rest();
    _device.reset();
    SetStatus(WearableStatus::Disconnected);
}

void WearableControl::Connect(const WearableDevice& device) {
    auto* radio = Engine::Backend<WearableRadio>();
    if (!radio || _status != WearableStatus::Searching) return;
    _device = device;
    radio->Link(device);
    SetStatus(WearableStatus::Connecting);
}

void WearableControl::Run(Phase phase) {
    auto* radio = Engine::Backend<WearableRadio>();
    if (phase == Phase::Input && radio) Contain([&] { Poll(*radio); });
}

void WearableControl::Poll(WearableRadio& radio) {
    using enum WearableRadio::LinkState;
    // Taken whatever the status, so that a press from before the connection is not reported after
    // it.
    const bool pressed = radio.TakePress();
    // A copy, since a status handler may call `StartSearch`, which resets `_device` before the
    // next event is raised.
    const WearableDevice device = _device.value_or(WearableDevice{});

    if (_status == WearableStatus::Searching) {
        SetFound(radio.Found());
    } else if (_status == WearableStatus::Connecting && radio.State() == Up) {
        _lost = false;
        SetStatus(WearableStatus::Connected);
        OnConnected.Raise(device);
    } else if (_status == WearableStatus::Connecting && radio.State() == None) {
        SetStatus(WearableStatus::Failed);
        StartSearch();
    } else if (_status == WearableStatus::Connected && radio.State() != Up) {
        _lost = true;
        SetStatus(WearableStatus::Disconnected);
        OnDisconnected.Raise(device);
    } else if (_status == WearableStatus::Connected && pressed) {
        OnInput.Raise();
    }
}

void WearableControl::SetStatus(WearableStatus status) {
    _status = status;
    SetFound({});
    OnStatusChanged.Raise(status, std::optional{_device});
}

void WearableControl::SetFound(std::vector<WearableDevice> found) {
    // A search that finds the same list frame after frame raises nothing.
    if (found == _found) return;
    _found = std::move(found);
    OnFoundChanged.Raise();
}

} // namespace Vantel
