#pragma once

#include "shell/props/TrainingDroidMovementController.h"

namespace Pelmar {

/// What the events of an experience's timeline call.
class Experience_EvtCatcher final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<Experience_EvtCatcher>& type);

    void AnimEvt_SetTrainingDroidState(TrainingDroidState state) { _trainingDroid->SetState(state); }

private:
    Vantel::Handle<TrainingDroidMovementController> _trainingDroid;
};

} // namespace Pelmar
