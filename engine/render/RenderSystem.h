#pragma once

#include <functional>
#include <span>

#include "engine/render/Drawable.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/device/DrawCall.h"
#include "engine/runtime/Subsystem.h"
#include "engine/scene/Handle.h"

namespace Vantel {

class Light;

/// Renders the frame: the cameras, then the overlay. Where nobody watches the screen it goes through the same motions
/// without drawing, until someone asks for pixels.
class RenderSystem final : public Subsystem {
public:
    static RenderSystem& Get();

    void Run(Phase phase) override;

    /// Each is added when it is enabled, and must be removed before it goes.
    void Add(Drawable& drawable) { _drawables.push_back(&drawable); }
    void Remove(Drawable& drawable) { std::erase(_drawables, &drawable); }
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Light& light) { _lights.push_back(&light); }
    void Remove(Light& light) { std::erase(_lights, &light); }

    /// In the order of enabling.
    const std::vector<Handle<Camera>>& Cameras() const { return _cameras; }

    /// Hands over the screen's pixels once the running frame, or between frames the next one, has been rendered.
    /// The picture has the device's resolution; without a device it is black.
    void CaptureScreen(std::function<void(const Pixmap&)> onCaptured) { _captures.push_back(std::move(onCaptured)); }

    /// Whether anyone will see the running frame, as far as is known before it is rendered.
    bool WillDraw() const;

    /// Whether what is being rendered now, in a frame or in catching up, is drawn and not only gone through.
    bool IsDrawing() const;

    /// If the last frame was not drawn, draws the target textures of its cameras now, for one who is about to use them.
    void CatchUp(const Camera* except = nullptr);

    /// A texture with undefined content that nobody else holds. Letting go of it gives it back.
    Shared<RenderTexture> Scratch(Vec2 size, RenderTextureOptions options);

    /// The material that all share who name none, by its shader. Empty where the package lacks that shader.
    Shared<Material> DefaultMaterial(std::string_view shader);

    /// Counts the frames rendered, drawn or not.
    std::uint64_t FrameNumber() const { return _frameNumber; }

private:
    friend class CameraPass;

    struct PooledTexture {
        Shared<RenderTexture> texture;
        std::uint64_t lastUsed;
    };

    void RenderFrame();
    /// How many of the screen's cameras, in their order, draw nothing that will be seen: the overlay hides them, or a
    /// later one clears the whole screen. None where game code could change that while they draw.
    std::size_t HiddenScreenCameras(std::span<const Handle<Camera>> cameras);
    void RenderOverlay();
    std::vector<Handle<Camera>> CamerasInOrder() const;
    void Collect(DrawList& list);
    Lighting LightsFor(LayerMask layers, Vec3 eye) const;

    std::vector<Drawable*> _drawables;
    std::vector<Handle<Camera>> _cameras;
    std::vector<Light*> _lights;
    std::vector<std::function<void(const Pixmap&)>> _captures;
    /// The memory of the last frame's screen, while frames are read one after another.
    std::vector<Color32> _screenStorage;
    std::vector<PooledTexture> _scratch;
    std::vector<std::pair<std::string, Shared<Material>>> _defaultMaterials;
    std::uint64_t _frameNumber = 0;
    bool _behind = false;
};

} // namespace Vantel
