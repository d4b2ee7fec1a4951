#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/pointer/PointerHandlers.h"
#include "engine/math/Color.h"

namespace Vantel {

/// The base of the ready-made controls. It tints all on and below its object while it is pressed or switched off, and
/// leaves their own colours alone. It needs a graphic there for the pointer to hit.
class Control : public RectComponent, public IPressHandler {
public:
    static void Describe(Type<Control>& type);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);

    Color Tint() const;

protected:
    bool AcceptsPress() const override { return _interactable; }
    void HandlePress(const PointerEvent&) override;
    void HandleRelease(const PointerEvent&) override { _held = false; }
    void OnStep() override;
    void OnDisable() override;

private:
    bool _interactable = true;
    Color _pressedTint{0.55f, 0.62f, 0.68f, 1};
    Color _disabledTint{0.45f, 0.45f, 0.48f, 0.8f};
    bool _held = false;
    float _pressure = 0; ///< 1 while held; it fades afterwards, so that the briefest tap is seen.
};

} // namespace Vantel
