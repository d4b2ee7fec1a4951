/*
 * Sends a camera's picture through a texture to a raw image, and copies two colours from the data
 * asset to the glow and the image at each step. Colours left clear are filled in on start.
 */
#include "shell/visualizers/VisualizerRenderer.h"

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

using namespace Vantel;

void VisualizerRenderer::Describe(Type<VisualizerRenderer>& type) {
    type.Field("_rawImage", &VisualizerRenderer::_rawImage);
    type.Field("_visualizerData", &VisualizerRenderer::_visualizerData);
}
VANTEL_TYPE(VisualizerRenderer);

void VisualizerRenderer::OnStart() {
    const auto picture = MakeShared<RenderTexture>(TextureSize, TextureSize, RenderTextureOptions{.depth = false});
    GetComponent<Camera>()->SetTargetTexture(picture);
    _rawImage->SetTexture(picture);

    Pelmar::VisualizerData& colors = *_visualizerData;
    if (colors.GlowEdgeColor == Color::Clear) colors.GlowEdgeColor = Color::White;
    // Read before `OnStep` first overwrites the image's colour. It is stored in the shared asset,
    // so other holders of that asset see it too.
    if (colors.GlowCenterColor == Color::Clear) colors.GlowCenterColor = _rawImage->GetColor();
}

void VisualizerRenderer::OnStep() {
    _glow->SetTint(_visualizerData->GlowEdgeColor);
    _rawImage->SetColor(_visualizerData->GlowCenterColor);
}
