/*
 * Runs the frame in the draw phase: cameras with target textures, then those on the screen, then
 * the overlay, then the captures. A frame that nobody needs runs the same cameras with Painter's
 * idle flag set and is marked as behind, so that CatchUp can later draw the target textures on
 * demand. The frame number ties this together: it dates visibility and the use of scratch
 * textures. Drawables and lights are held as plain pointers, so they must be removed before they
 * are destroyed.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <utility>

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/render/Shader.h"
#include "engine/render/device/RenderDevice.h"
#include "engine/render/frame/CameraPass.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Fault.h"

namespace Vantel {
namespace {

/// How many frames a scratch texture is kept after its last use.
constexpr std::uint64_t ScratchLifetime = 120;

// The storage goes in to be reused for the picture; without a device it is dropped and a black
// picture of the screen's size is made.
Pixmap ReadScreen(RenderDevice* device, std::vector<Color32> storage) {
    if (!device) return {Screen::Width(), Screen::Height(), Color32::From(Color::Black)};
    return device->Read(nullptr, std::move(storage));
}

} // namespace

RenderSystem& RenderSystem::Get() {
    return Engine::Get<RenderSystem>();
}

void RenderSystem::Add(Camera& camera) {
    _cameras.emplace_back(&camera);
}

void RenderSystem::Remove(Camera& camera) {
    std::erase(_cameras, Handle{&camera});
}

bool RenderSystem::WillDraw() const {
    const RenderDevice* device = Engine::Backend<RenderDevice>();
    return device && (device->IsWatched() || !_captures.empty());
}

bool RenderSystem::IsDrawing() const {
    return Painter::Get().IsDrawing();
}

void RenderSystem::Run(Phase phase) {
    if (phase != Phase::Draw) return;
    RenderDevice* device = Engine::Backend<RenderDevice>();
    // Asked before the captures are taken out, since a waiting capture is itself a reason to draw.
    const bool drawn = WillDraw();
    // Requests made from here on, by a capture's callback for instance, land in the emptied list
    // and wait for the next run.
    const auto captures = std::exchange(_captures, {});

    // Counted up before rendering, so that sightings and scratch textures are stamped with this
    // frame's number.
    ++_frameNumber;
    // While this is false CatchUp returns at once, so reading a texture in mid-frame doesn't set
    // the cameras off again.
    _behind = false;
    Painter::Get()._idle = !drawn;
    Contain([&] { RenderFrame(); });
    // Cleared between frames too, or catching up would draw nothing.
    Painter::Get()._idle = false;
    _behind = device && !drawn;
    std::erase_if(_scratch, [&](const PooledTexture& kept) {
        // An exact one is large, and served a photograph.
        return kept.lastUsed + (kept.texture->Options().exact ? 1 : ScratchLifetime) < _frameNumber;
    });

    if (captures.empty()) {
        // Once nobody asks for frames, the memory of a whole screen isn't kept.
        _screenStorage = {};
    } else {
        // Frames read one after another, as the host reads those that it times, share the memory of their pixels.
        Contain([&] {
            Pixmap screen = ReadScreen(device, std::move(_screenStorage));
            for (const auto& capture : captures) Contain([&] { capture(screen); });
            _screenStorage = std::move(screen).TakePixels();
        });
    }
    // Comes after the screen has been read for the captures.
    if (device) device->EndFrame();
}

void RenderSystem::RenderFrame() {
    Painter& painter = Painter::Get();
    painter.SetTarget({});
    painter.Clear(Color::Black);
    // Those with a target texture come first, and their pictures may be used anywhere. The others are drawn on the
    // screen, and those whose pixels the overlay or a later camera would replace only go through the motions, as in
    // a frame that nobody sees.
    const std::vector<Handle<Camera>> cameras = CamerasInOrder();
    std::optional<std::size_t> hidden;
    std::size_t onScreen = 0;
    for (const Handle<Camera>& camera : cameras) {
        // The list is a copy, so a camera may have gone or been switched off by the time its turn
        // comes.
        if (!camera || !camera->IsActiveAndEnabled()) continue;
        const bool drawsOnScreen = !camera->TargetTexture();
        // Worked out once, when the first screen camera comes up, and so after the cameras with
        // target textures have run and changed what they may.
        if (drawsOnScreen && !hidden) {
            std::vector<Handle<Camera>> screen;
            std::ranges::copy_if(cameras, std::back_inserter(screen), [](const Handle<Camera>& other) {
                return other && other->IsActiveAndEnabled() && !other->TargetTexture();
            });
            hidden = HiddenScreenCameras(screen);
        }
        const bool idle = painter._idle;
        // With three screen cameras and 2 hidden, the first two run idle and the third draws. A
        // frame that is idle as a whole stays so for all of them.
        painter._idle = idle || (drawsOnScreen && onScreen++ < *hidden);
        CameraPass::Run(*camera);
        painter._idle = idle;
    }
    RenderOverlay();
}

std::size_t RenderSystem::HiddenScreenCameras(std::span<const Handle<Camera>> cameras) {
    // When nothing is drawn all cameras are idle already, and there is nothing to gain.
    if (!Painter::Get().IsDrawing() || cameras.empty()) return 0;
    // Game code that runs while a camera draws could change what covers what after all.
    for (const Handle<Camera>& camera : cameras) {
        if (camera->OnPreCull.HasListeners() || camera->OnPreRender.HasListeners() ||
            camera->OnPostRender.HasListeners()) {
            return 0;
        }
        const auto effects = ImageEffect::ActiveOn(*camera);
        if (!std::ranges::all_of(effects, [](const auto& effect) { return effect->OnlyReworksPicture(); })) return 0;
    }
    if (std::ranges::any_of(_drawables, [](Drawable* drawable) { return drawable->HidesScreen(); })) {
        return cameras.size();
    }
    // One that clears all of the screen replaces whatever those before it drew.
    const auto last = std::ranges::find_if(cameras.rbegin(), cameras.rend(), [](const Handle<Camera>& camera) {
        const ClearMode clear = camera->GetClearMode();
        return (clear == ClearMode::Sky || clear == ClearMode::SolidColor) && camera->ViewportRect() == Painter::Whole;
    });
    // Everything before the last camera that clears the screen is hidden. If that is the second of
    // three, rend - last is 2 and the result 1.
    return last == cameras.rend() ? 0 : static_cast<std::size_t>(cameras.rend() - last) - 1;
}

void RenderSystem::RenderOverlay() {
    Painter& painter = Painter::Get();
    if (!painter.IsDrawing()) return;
    // Maps pixels to clip space: on a screen 1920 wide, x = 960 lands on 0. The z scale of 0 gives
    // items the same depth, which leaves their order and their place in the list to decide in
    // Draw.
    DrawList list{.worldToClip = Compose({-1, -1, 0}, {}, {2.0f / Screen::Size(), 0})};
    Collect(list);
    const Viewpoint last =
        std::exchange(painter._view, {.worldToClip = list.worldToClip, .time = static_cast<float>(Clock::Now())});
    painter.Draw(list, {});
    // Later calls of DrawMesh are to see what the last camera saw, not the overlay's flat view.
    painter._view = last;
}

void RenderSystem::CatchUp(const Camera* except) {
    // Cleared before any camera runs, so a texture read during the catching up can't start it
    // again, and a second request finds nothing left to do.
    if (!std::exchange(_behind, false)) return;
    for (const Handle<Camera>& camera : CamerasInOrder()) {
        if (camera && camera.Get() != except && camera->TargetTexture()) CameraPass::Run(*camera);
    }
}

std::vector<Handle<Camera>> RenderSystem::CamerasInOrder() const {
    std::vector<Handle<Camera>> cameras = _cameras;
    std::ranges::stable_sort(cameras, {}, [](const Handle<Camera>& camera) {
        // False sorts first, which puts cameras with a target texture ahead. A depth that is not a
        // number counts as 0, as it would upset the sorting, and the stable sort leaves equal
        // depths in the order of enabling.
        return std::pair{!camera->TargetTexture(), std::isnan(camera->Depth()) ? 0 : camera->Depth()};
    });
    return cameras;
}

void RenderSystem::Collect(DrawList& list) {
    const bool drawing = Painter::Get().IsDrawing();
    for (Drawable* drawable : _drawables) {
        // Done even when nothing is drawn, so that visibility doesn't depend on whether anyone
        // watches.
        drawable->NoteView(list);
        if (drawing) Contain([&] { drawable->Collect(list); });
    }
}

Lighting RenderSystem::LightsFor(LayerMask layers, Vec3 eye) const {
    std::vector<const Light*> lights;
    std::ranges::copy_if(_lights, std::back_inserter(lights),
                         [&](const Light* light) { return layers.Has(light->Object().GetLayer()); });
    return Light::Combine(lights, eye);
}

Shared<RenderTexture> RenderSystem::Scratch(Vec2 size, RenderTextureOptions options) {
    // A size that rounds to 0 becomes 1, and one beyond the largest side is cut down to it.
    const int width = Clamp(RoundToInt(size.x), 1, Pixmap::MaxSide);
    const int height = Clamp(RoundToInt(size.y), 1, Pixmap::MaxSide);
    for (auto& [texture, lastUsed] : _scratch) {
        const bool fits = texture->Width() == width && texture->Height() == height && texture->Options() == options;
        // The pool's own reference counts as one, so more than that means somebody still uses the
        // texture.
        if (!fits || texture.Pointer().use_count() > 1) continue;
        lastUsed = _frameNumber;
        // The previous holder may have left another filter behind.
        texture->SetFilter(TextureFilter::Bilinear);
        return texture;
    }
    _scratch.push_back({MakeShared<RenderTexture>(width, height, options), _frameNumber});
    return _scratch.back().texture;
}

Shared<Material> RenderSystem::DefaultMaterial(std::string_view shader) {
    for (const auto& [name, material] : _defaultMaterials) {
        if (name == shader) return material;
    }
    const Shared<Shader> found = Shader::Find(shader);
    // A shader that isn't found is remembered with an empty material, so it is looked up only
    // once.
    return _defaultMaterials.emplace_back(shader, found ? MakeShared<Material>(found) : nullptr).second;
}

} // namespace Vantel
