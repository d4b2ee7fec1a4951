/*
 * Blurs one camera's picture behind another by drawing it back and forth between two textures. At
 * the start it swaps the material for a shared copy, makes both textures and joins the hook. From
 * then on each call of the hook renders `ARCamera` into `BlurSource`, blurs it and shows it.
 */
#include "media/camera/BlurRenderer.h"

#include "engine/canvas/RawImage.h"
#include "engine/device/Screen.h"
#include "engine/reflect/Type.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "media/camera/Blitter.h"
#include "media/camera/MaterialService.h"

using namespace Vantel;

namespace Pelmar::Utils {
namespace {

Shared<RenderTexture> HalfScreenTexture() {
    // Halving a side of one pixel gives 0, so 1 is the least.
    return MakeShared<RenderTexture>(std::max(Screen::Width() / 2, 1), std::max(Screen::Height() / 2, 1));
}

} // namespace

void BlurRenderer::Describe(Type<BlurRenderer>& type) {
    type.Field("ARCamera", &BlurRenderer::ARCamera);
    type.Field("BlurAmount", &BlurRenderer::BlurAmount);
    type.Field("BlurCam", &BlurRenderer::BlurCam);
    type.Field("BlurImage", &BlurRenderer::BlurImage);
    type.Field("BlurMat", &BlurRenderer::BlurMat);
}
VANTEL_TYPE(BlurRenderer);

void BlurRenderer::OnStart() {
    BlurMat = Services::Service::Get<Services::MaterialService>()->GetSharedInstancedMaterial(BlurMat);
    BlurSource = HalfScreenTexture();
    _blurTarget = HalfScreenTexture();
    BlurCam->PostRenderHook.Add(this, &BlurRenderer::PostRender);
    BlurImage->SetTexture(BlurSource);
}

void BlurRenderer::PostRender(Vec2 corner, Vec2 size, bool b) {
    // Kept so that the camera's own renders go where they went before.
    const Shared<RenderTexture> usualTarget = ARCamera->TargetTexture();
    ARCamera->SetTargetTexture(BlurSource);
    ARCamera->Render();
    ARCamera->SetTargetTexture(usualTarget);
    BlurBackground(corner, size, b);
    BlurImage->SetTexture(BlurSource);
}

void BlurRenderer::BlurBackground(Vec2, Vec2, bool) {
    const Painter::Scope restore;
    // The count is even, so the swaps bring the result back to the texture that began as
    // `BlurSource`. With `BlurAmount` 2 the offsets are 0.5, 1.5, 2.5 and 3.5 texels; zero or less
    // leaves the picture sharp.
    for (std::int64_t pass = 0; pass < std::int64_t{2} * BlurAmount; ++pass) {
        const Vec2 offset = BlurSource->TexelSize() * (static_cast<float>(pass) + 0.5f);
        BlurMat->SetTexture("_BlurSource", BlurSource);
        BlurMat->SetVector("_BlurParams", {offset, -offset});
        Services::Blitter::SafeBlit(_blurTarget, BlurMat, /*clear*/ true);
        std::swap(BlurSource, _blurTarget);
    }
}

} // namespace Pelmar::Utils
