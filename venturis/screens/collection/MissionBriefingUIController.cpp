/*
 * Puts the selected droid's briefing on screen through a chain of loads: all droids, then the
 * selected droid's game, then the briefing template that the game gives for the set type and
 * layer. Each step starts the next only when it has succeeded. Show then instantiates the template
 * and listens to its ContinueRelay, whose signal ends in one of two events. The droid list from
 * the first step is kept for that last decision, and Cleanup undoes the copy and the list.
 */
#include "venturis/screens/collection/MissionBriefingUIController.h"

#include "content/twins/AssetBundleService.h"
#include "core/twins/DataService.h"
#include "engine/reflect/Type.h"
#include "venturis/effects/Flicker.h"
#include "venturis/screens/ScreenServices.h"
#include "venturis/screens/collection/ContinueRelay.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void MissionBriefingUIController::Describe(Type<MissionBriefingUIController>& type) {
    type.Field("_type", &MissionBriefingUIController::_type);
    type.Field("_layer", &MissionBriefingUIController::_layer);
    type.Event("_onBriefingContinue", &MissionBriefingUIController::_onBriefingContinue);
    type.Event("_onBriefingNeedToUnlockDroid", &MissionBriefingUIController::_onBriefingNeedToUnlockDroid);
}

void MissionBriefingUIController::Setup() {
    _flicker = GetComponent<Flicker>();
    if (const auto data = ExpectService<DataService>()) {
        data->LoadAll<DroidModel>(DuringVisit([this](const auto& droids) { OnFoundDroids(droids); }));
    }
}

void MissionBriefingUIController::Cleanup() {
    // The handle is emptied as it is read, and is already empty if the visit never got as far as a
    // briefing. The handler comes off before the copy is destroyed, so the relay does not keep a
    // subscription to this controller.
    if (const Handle<ContinueRelay> briefing = std::exchange(_briefingInstance, nullptr)) {
        briefing->OnContinue.Remove(this);
        briefing->Object().Destroy();
    }
    _droidModels.clear();
}

void MissionBriefingUIController::OnFoundDroids(const Operation<std::vector<Shared<DroidModel>>>& droids) {
    if (droids.Failed()) {
        droids.Error().Log("Attempting to load droid model in mission briefing");
        return;
    }
    // Kept beyond this step because OnBriefingContinue searches the same list for a locked droid.
    _droidModels = droids.Obj();
    const Shared<DroidModel> selected = DroidModel::SelectedOf(_droidModels);
    if (!selected) return Log::Error("Skipping the mission briefing, as no droid is selected");
    Service::Get<DataService>()->Load<GameModel>(selected->Game,
                                                 DuringVisit([this](const auto& game) { OnFoundSelected(game); }));
}

void MissionBriefingUIController::OnFoundSelected(const Operation<Shared<GameModel>>& game) {
    if (game.Failed()) {
        game.Error().Log("Attempting to load game model in mission briefing.");
        return;
    }
    const Handle<AssetBundleService> bundles = ExpectService<AssetBundleService>();
    if (!bundles) return;
    // The success callback holds its own copy of the model, since the `game` reference is good
    // only for this call. The failure callback captures nothing, so it does not depend on this
    // controller.
    StartRoutine(bundles->LoadingAsset<Template>(
        game.Obj()->Briefing.GetPrefab(_type, _layer),
        DuringVisit([this, model = game.Obj()](const Shared<Template>& briefing) { Show(*briefing, *model); }), {},
        [](const std::string&) { Log::Error("Attempting to load briefing prefab in mission briefing."); }));
}

void MissionBriefingUIController::Show(const Template& briefing, const GameModel& game) {
    const Handle<SceneObject> copy = briefing.Instantiate(&GetTransform());
    _briefingInstance = copy->GetComponent<ContinueRelay>();
    // Without a relay there would be no way to continue. The copy must be destroyed here, because
    // Cleanup reaches it only through the relay handle, which is empty in this case.
    if (!_briefingInstance) {
        Log::Error(
            "Attempting to instantiate the briefing for: {} and {}"
            " but there is required ContinueRelay is not implemented!",
            game.Name(), EnumName(_type));
        return copy->Destroy();
    }
    _briefingInstance->OnContinue.Add(this, &MissionBriefingUIController::OnBriefingContinue);
    if (_flicker) _flicker->SyncFlickers();
}

void MissionBriefingUIController::OnBriefingContinue() {
    const auto locked = std::ranges::find(_droidModels, DroidModel::DroidStatus::Locked,
                                          [](const Shared<DroidModel>& droid) { return droid->Status(); });
    // The unlock event needs both a Success briefing and a droid at exactly Locked; the first such
    // droid in the list wins. With statuses Unlocked, Visible, Locked, the third is selected after
    // a success, whereas a Collection briefing raises the plain continue event and selects
    // nothing.
    if (_type != GameModel::BriefingType::Success || locked == _droidModels.end()) return _onBriefingContinue.Raise();
    (*locked)->SetSelected(true);
    _onBriefingNeedToUnlockDroid.Raise();
}

VANTEL_TYPE(MissionBriefingUIController);

} // namespace Pelmar::Venturis
