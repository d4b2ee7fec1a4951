/*
 * Registers the two glow colours as named fields in the type description of the asset.
 */
#include "shell/visualizers/VisualizerData.h"

#include "engine/reflect/Type.h"

namespace Pelmar {

void VisualizerData::Describe(Vantel::Type<VisualizerData>& type) {
    type.Field("GlowEdgeColor", &VisualizerData::GlowEdgeColor);
    type.Field("GlowCenterColor", &VisualizerData::GlowCenterColor);
}
VANTEL_TYPE(VisualizerData);

} // namespace Pelmar
