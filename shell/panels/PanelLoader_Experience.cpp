/*
 * Brings an experience from its bundle into the scene and ties it to the panel's controls.
 * `LoadAssets` needs `Data` to be set; it fetches the template, and `Stage` creates the instance,
 * connects its events and sets it up. From then on `OnStep` copies the timeline's state to the
 * slider and the toggle, until `UnloadAssets` destroys the instance. `Experience` is empty outside
 * that span, which is what `OnStep` checks.
 */
#include "shell/panels/PanelLoader_Experience.h"

#include "content/bundles/AssetBundleService.h"
#include "core/results/Operation.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Template.h"
#include "media/tracking/TrakvaneService.h"
#include "shell/catalogue/ResourceService.h"
#include "shell/experience/Experience.h"
#include "shell/experience/User.h"
#include "ui/buttons/PelmarButton.h"
#include "ui/graphics/PelmarText.h"
#include "ui/layout/PelmarTargetAnchor.h"

using namespace Vantel;
using namespace Pelmar::Services;

namespace Pelmar {

void PanelLoader_Experience::PanelComponents::Describe(Type<PanelComponents>& type) {
    type.Field("TimelinePausePlayToggle", &PanelComponents::TimelinePausePlayToggle);
    type.Field("TimelineSlider", &PanelComponents::TimelineSlider);
    type.Field("_user", &PanelComponents::_user);
    type.Field("NodeCounterText", &PanelComponents::NodeCounterText);
    type.Field("InstructionsButton", &PanelComponents::InstructionsButton);
    type.Field("Anchor", &PanelComponents::Anchor);
}

void PanelLoader_Experience::Describe(Type<PanelLoader_Experience>& type) {
    type.Field("_panel", &PanelLoader_Experience::_panel);
}
VANTEL_TYPE(PanelLoader_Experience);

Routine PanelLoader_Experience::LoadAssets() {
    RequireData(Data);
    UpdateNodeCounter();

    // Lives in this routine while the load is awaited, so the callback can write to it by
    // reference.
    Utils::Operation<Shared<Template>> result;
    co_await Service::Get<AssetBundleService>()->LoadingAsset<Template>(
        Data->Experience,
        [&result](const Shared<Template>& source, const Error& error) { result.Resolve(source, error); });
    if (result.Failed()) {
        result.Error().Log();
        throw std::runtime_error("Could not load Experience from bundle at " + Data->Experience);
    }

    Stage(*result.Obj());
    _panel.TimelinePausePlayToggle->SetVisible(true);
    if (_panel.InstructionsButton) _panel.InstructionsButton->Target = _panel.Anchor;
}

void PanelLoader_Experience::Stage(const Template& source) {
    // Both kinds of experience are placed under the AR container.
    const Handle<SceneObject> instance = source.Instantiate(Service::Get<TrakvaneService>()->ARContainer());
    try {
        Experience = instance->GetComponent<Pelmar::Experience>();
        // Connected before the setup, so that an event raised during it is passed on too.
        RelayEvents();
        if (Data->Type == ExperienceType::ThreeDoF) {
            Experience->Setup_3DoF(_panel._user, Data);
        } else {
            Experience->Setup_6DoF(_panel._user, Data);
        }
    } catch (...) {
        // A failed setup leaves nothing half made: the member is emptied, the instance destroyed,
        // and the error goes on to whoever awaits `LoadAssets`.
        Experience = {};
        instance->Destroy();
        throw;
    }
}

void PanelLoader_Experience::RelayEvents() {
    const auto relay = [this](auto& from, auto& to) {
        // `to` is held by reference beyond this call, so it has to be an event of the panel itself
        // and never a local one.
        from.Add(this, [&to](const auto&... args) { to.Raise(args...); });
    };

    Experience->Evt_TimelineComplete.Add(this,
                                         [this](const auto&) { _panel.TimelinePausePlayToggle->SetVisible(false); });
    relay(Experience->Evt_TimelineComplete, Evt_TimelineComplete);
    relay(Experience->Evt_TimelinePause, Evt_TimelinePause);
    relay(Experience->Evt_TimelinePlay, Evt_TimelinePlay);
    relay(Experience->Evt_TimelineReset, Evt_TimelineReset);
    relay(Experience->Evt_TappedCharacter, Evt_TappedCharacter);
    relay(Experience->Evt_CollectedBts, Evt_CollectedBts);
}

void PanelLoader_Experience::OnStep() {
    // During a scrub the slider is left alone, as writing the timeline's position would work
    // against the hand that moves it.
    if (!Experience || Experience->Scrubbing()) return;
    _panel.TimelineSlider->SetValue(Experience->Time01());
    // The menu, the tray and a replay all pause or resume it past the toggle.
    _panel.TimelinePausePlayToggle->SetToggle(Experience->Paused());
    // Undoes the hiding at the timeline's end once it runs again, as after a replay.
    if (!Experience->Paused()) _panel.TimelinePausePlayToggle->SetVisible(true);
}

void PanelLoader_Experience::UnloadAssets() {
    Data = {};
    // The member is emptied before the object is destroyed, and a second call finds nothing left
    // to do.
    if (const auto experience = std::exchange(Experience, {})) experience->Object().Destroy();
}

void PanelLoader_Experience::UpdateNodeCounter() {
    if (!Data || !_panel.NodeCounterText) return;
    const int total = static_cast<int>(Data->BtsNodes.size());
    // With no nodes to collect the counter is hidden rather than showing "0 / 0".
    _panel.NodeCounterText->SetEnabled(total > 0);
    _panel.NodeCounterText->SetText(NodeCount(ResourceService().GetNodesCollected(Data), total));
}

} // namespace Pelmar
