#pragma once

#include "engine/canvas/controls/Control.h"

namespace Vantel {

/// A switch that every click flips. Its mark is active while it is on.
class Toggle final : public Control {
public:
    static void Describe(Type<Toggle>& type);

    /// Stores first, and raises `OnValueChanged` only on a change.
    void SetOn(bool on);

    Event<bool> OnValueChanged;

private:
    void OnCreate() override { ShowMark(); }
    void HandleClick(const PointerEvent&) override { SetOn(!_on); }
    void ShowMark();

    bool _on = false;
    Handle<SceneObject> _mark;
};

} // namespace Vantel
