#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "venturis/games/maze/IMazeElement.h"

namespace Vantel {
class Collider;
}

namespace Pelmar::Venturis {

/// A wall, a trap or the goal.
class MazeElement final : public Vantel::Component, public IMazeElement {
public:
    /// Seconds for which a wall that has been met stays quiet.
    static constexpr double WallHitRestriction = 5;

    static void Describe(Vantel::Type<MazeElement>& type);

    /// Takes a frame.
    Vantel::Routine Setup() override;

private:
    void OnCreate() override;
    void OnEnter(const Vantel::Handle<Vantel::Collider>& other);

    MazeElementType _type = MazeElementType::Collectible;
    std::optional<double> _lastWallHit;
};

} // namespace Pelmar::Venturis
