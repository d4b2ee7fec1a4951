/*
 * Routes the experience camera into a texture and shows that texture in a canvas image. Build()
 * makes the connection once and ends a frame later.
 */
#include "shell/panels/Panel_Background.h"

#include "engine/canvas/RawImage.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

using namespace Vantel;

namespace Pelmar {

void Panel_Background::PanelComponents::Describe(Type<PanelComponents>& type) {
    type.Field("ExperienceCamera", &PanelComponents::ExperienceCamera);
    type.Field("ExperienceBackground", &PanelComponents::ExperienceBackground);
}

void Panel_Background::Describe(Type<Panel_Background>& type) {
    type.Field("_panel", &Panel_Background::_panel);
}
VANTEL_TYPE(Panel_Background);

Routine Panel_Background::Build() {
    // The camera draws into the same texture that the image shows, so both must be given this one
    // object.
    const Shared<RenderTexture> picture = RenderTexture::OfScreenSize();
    _panel.ExperienceCamera->SetTargetTexture(picture);
    _panel.ExperienceBackground->SetTexture(picture);
    co_await NextFrame{};
}

} // namespace Pelmar
