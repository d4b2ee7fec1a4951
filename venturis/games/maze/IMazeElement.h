#pragma once

#include <string_view>

#include "engine/routine/Routine.h"
#include "engine/scene/Event.h"

namespace Pelmar::Venturis {

enum class MazeElementType { Collectible, Trap, Goal, Wall };

/// A part of the maze that senses the player with the collider beside it.
class IMazeElement {
public:
    /// The name of the one object whose coming is reported.
    static constexpr std::string_view PlayerName = "Player";
    static constexpr int NoIndex = -1;

    virtual ~IMazeElement() = default;

    virtual Vantel::Routine Setup() = 0;
    virtual void Cleanup() {}

    /// With the element's type and, for a collectible, its index.
    Vantel::Event<MazeElementType, int> OnInteraction;
};

} // namespace Pelmar::Venturis
