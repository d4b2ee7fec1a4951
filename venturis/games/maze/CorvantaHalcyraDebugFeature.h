#pragma once

#include "ui/twins/Debug.h"
#include "venturis/droids/DroidModel.h"

namespace Pelmar::Venturis {

/// The module's page of the debug panel.
class CorvantaHalcyraDebugFeature final : public DebugController::DebugFeature {
public:
    static void Describe(Vantel::Type<CorvantaHalcyraDebugFeature>& type);

    void AccessibleDroidData() const { SetDroidDataStatus(DroidModel::DroidStatus::Visible); }
    void LockDroidData() const { SetDroidDataStatus(DroidModel::DroidStatus::Locked); }
    void UnlockDroidData() const { SetDroidDataStatus(DroidModel::DroidStatus::Unlocked); }
    /// For every droid, downwards too.
    void SetDroidDataStatus(DroidModel::DroidStatus status) const;

    /// Moves the flow on as a win does, but unlocks nothing.
    void WinGame() const;
    /// Does nothing while they are shown.
    void ShowMazeControls() const;

private:
    Vantel::Shared<Vantel::Template> _mazeControlsTemplate;
};

} // namespace Pelmar::Venturis
