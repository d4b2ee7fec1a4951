#pragma once

#include "engine/scene/Component.h"

namespace Vantel {
class Renderer;
}

/// Tiles the texture of a floor so that its cells keep their size however the floor is scaled.
class GridScaler : public Vantel::Component {
public:
    static void Describe(Vantel::Type<GridScaler>& type);

    float Scale = 0.1f; ///< Tiles a unit of scale.

private:
    void OnStart() override;
    void OnStep() override;

    Vantel::Handle<Vantel::Renderer> _rend;
};
