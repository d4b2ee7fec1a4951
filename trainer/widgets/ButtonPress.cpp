/*
 * Fades a button's contents to `PressedAlpha` while it is held and back to 1 on release. `OnStart`
 * uses `registrationType` to choose one of three setters, and `Register` ties that setter to both
 * pointer events. The setters look up the children anew each time, so later additions are
 * included.
 */
#include "trainer/widgets/ButtonPress.h"

#include <cmath>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/pointer/PointerRelay.h"
#include "engine/device/Device.h"
#include "engine/math/Color.h"
#include "engine/reflect/Type.h"
#include "engine/render/Material.h"

using namespace Vantel;

namespace KavrenTrainer {
namespace {

constexpr float PressedAlpha = 0.2f;
constexpr float EPSILON = 0.001f;
constexpr std::string_view LEVEL_NUMBER = "Level_Number";

bool IsGrey(Color color) {
    return std::abs(color.r - color.g) < EPSILON;
}

} // namespace

void ButtonPress::Describe(Type<ButtonPress>& type) {
    type.Field("registrationType", &ButtonPress::registrationType);
}
VANTEL_TYPE(ButtonPress);

void ButtonPress::OnStart() {
    // On other platforms no relay is added, and the button does not fade.
    if (Device::GetPlatform() != Platform::Android && !Device::IsEditor()) return;
    if (registrationType == registrationTypeDefault) Register(&ButtonPress::SetMaterialAlpha);
    if (registrationType == registrationTypePretheme) Register(&ButtonPress::SetImageAlpha);
    if (registrationType == registrationTypeLevel) Register(&ButtonPress::SetLevelNumberAlpha);
}

void ButtonPress::Register(void (ButtonPress::*setAlpha)(float)) {
    const Handle<PressRelay> relay = Object().AddComponent<PressRelay>();
    relay->OnPress.Add(this, [this, setAlpha](const PointerEvent&) { (this->*setAlpha)(PressedAlpha); });
    // Release sets 1 and not the earlier alpha, so a child that was translucent at rest becomes
    // opaque after the first press.
    relay->OnRelease.Add(this, [this, setAlpha](const PointerEvent&) { (this->*setAlpha)(1); });
}

void ButtonPress::SetMaterialAlpha(float alpha) {
    for (const Handle<Image>& image : Object().GetComponentsInChildren<Image>()) {
        // A copy, since the material may be that of every other image.
        const Shared<Material> material = image->GetMaterial()->Copy();
        material->SetColor(material->GetColor().WithAlpha(alpha));
        // Each press and each release gives the image a fresh copy, so a reference to its earlier
        // material no longer affects it.
        image->SetMaterial(material);
    }
}

void ButtonPress::SetImageAlpha(float alpha) {
    for (const Handle<Image>& image : Object().GetComponentsInChildren<Image>()) image->SetAlpha(alpha);
}

// Depends on the order of the children. Texts before the one named `Level_Number` are left alone;
// it and those after it are faded, except where `IsGrey` holds. With `Title`, `Level_Number` and
// `Score`, the last two change. If `IsGrey` holds for the number itself, `afterNumber` stays false
// and `Score` is left alone too.
void ButtonPress::SetLevelNumberAlpha(float alpha) {
    bool afterNumber = false;
    for (const Handle<Text>& text : Object().GetComponentsInChildren<Text>()) {
        if ((!afterNumber && text->Name() != LEVEL_NUMBER) || IsGrey(text->GetColor())) continue;
        text->SetAlpha(alpha);
        afterNumber = true;
    }
}

} // namespace KavrenTrainer
