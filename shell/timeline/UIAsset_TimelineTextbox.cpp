/*
 * Moves the card or its mask vertically, and registers the parts that the header's inline setters
 * write to.
 */
#include "shell/timeline/UIAsset_TimelineTextbox.h"

#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar {

void UIAsset_TimelineTextbox::Describe(Type<UIAsset_TimelineTextbox>& type) {
    type.Field("_header", &UIAsset_TimelineTextbox::_header);
    type.Field("_description", &UIAsset_TimelineTextbox::_description);
    type.Field("_canvasGroup", &UIAsset_TimelineTextbox::_canvasGroup);
    type.Field("_outlineColor", &UIAsset_TimelineTextbox::_outlineColor);
    type.Field("_mask", &UIAsset_TimelineTextbox::_mask);
}
VANTEL_TYPE(UIAsset_TimelineTextbox);

void UIAsset_TimelineTextbox::SetMaskYPosition(float y) {
    // Relative to the mask's parent, whereas MoveYPosition works on the whole card in world space.
    // Both write x and z back unchanged.
    const Vec3 position = _mask->LocalPosition();
    _mask->SetLocalPosition({position.x, y, position.z});
}

void UIAsset_TimelineTextbox::MoveYPosition(float y) {
    const Vec3 position = GetTransform().Position();
    GetTransform().SetPosition({position.x, y, position.z});
}

} // namespace Pelmar
