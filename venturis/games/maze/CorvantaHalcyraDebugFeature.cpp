/*
 * Gives testers shortcuts past the maze: setting the status of the droids, announcing a win and
 * opening the tuning panel. The operations act through the data service, the event bus and the
 * scene, and hold no reference to a running game.
 */
#include "venturis/games/maze/CorvantaHalcyraDebugFeature.h"

#include "core/twins/DataService.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "venturis/events/Events.h"
#include "venturis/screens/ScreenServices.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void CorvantaHalcyraDebugFeature::Describe(Type<CorvantaHalcyraDebugFeature>& type) {
    using Self = CorvantaHalcyraDebugFeature;
    type.Base<DebugFeature>();
    type.Field("_mazeControlsTemplate", &Self::_mazeControlsTemplate);
    type.Operation("AccessibleDroidData", &Self::AccessibleDroidData);
    type.Operation("LockDroidData", &Self::LockDroidData);
    type.Operation("UnlockDroidData", &Self::UnlockDroidData);
    type.Operation("WinGame", &Self::WinGame);
    type.Operation("ShowMazeControls", &Self::ShowMazeControls);
}

// Uses `SetStatus`, where a won game calls `Upgrade`. Without a data service nothing changes.
void CorvantaHalcyraDebugFeature::SetDroidDataStatus(DroidModel::DroidStatus status) const {
    if (const Handle<DataService> data = ExpectService<DataService>())
        data->ProcessAll<DroidModel>([status](const Shared<DroidModel>& droid) { droid->SetStatus(status); });
}

void CorvantaHalcyraDebugFeature::WinGame() const {
    // `CorvantaMazeControl` has this event in its default list of end events, so an open panel
    // closes too.
    Events::Notify("state.game.success");
}

void CorvantaHalcyraDebugFeature::ShowMazeControls() const {
    const std::string& name = _mazeControlsTemplate->Name();
    // The copy is given the template's own name, because that is what the next call searches for.
    // Under another name, a second panel would open on top of the first.
    if (!Scenes::FindObject(name)) _mazeControlsTemplate->Instantiate()->SetName(name);
}

VANTEL_TYPE(CorvantaHalcyraDebugFeature);

} // namespace Pelmar::Venturis
