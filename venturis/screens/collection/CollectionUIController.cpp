/*
 * Shows the droid collection and passes on the user's choice of a droid. On setup the loaded
 * droids go to LayOut, which switches the art of each droid and picks one of two groups for the
 * whole screen. DroidInteraction starts from a name instead: it has the data service process that
 * droid, selects it, and raises the event kept for its status. Both paths look entries up by key
 * first, so the dictionaries need not cover every droid or status.
 */
#include "venturis/screens/collection/CollectionUIController.h"

#include "core/twins/DataService.h"
#include "engine/reflect/Type.h"
#include "venturis/screens/ScreenServices.h"

using namespace Vantel;

namespace Pelmar::Venturis {
namespace {

void ShowArt(const CollectionUIController::StringToRectTransform& art, const DroidModel& droid, bool shown) {
    if (art.contains(droid.Name())) art.at(droid.Name())->Object().SetActive(shown);
}

} // namespace

void CollectionUIController::Describe(Type<CollectionUIController>& type) {
    type.Field("_onDroidInteraction", &CollectionUIController::_onDroidInteraction);
    type.Field("_groupScanRequired", &CollectionUIController::_groupScanRequired);
    type.Field("_groupAccessible", &CollectionUIController::_groupAccessible);
    type.Field("_lockedMap", &CollectionUIController::_lockedMap);
    type.Field("_unlockedMap", &CollectionUIController::_unlockedMap);
    type.Operation("DroidInteraction", &CollectionUIController::DroidInteraction);
}

void CollectionUIController::Setup() {
    if (const auto data = ExpectService<DataService>()) {
        data->LoadAll<DroidModel>(DuringVisit([this](const auto& droids) { LayOut(droids.Obj()); }));
    }
}

void CollectionUIController::LayOut(const std::vector<Shared<DroidModel>>& droids) {
    bool accessible = false;
    for (const Shared<DroidModel>& droid : droids) {
        const DroidModel::DroidStatus status = droid->Status();
        // One droid ranked after Visible is enough for the whole screen; an empty list, or one
        // where all are at Visible or below, leaves the scan group shown.
        accessible = accessible || status > DroidModel::DroidStatus::Visible;
        // Every status but Unlocked, Visible included, gets the locked art, so a droid never shows
        // both.
        ShowArt(_lockedMap, *droid, status != DroidModel::DroidStatus::Unlocked);
        ShowArt(_unlockedMap, *droid, status == DroidModel::DroidStatus::Unlocked);
    }
    _groupScanRequired->Object().SetActive(!accessible);
    _groupAccessible->Object().SetActive(accessible);
}

void CollectionUIController::DroidInteraction(const std::string& droidName) {
    const Handle<DataService> data = ExpectService<DataService>();
    if (!data) return;
    data->Process<DroidModel>(droidName, DuringVisit([this](const Shared<DroidModel>& droid) {
                                  droid->SetSelected(true);
                                  // A status without an entry raises nothing, yet the droid stays
                                  // selected.
                                  if (_onDroidInteraction.contains(droid->Status()))
                                      _onDroidInteraction.at(droid->Status()).Raise(droid->Name());
                              }));
}

VANTEL_TYPE(CollectionUIController);

} // namespace Pelmar::Venturis
