#pragma once

#include "ui/WidgetKit.h"
#include "ui/buttons/ButtonRules.h"
#include "ui/buttons/PelmarEventReporter.h"

namespace Vantel {
class Animator;
}

namespace Pelmar::UI {

/// A button whose looks are left to the `Animator` beside it, if there is one, to which it copies its flags in every
/// frame. `OnUp` is its click: a release that has neither left the button nor been dragged beyond `DragDistance`.
class PelmarButton : public PelmarEventReporter, public Common::ButtonRules {
public:
    using ToggledEvent = Vantel::Event<bool>;

    static void Describe(Vantel::Type<PelmarButton>& type);

    bool IsPressed() const { return _pressed; }
    bool IsVisible() const { return _visible; }
    bool IsHovered() const { return _hovered; }
    bool IsToggled() const { return _toggled; }
    bool IsDisabled() const { return _disabled; }

    /// These raise nothing, and show from the next step on.
    void SetVisible(bool visible) { _visible = visible; }
    void SetToggle(bool toggled) { _toggled = toggled; }
    void SetDisabled(bool disabled) { _disabled = disabled; }

    /// These write only the graph's parameter, which the next step overwrites.
    void SetIsPressed(bool value) { Show(AnimatorPressed, value); }
    void SetIsVisible(bool value) { Show(AnimatorVisible, value); }
    void SetIsHovered(bool value) { Show(AnimatorHovered, value); }
    void SetIsToggled(bool value) { Show(AnimatorToggled, value); }
    void SetIsDisabled(bool value) { Show(AnimatorDisabled, value); }

    /// May be empty.
    const Vantel::Handle<Vantel::Animator>& GetAnimator();

    void AddDragListeners(const Vantel::Tracked* owner, PointerEvent::Callback onDragBegin,
                          PointerEvent::Callback onDrag, PointerEvent::Callback onDragEnd);
    void RemoveDragListeners(const Vantel::Tracked* owner);

    void HandleDragBegin(const Vantel::PointerEvent& pointer) override;
    void HandleDrag(const Vantel::PointerEvent& pointer) override;
    void HandleDragEnd(const Vantel::PointerEvent& pointer) override;
    void HandlePress(const Vantel::PointerEvent& pointer) override;
    void HandleEnter(const Vantel::PointerEvent& pointer) override;
    void HandleExit(const Vantel::PointerEvent& pointer) override;
    void HandleRelease(const Vantel::PointerEvent& pointer) override;

    /// Raised in place of `OnUp` and `OnDown`.
    PointerEvent OnDisabledUp;
    PointerEvent OnDisabledDown;
    ToggledEvent OnToggle;

    SFX SFX_Down{};
    SFX SFX_Up{};
    SFX SFX_DisabledUp{};
    SFX SFX_DisabledDown{};
    bool IsToggle = false;

protected:
    void OnEnable() override;
    void OnStep() override { RefreshAnimatorFlags(); }
    void OnDisable() override { _pressed = _hovered = _dragging = false; }

    virtual void RefreshAnimatorFlags();

private:
    void Show(std::string_view parameter, bool value);
    void Click(const Vantel::PointerEvent& pointer);

    Vantel::Vec2 _dragStartPos;
    bool _dragging = false; ///< Beyond `DragDistance`.
    bool _pressed = false;
    bool _visible = true;
    bool _hovered = false;
    bool _toggled = false;
    bool _disabled = false;
    Vantel::Handle<Vantel::Animator> _animator;
};

} // namespace Pelmar::UI
