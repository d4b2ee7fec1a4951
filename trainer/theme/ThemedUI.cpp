/*
 * Dresses one text or image from the theme controller. `Init` finds the controller, copies its
 * colours and lets `SetAsset` choose the `Dress` for the element's type. It can run many times, at
 * the start and for each applied theme, so an element that started before any file was there is
 * put right later.
 */
#include "trainer/theme/ThemedUI.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/Type.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Scenes.h"
#include "trainer/theme/ShaderLibrary.h"
#include "trainer/theme/ThemeController.h"

using namespace Vantel;

namespace KavrenTrainer {

void ThemedUI::Describe(Type<ThemedUI>& description) {
    description.Field("asset", &ThemedUI::asset);
    description.Field("type", &ThemedUI::type);
    description.Field("colorized", &ThemedUI::colorized);
    description.Field("alpha", &ThemedUI::alpha);
}
VANTEL_TYPE(ThemedUI);

void ThemedUI::Init() {
    // The controller is kept after the first search. With none in the scene the element stays as
    // it is.
    if (!controller) controller = Scenes::Find<ThemeController>();
    if (!controller) return Log::Error("No Theme Controller Exists");
    primary = controller->Primary;
    secondary = controller->Secondary;
    SetAsset();
}

void ThemedUI::SetAsset() {
    // The object must have the component that `type` names, since the result is dereferenced.
    // `BUTTON` matches neither line and changes nothing.
    if (type == UI_TYPE::TEXT) Dress(*GetComponent<Text>());
    if (type == UI_TYPE::IMAGE) Dress(*GetComponent<Image>());
}

void ThemedUI::Dress(Text& text) {
    // A message the theme lacks comes back empty and blanks the text.
    if (asset != THEME_ASSET::NONE) text.SetText(controller->GetMessage(asset));
    if (colorized) text.SetColor(primary);
}

void ThemedUI::Dress(Image& image) {
    if (asset != THEME_ASSET::NONE) {
        Log::Info("Trying to get image for {}", EnumName(asset));
        sprite = controller->GetSpriteAsset(asset);
        image.SetSprite(sprite);
        // Without a sprite an image would be a solid block.
        image.SetEnabled(static_cast<bool>(sprite));
    }
    const Shared<Shader> shader = colorized ? ShaderLibrary::GetShader("Sprites/ColorReplacement") : nullptr;
    // An image that is not colorized, or whose shader is not found, keeps its present material.
    if (!shader) return;

    Log::Info("Colorized");
    Log::Info("alpha = {}", alpha);
    // Each dressing makes a new material, so one element's alpha and colours do not reach other
    // images.
    const auto material = MakeShared<Material>(shader);
    material->SetColor("_Color", Color::White.WithAlpha(alpha));
    material->SetColor("_PrimaryColor", primary);
    material->SetColor("_SecondaryColor", secondary);
    image.SetMaterial(material);
}

} // namespace KavrenTrainer
