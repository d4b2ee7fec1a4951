/*
 * Makes a halo from the bright parts of a picture and lays it over that picture. The source is
 * extracted into the largest of four scratch levels, shrunk down the chain, grown back up it, and
 * combined from levels[0]. One material serves all the passes, so its values have to be set before
 * the blit that reads them.
 */
#include "engine/render/effects/Glow.h"

#include <array>

#include "engine/reflect/Type.h"
#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"

namespace Vantel {
namespace {

// These are the pass numbers given to Blit, so their order must match the passes in the shader.
enum GlowPass { Extract, Shrink, Grow, Combine };

constexpr std::size_t Levels = 4;
/// The height of the largest level, in pixels. Each further level has half of it.
constexpr float HaloHeight = 270;
/// Blurring spreads a thin line's light so far that it has to be made up for.
constexpr float Gain = 2.2f;

} // namespace

void Glow::Describe(Type<Glow>& type) {
    type.Field("tint", &Glow::_tint);
    type.Field("intensity", &Glow::_intensity);
    type.Field("threshold", &Glow::_threshold);
}
VANTEL_TYPE(Glow);

void Glow::OnCreate() {
    _material = MakeShared<Material>(Shader::Find("Engine/Glow"));
}

void Glow::OnRenderImage(const Shared<RenderTexture>& source, const Shared<RenderTexture>& destination) {
    std::array<Shared<RenderTexture>, Levels> levels;
    // Scales the longer side to HaloHeight: 1920 by 1080 gives 270 by about 152, and the next
    // level is half that.
    Vec2 size = source->Size() * (HaloHeight / std::max(source->Size().x, source->Size().y));
    for (Shared<RenderTexture>& level : levels) {
        level = RenderSystem::Get().Scratch(size, {.depth = false, .exact = true});
        size /= 2;
    }

    _material->SetFloat("_Threshold", _threshold);
    Blur(source, levels[0], Extract, levels[0]->TexelSize() / 4.0f);
    for (std::size_t i = 1; i < Levels; ++i) Blur(levels[i - 1], levels[i], Shrink, levels[i - 1]->TexelSize());
    for (std::size_t i = Levels - 1; i > 0; --i) Blur(levels[i], levels[i - 1], Grow, levels[i]->TexelSize() * 0.75f);

    // The strength travels in alpha: an opaque tint at intensity 1 gives 2.2.
    _material->SetColor(_tint.WithAlpha(_tint.a * _intensity * Gain));
    _material->SetTexture("_Halo", levels[0]);
    Painter::Get().Blit(source, destination, *_material, Combine);
    // Lets go of the scratch texture, which the material would otherwise hold until the next
    // frame.
    _material->SetTexture("_Halo", {});
}

void Glow::Blur(const Shared<RenderTexture>& from, const Shared<RenderTexture>& to, int pass, Vec2 step) {
    // Packs the step and its mirror image, (x, y) and (x, -y), which are the two diagonals.
    _material->SetVector("_Step", {step, step.x, -step.y});
    Painter::Get().Blit(from, to, *_material, pass);
}

} // namespace Vantel
