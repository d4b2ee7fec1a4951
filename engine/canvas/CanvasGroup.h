#pragma once

#include "engine/scene/Component.h"

namespace Vantel {

/// Fades everything on and below its object, and says how it takes the pointer. Groups multiply, and what has faded out
/// altogether is neither drawn nor hit.
class CanvasGroup final : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    float Alpha() const { return _alpha; }
    /// Clamps to [0, 1].
    void SetAlpha(float alpha);

    /// When off, its graphics still stop the pointer, but no press or drag begins.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);

    /// When off, the pointer passes through to what lies behind.
    bool BlocksPointer() const { return _blocksPointer; }
    void SetBlocksPointer(bool blocks);

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksPointer = true;
};

} // namespace Vantel
