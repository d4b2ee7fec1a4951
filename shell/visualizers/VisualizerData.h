#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"

namespace Pelmar {

/// The colours of a `VisualizerRenderer`, which replaces a clear one with its default.
class VisualizerData final : public Vantel::Asset {
public:
    static void Describe(Vantel::Type<VisualizerData>& type);

    Vantel::Color GlowEdgeColor = Vantel::Color::Clear;
    Vantel::Color GlowCenterColor = Vantel::Color::Clear;
};

} // namespace Pelmar
