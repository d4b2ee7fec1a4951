#pragma once

#include "engine/math/Color.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"
#include "trainer/theme/Theme.h"

namespace Vantel {
class Image;
class Sprite;
class Text;
} // namespace Vantel

namespace KavrenTrainer {

class ThemeController;

enum class UI_TYPE { IMAGE, TEXT, BUTTON };

/// Gives the text or image on its object the theme's message or picture, and the theme's colours. It does so at its
/// start, and again whenever a theme is applied.
class ThemedUI final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<ThemedUI>& type);

    /// A text takes the primary colour. An image is drawn in both: see the shader "Sprites/ColorReplacement".
    bool colorized = false;

    void Init();

private:
    void OnStart() override { Init(); }
    void SetAsset();
    void Dress(Vantel::Text& text);
    void Dress(Vantel::Image& image);

    Vantel::Handle<ThemeController> controller;
    THEME_ASSET asset = THEME_ASSET::NONE; ///< With `NONE` the element keeps its own content.
    UI_TYPE type = UI_TYPE::IMAGE;
    float alpha = 1;
    Vantel::Shared<Vantel::Sprite> sprite;
    Vantel::Color primary;
    Vantel::Color secondary;
};

} // namespace KavrenTrainer
