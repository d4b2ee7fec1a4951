#pragma once

#include "engine/canvas/controls/Control.h"

namespace Vantel {

/// Raises `OnClick` when it is pressed and released.
class Button final : public Control {
public:
    static void Describe(Type<Button>& type);

    Event<> OnClick;

private:
    void HandleClick(const PointerEvent&) override { OnClick.Raise(); }
};

} // namespace Vantel
