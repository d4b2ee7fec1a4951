#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace KavrenTrainer {

class FXManager;
class Glimblade;

/// A scripted movement of the blade's model, which rides with the camera. Starting one ends whichever was running,
/// and that one never completes.
class GlimbladeBaseAnim : public Vantel::Component {
public:
    static void Describe(Vantel::Type<GlimbladeBaseAnim>& type);

    Vantel::Event<> OnAnimComplete;

    /// Dresses the blade in the current side's look, and starts the movement.
    void DoAnim();
    /// The same, and waits for it. The movement goes on if the wait is stopped.
    Vantel::Routine Playing();

protected:
    virtual Vantel::Routine Moving() = 0;

    Vantel::Handle<FXManager> fxManager;
    Vantel::Handle<Glimblade> glimblade;

private:
    void OnStep() override;
};

} // namespace KavrenTrainer
