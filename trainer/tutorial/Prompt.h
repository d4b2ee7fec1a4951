#pragma once

#include <string>

#include "engine/animation/Ease.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Transform.h"

namespace Vantel {
class Button;
class RectTransform;
class Text;
} // namespace Vantel

namespace KavrenTrainer {

/// The panel that slides in from the left with a line of instruction, and out to the right. Its button works only
/// between the two slides, and once.
class Prompt final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<Prompt>& type);

    Vantel::Event<> OnTransitionInComplete;
    Vantel::Event<> OnTransitionOutComplete;
    Vantel::Event<> OnPromptDismissed;
    bool transitionOutOnDismiss = true;

    void show();
    /// Does nothing while it is sliding out already.
    void hide();
    /// Stops the panel where it is, and forgets who was waiting for it to go.
    void release();

    void setText(std::string text);
    void showIcon1() { icon1->SetActive(true); }
    void hideIcon1() { icon1->SetActive(false); }
    void showIcon2() { icon2->SetActive(true); }
    void hideIcon2() { icon2->SetActive(false); }
    void showButtonIcon() { buttonIcon->SetActive(true); }
    void hideButtonIcon() { buttonIcon->SetActive(false); }
    Vantel::Transform& TiltIcon() const { return icon2->GetTransform(); }

private:
    void OnCreate() override;
    void Slide(float from, float to, Vantel::Ease ease, void (Prompt::*onComplete)());
    void PlaceAt(float x);
    void HandleSlidIn();
    void HandleSlidOut();
    void HandleDismiss();

    Vantel::Handle<Vantel::SceneObject> icon1;
    Vantel::Handle<Vantel::SceneObject> icon2;
    Vantel::Handle<Vantel::SceneObject> buttonIcon;
    Vantel::Handle<Vantel::Button> button;
    Vantel::Handle<Vantel::Text> promptText;
    Vantel::Handle<Vantel::RectTransform> rectTransform;
    Vantel::Handle<Vantel::RectTransform> parent; ///< As wide as the screen.
    bool offsetsDefined = false;                  ///< Whether the panel rests where it was authored.

    Vantel::Vec2 offsetMin;
    Vantel::Vec2 offsetMax;
    Vantel::Vec2 offsetDiff;
    bool _leaving = false;
};

} // namespace KavrenTrainer
