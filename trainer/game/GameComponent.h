#pragma once

#include "engine/scene/Component.h"

namespace KavrenTrainer {

class GameManager;

/// A part of the game that needs to reach the other parts. All of them hang on the scene's one `GameManager`.
class GameComponent : public Vantel::Component {
protected:
    /// Found when it is first needed. Empty in a scene without one.
    const Vantel::Handle<GameManager>& manager() const;

private:
    mutable Vantel::Handle<GameManager> _manager;
};

} // namespace KavrenTrainer
