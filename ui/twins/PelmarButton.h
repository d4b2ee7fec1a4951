#pragma once

#include "engine/scene/Event.h"
#include "ui/buttons/ButtonRules.h"
#include "ui/buttons/PelmarRayCatcher.h"
#include "ui/twins/WidgetKit.h"

namespace Vantel {
class Animator;
}

namespace Pelmar::Venturis {

/// Clicks by the same rule as the host's button, but its `Animator` is the store of its state: without one, and before
/// its first step, it reads as hidden and takes no press. While disabled it is silent, and hovering raises nothing.
class PelmarButton final : public UI::PelmarRayCatcher,
                           public Common::ButtonRules,
                           public Vantel::IPressHandler,
                           public Vantel::IDragHandler,
                           public Vantel::IHoverHandler {
public:
    using ButtonClickedEvent = Vantel::Event<>;
    using DragCallback = std::function<void(const Vantel::PointerEvent&)>;

    static void Describe(Vantel::Type<PelmarButton>& type);

    /// The graph's parameters. On an inactive object they read as false, and writing does nothing.
    bool IsPressed() const { return Read(AnimatorPressed); }
    bool IsVisible() const { return Read(AnimatorVisible); }
    bool IsHovered() const { return Read(AnimatorHovered); }
    bool IsToggled() const { return Read(AnimatorToggled); }
    bool IsDisabled() const { return Read(AnimatorDisabled); }
    void SetIsPressed(bool value) { Write(AnimatorPressed, value); }
    void SetIsVisible(bool value) { Write(AnimatorVisible, value); }
    void SetIsHovered(bool value) { Write(AnimatorHovered, value); }
    void SetIsToggled(bool value) { Write(AnimatorToggled, value); }
    void SetIsDisabled(bool value) { Write(AnimatorDisabled, value); }

    /// For bindings and for the widgets that the copies share.
    void SetVisible(bool visible) { Visible = visible; }
    void SetToggle(bool toggled) { Toggled = toggled; }
    void SetDisabled(bool disabled) { Disabled = disabled; }

    /// These three are copied to the graph in every step.
    bool Visible = true;
    bool Disabled = false;
    bool Toggled = false;

    bool IsToggle = false;
    SFXType SFX_Down{};
    SFXType SFX_Up{};
    ButtonClickedEvent OnDown;
    ButtonClickedEvent OnUp;
    Vantel::Event<bool> OnToggle;

    DragCallback OnDragBegin = [](const Vantel::PointerEvent&) {};
    DragCallback OnDragging = OnDragBegin;
    DragCallback OnDragEnd = OnDragBegin;
    Vantel::Vec2 DragStartPos;
    bool IsDragging = false; ///< Beyond `DragDistance`.

    Vantel::Handle<Vantel::Animator> Animator;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStep() override;

    void HandleDragBegin(const Vantel::PointerEvent& pointer) override;
    void HandleDrag(const Vantel::PointerEvent& pointer) override;
    void HandleDragEnd(const Vantel::PointerEvent& pointer) override;
    void HandlePress(const Vantel::PointerEvent&) override;
    void HandleEnter(const Vantel::PointerEvent&) override;
    void HandleExit(const Vantel::PointerEvent&) override { LetGo(); }
    void HandleRelease(const Vantel::PointerEvent&) override;

    bool HasGraph() const;
    bool Read(std::string_view parameter) const;
    void Write(std::string_view parameter, bool value);
    bool Responds() const { return IsVisible() && !IsDisabled(); }
    void LetGo();
};

} // namespace Pelmar::Venturis
