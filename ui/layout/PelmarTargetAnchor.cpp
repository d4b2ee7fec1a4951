/*
 * Follows a target's height and local position in every step, keeping its own x and setting its
 * depth to 0.
 */
#include "ui/layout/PelmarTargetAnchor.h"

#include "engine/reflect/Type.h"

namespace Pelmar::UI {

void PelmarTargetAnchor::Describe(Vantel::Type<PelmarTargetAnchor>& type) {
    type.Field("AnchorEdge", &PelmarTargetAnchor::AnchorEdge);
    type.Field("Padding", &PelmarTargetAnchor::Padding);
    type.Field("Target", &PelmarTargetAnchor::Target);
}

void PelmarTargetAnchor::OnStep() {
    if (!Target || AnchorEdge == UI::AnchorEdge::None) return;
    // With a target at 200 that is 50 high and a padding of 10, Top gives 260 and Bottom 140.
    const float offset = Target->Height() + Padding;
    const float y = Target->LocalPosition().y + (AnchorEdge == UI::AnchorEdge::Top ? offset : -offset);
    GetTransform().SetLocalPosition({GetTransform().LocalPosition().x, y, 0});
}

VANTEL_TYPE(PelmarTargetAnchor);

} // namespace Pelmar::UI
