#pragma once

#include "engine/canvas/Graphic.h"

namespace Pelmar::UI {

/// Draws nothing, and yet stops the pointer all over its rectangle.
class PelmarRayCatcher : public Vantel::Graphic {
public:
    void InvalidateMesh() override {}
    void InvalidateMaterial() override {}

protected:
    void BuildMesh(Vantel::Geometry&, const Vantel::Rect&) override {}
};

} // namespace Pelmar::UI
