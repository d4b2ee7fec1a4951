#pragma once

#include "engine/scene/Component.h"
#include "venturis/games/IGameSystem.h"

namespace Vantel {
class Animator;
}

namespace Pelmar::Venturis {

/// A game that shows its state through the parameters of the `Animator` beside it.
class BaseGameSystem : public Vantel::Component, public IGameSystem {
public:
    void Setup(FinishCallback onFinished) override;
    /// Destroys the game's object.
    void Cleanup() override;

    const Vantel::Handle<Vantel::Animator>& GetAnimator() const { return _animator; }
    void SetAnimator(Vantel::Handle<Vantel::Animator> animator) { _animator = animator; }

    FinishCallback OnFinished;

protected:
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;

private:
    Vantel::Handle<Vantel::Animator> _animator;
};

} // namespace Pelmar::Venturis
