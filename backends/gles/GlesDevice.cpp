#include "backends/gles/GlesDevice.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "backends/gles/GlMesh.h"
#include "backends/gles/GlProgram.h"
#include "backends/gles/GlTexture.h"
#include "engine/render/Material.h"

namespace Vantel {

using namespace Gles;

namespace {

/// GL_BGRA_EXT, the order in which some drivers keep their framebuffers.
constexpr GLenum ReversedOrder = 0x80E1;

/// After about half a millisecond of sorting triangles into tiles, the rasteriser gets those to draw, mostly the sky,
/// the sea and the first meshes, while the rest are sorted. A target of a few thousand triangles is quicker drawn in
/// one share, and no target was quicker handed over a second time.
constexpr std::size_t HandOverAfter = 6500;

/// Passes once the rasteriser has drawn all that it was given before it was set.
class Fence {
public:
    Fence() = default;
    Fence(const Fence&) = delete;
    Fence& operator=(const Fence&) = delete;
    ~Fence() { glDeleteSync(_sync); }

    void Set() {
        glDeleteSync(_sync);
        _sync = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    }
    /// Without waiting, and without handing over anything.
    bool Passed() const { return !_sync || glClientWaitSync(_sync, 0, 0) != GL_TIMEOUT_EXPIRED; }

private:
    GLsync _sync = nullptr;
};

/// Mesa's rasteriser on the processor. A GPU is handed its work as it comes, and a tiling one would have to store its
/// tiles and load them again after a flush.
bool HoldsWorkUntilFlushed() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer && std::string_view{renderer}.starts_with("llvmpipe");
}

void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

void SetPipeline(const ShaderPass& pass, const DrawCall& call) {
    SetEnabled(GL_BLEND, pass.blend != BlendMode::Opaque);
    // Added light covers nothing, so it leaves the target's alpha alone.
    if (pass.blend == BlendMode::Add) glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    if (pass.blend == BlendMode::Alpha) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const bool behind = call.view.useDepth && call.view.behindAll;
    SetEnabled(GL_DEPTH_TEST, behind || (call.view.useDepth && pass.depth != DepthMode::Off));
    glDepthFunc(GL_LEQUAL);
    glDepthMask(pass.depth == DepthMode::Write && !behind);
    glDepthRangef(behind ? 1 : 0, 1);

    SetEnabled(GL_CULL_FACE, pass.cull != CullMode::None);
    glCullFace(pass.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    const bool mirrored = glm::determinant(glm::mat3{call.localToWorld}) < 0;
    glFrontFace(mirrored ? GL_CCW : GL_CW);
}

/// Swaps blue and red, and fills in alpha. The screen's alpha means nothing. Whole words at a time, so that the
/// compiler can do many at once: this takes a fifth of the time that a byte at a time does.
void ToRgb(std::vector<Color32>& pixels) {
    static_assert(sizeof(Color32) == sizeof(std::uint32_t));
    if constexpr (std::endian::native != std::endian::little) {
        for (Color32& pixel : pixels) pixel = {pixel.b, pixel.g, pixel.r, 255};
        return;
    }
    for (Color32& pixel : pixels) {
        std::uint32_t word = 0;
        std::memcpy(&word, &pixel, sizeof word);
        word = ((word >> 16) & 0xFFU) | (word & 0xFF00U) | ((word & 0xFFU) << 16) | 0xFF000000U;
        std::memcpy(&pixel, &word, sizeof word);
    }
}

void MakeOpaque(std::vector<Color32>& pixels) {
    for (Color32& pixel : pixels) pixel.a = 255;
}

} // namespace

struct GlesDevice::Objects {
    Copies<GlMesh> meshes;
    Copies<GlTexture> textures;
    Copies<std::map<GlProgram::Variant, GlProgram>> programs;
    Texture white{1, 1, {255, 255, 255, 255}};
    /// Set as drawing moves to another target, which hands over all that came before.
    Fence before;
};

GlesDevice::GlesDevice(GlSurface& surface) : _surface(surface) {}

GlesDevice::~GlesDevice() = default;

GlesDevice::Objects& GlesDevice::Gl() {
    if (!_objects) {
        _surface.MakeCurrent();
        glDisable(GL_DITHER);
        _handsOverEarly = HoldsWorkUntilFlushed();
        _objects = std::make_unique<Objects>();
    }
    return *_objects;
}

void GlesDevice::SetTarget(const RenderTexture* target, const Rect& region) {
    Gl();
    _target = target;
    _region = region;
}

void GlesDevice::BindTarget() {
    MoveTo(_target);
    if (_target) {
        Gl().textures.Of(*_target).BindForDrawing(*_target);
    } else {
        ClearScreen();
        _screenChanged = true;
    }
    const Vec2 size = _target ? _target->StoredSize() : Resolution();
    const auto pixel = [](float fraction, float side) { return RoundToInt(Clamp(fraction, -1.0f, 2.0f) * side); };
    const int left = pixel(_region.x, size.x);
    const int bottom = pixel(_region.y, size.y);
    const int width = std::max(pixel(_region.Max().x, size.x) - left, 0);
    const int height = std::max(pixel(_region.Max().y, size.y) - bottom, 0);
    glViewport(left, bottom, width, height);
    glScissor(left, bottom, width, height);
    SetEnabled(GL_SCISSOR_TEST, _region != Rect{0, 0, 1, 1});
}

void GlesDevice::ClearScreen() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const std::optional<Color> color = std::exchange(_screenClear, std::nullopt);
    if (!color) return;
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlesDevice::Clear(std::optional<Color> color) {
    if (!_target && _region == Rect{0, 0, 1, 1} && (color || _screenClear)) {
        // A later clear of the whole screen replaces the one before; one of the depth alone keeps its colour.
        if (color) _screenClear = color;
        _screenChanged = true;
        return;
    }
    BindTarget();
    if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void GlesDevice::Draw(const DrawCall& call) {
    const auto variant = GlProgram::Variant::For(call);
    const GlProgram& program = Gl().programs.Of(call.program).try_emplace(variant, call.program, variant).first->second;
    if (!program.IsUsable()) return;
    BindTextures(call);
    BindTarget();
    SetPipeline(call.program.Passes().at(call.pass), call);
    program.Use(call);
    Gl().meshes.Of(call.shape).Draw(call.shape, call.part);
    HandOverEarly(call.shape.Parts().at(call.part).count / 3);
}

void GlesDevice::MoveTo(const RenderTexture* target) {
    if (!_handsOverEarly || (_drawingInto && *_drawingInto == target)) return;
    _drawingInto = target;
    Gl().before.Set();
    _trianglesInTarget = 0;
    _handedOver = false;
}

void GlesDevice::HandOverEarly(std::size_t triangles) {
    if (!_handsOverEarly || _handedOver) return;
    _trianglesInTarget += triangles;
    // Handing over while the rasteriser still draws what came before would wait for it, as for a picture that a draw
    // here reads. It is tried again after the next draw.
    if (_trianglesInTarget < HandOverAfter || !Gl().before.Passed()) return;
    glFlush();
    _handedOver = true;
}

bool GlesDevice::Copy(const RenderTexture& source, const RenderTexture* destination) {
    const glm::ivec2 size = source.StoredSize();
    if (&source == destination || size != (destination ? destination->StoredSize() : Resolution())) return false;
    if (destination && destination->Options().multisampled) return false;
    // A multisampled picture is resolved on the way, and only into a texture: the screen's format may not match.
    if (!destination && source.Options().multisampled) return false;

    const GLuint from = Gl().textures.Of(source).LatestPixels(source);
    MoveTo(destination);
    if (destination) {
        Gl().textures.Of(*destination).BindForDrawing(*destination);
    } else {
        ClearScreen();
        _screenChanged = true;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    return true;
}

bool GlesDevice::CopyOntoBlankScreen(const RenderTexture& source) {
    const bool black = _screenClear && _screenClear->r == 0 && _screenClear->g == 0 && _screenClear->b == 0;
    return black && Copy(source, nullptr);
}

void GlesDevice::BindTextures(const DrawCall& call) {
    GLenum unit = GL_TEXTURE0;
    for (const ShaderProperty& property : call.program.Properties()) {
        if (property.kind != PropertyKind::Texture) continue;
        const Texture* texture = unit == GL_TEXTURE0 ? call.mainTexture : call.surface.GetTexture(property.name).Get();
        // Reading from the texture that is being drawn into is undefined.
        if (!texture || texture == _target) texture = &Gl().white;
        glActiveTexture(unit++);
        Gl().textures.Of(*texture).BindForSampling(*texture);
    }
}

Pixmap GlesDevice::Read(const RenderTexture* source, std::vector<Color32> storage) {
    Objects& objects = Gl();
    if (source) {
        objects.textures.Of(*source).BindForReading(*source);
    } else {
        ClearScreen();
    }
    const glm::ivec2 size = source ? source->StoredSize() : Resolution();
    Pixmap::CheckSize(size.x, size.y);
    std::vector<Color32> pixels = std::move(storage);
    pixels.resize(static_cast<std::size_t>(size.x) * size.y);
    // Read in the order that the framebuffer keeps, which may be many times faster; the swap costs nothing here.
    GLint format = 0;
    GLint type = 0;
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &format);
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_TYPE, &type);
    const bool reversed = format == ReversedOrder && type == GL_UNSIGNED_BYTE;
    glReadPixels(0, 0, size.x, size.y, reversed ? ReversedOrder : GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    reversed ? ToRgb(pixels) : MakeOpaque(pixels);
    return {size.x, size.y, std::move(pixels)};
}

void GlesDevice::EndFrame() {
    _drawingInto.reset();
    if (!_objects) return;
    if (_screenClear) ClearScreen();
    if (std::exchange(_screenChanged, false)) _surface.Present();
    _objects->meshes.FreeOrphans();
    _objects->textures.FreeOrphans();
    _objects->programs.FreeOrphans();
}

} // namespace Vantel
