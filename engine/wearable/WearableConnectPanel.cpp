/*
 * Shows the state of `WearableControl` and lets the user pick a device. `Show` and `Hide` only
 * start and stop the search; the display follows from the control's two events, both of which lead
 * to `Refresh`. That reads everything anew, switches the sections and rebuilds the list, so the
 * panel keeps no state of its own.
 */
#include "engine/wearable/WearableConnectPanel.h"

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/reflect/Type.h"
#include "engine/wearable/WearableControl.h"

namespace Vantel {

void WearableConnectPanel::Describe(Type<WearableConnectPanel>& type) {
    type.Field("list", &WearableConnectPanel::_list);
    type.Field("row", &WearableConnectPanel::_rowTemplate);
    type.Field("whileSearching", &WearableConnectPanel::_whileSearching);
    type.Field("whileLost", &WearableConnectPanel::_whileLost);
    type.Field("whileChoosing", &WearableConnectPanel::_whileChoosing);
    type.Field("whileConnecting", &WearableConnectPanel::_whileConnecting);
    type.Field("whileConnected", &WearableConnectPanel::_whileConnected);
}
VANTEL_TYPE(WearableConnectPanel);

void WearableConnectPanel::Show() {
    WearableControl::Get().StartSearch();
}

void WearableConnectPanel::Hide() {
    WearableControl::Get().StopSearch();
}

void WearableConnectPanel::OnCreate() {
    WearableControl& control = WearableControl::Get();
    // The arguments are ignored, as `Refresh` asks the control for its status.
    control.OnStatusChanged.Add(this, [this](auto, const auto&) { Refresh(); });
    control.OnFoundChanged.Add(this, &WearableConnectPanel::Refresh);
    // Sets the sections once, without waiting for a first event.
    Refresh();
}

void WearableConnectPanel::Refresh() {
    const WearableControl& control = WearableControl::Get();
    const WearableStatus status = control.Status();
    const std::vector<WearableDevice> found = control.Found();
    const bool searching = status == WearableStatus::Searching && found.empty();
    // False without a `_whileLost` section, so that a panel lacking one shows the ordinary
    // searching section instead.
    const bool lost = searching && control.WasLost() && _whileLost;
    _whileSearching->SetActive(searching && !lost);
    if (_whileLost) _whileLost->SetActive(lost);
    // Goes by the list alone, so it can show beside the section for connecting.
    _whileChoosing->SetActive(!found.empty());
    _whileConnecting->SetActive(status == WearableStatus::Connecting);
    _whileConnected->SetActive(status == WearableStatus::Connected);

    for (const Handle<Transform>& row : _list->Children()) row->Object().Destroy();
    for (const WearableDevice& device : found) {
        const Handle<SceneObject> row = _rowTemplate->Instantiate(_list);
        row->GetComponentInChildren<Text>(Inactive::Include)->SetText(device.name);
        // Captures a copy of the device, since `found` is gone by the time of a click.
        row->GetComponent<Button>()->OnClick.Add([device] { WearableControl::Get().Connect(device); });
    }
}

} // namespace Vantel
