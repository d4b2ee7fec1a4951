#pragma once

#include "engine/scene/Component.h"
#include "venturis/games/maze/IMazeElement.h"

namespace Vantel {
class Animator;
class Collider;
} // namespace Vantel

namespace Pelmar::Venturis {

/// Something to pick up, once. That it has been is kept in "Collected", on the `Animator` beside it.
class MazeCollectibleElement final : public Vantel::Component, public IMazeElement {
public:
    static void Describe(Vantel::Type<MazeCollectibleElement>& type);

    /// Ends once the element and its animator are active.
    Vantel::Routine Setup() override;

private:
    void OnCreate() override;
    void OnEnter(const Vantel::Handle<Vantel::Collider>& other);

    int _index = 1; ///< Names its symbol on the game's counter.
    Vantel::Handle<Vantel::Animator> _animator;
};

} // namespace Pelmar::Venturis
