/*
 * Holds the settings with which a group bears on the graphics on and below its object, and touches
 * the object only when a value really changes.
 */
#include "engine/canvas/CanvasGroup.h"

#include <utility>

#include "engine/reflect/Type.h"

namespace Vantel {

// Properties, not fields, so that values set by name also go through the clamping and the touch.
void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
    type.Property("interactable", &CanvasGroup::Interactable, &CanvasGroup::SetInteractable);
    type.Property("blocksPointer", &CanvasGroup::BlocksPointer, &CanvasGroup::SetBlocksPointer);
    type.Operation("SetAlpha", &CanvasGroup::SetAlpha);
    type.Operation("SetInteractable", &CanvasGroup::SetInteractable);
    type.Operation("SetBlocksPointer", &CanvasGroup::SetBlocksPointer);
}
VANTEL_TYPE(CanvasGroup);

// Compares clamped values: 1.5 on a group at 1 stores 1 and touches nothing.
void CanvasGroup::SetAlpha(float alpha) {
    if (std::exchange(_alpha, Clamp01(alpha)) != Clamp01(alpha)) Object().Touch();
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable) Object().Touch();
}

void CanvasGroup::SetBlocksPointer(bool blocks) {
    if (std::exchange(_blocksPointer, blocks) != blocks) Object().Touch();
}

} // namespace Vantel
