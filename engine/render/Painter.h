#pragma once

#include <span>

#include "engine/math/Rect.h"
#include "engine/render/Drawable.h"
#include "engine/render/device/DrawCall.h"
#include "engine/runtime/Subsystem.h"

namespace Vantel {

class RenderDevice;
class RenderTexture;

/// Draws at once, into the current target: for camera callbacks, image effects and compositing. An empty target is
/// the screen. Without a device, and inside a frame whose pixels nobody needs, it draws nothing.
class Painter final : public Subsystem {
public:
    static constexpr int AllPasses = -1;
    static constexpr Rect Whole{0, 0, 1, 1};

    /// Puts the target back as it was, when it goes out of scope.
    class Scope {
    public:
        Scope() : _target(Get()._target), _region(Get()._region) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { Get().SetTarget(std::move(_target), _region); }

    private:
        Shared<RenderTexture> _target;
        Rect _region;
    };

    static Painter& Get();
    Painter();

    const Shared<RenderTexture>& Target() const { return _target; }
    /// `region` is in fractions of the target's size.
    void SetTarget(Shared<RenderTexture> target, const Rect& region = Whole);

    /// Clears the depth, and the colour if one is given.
    void Clear(std::optional<Color> color);

    /// Draws as the camera that is rendering, or rendered last, sees it. A part or a pass that is not there throws.
    void DrawMesh(const Mesh& mesh, const Mat4& localToWorld, const Material& material, std::size_t part = 0,
                  int pass = AllPasses);
    /// Fills `area`, in fractions of the target, with the texture coordinates running from 0 to 1.
    void DrawQuad(const Material& material, const Rect& area = Whole, int pass = AllPasses);
    /// Joins the points, given in fractions of the target, with hairlines.
    void DrawPolyline(std::span<const Vec2> points, const Material& material);

    /// Makes `destination` the target and replaces its pixels with those of `source`.
    void Blit(const Shared<Texture>& source, const Shared<RenderTexture>& destination);
    /// Makes `destination` the target and covers it with the material, for which `source` is the main texture.
    void Blit(const Shared<Texture>& source, const Shared<RenderTexture>& destination, const Material& material,
              int pass = AllPasses);
    /// Blends `source` over the target.
    void Overlay(const Shared<Texture>& source);

private:
    friend class CameraPass;
    friend class RenderSystem;

    /// Directed at the current target; null while nothing is to be drawn.
    RenderDevice* Device() const;
    bool IsDrawing() const;
    /// Draws the camera's sky, where one is given, after the solids and behind them.
    void Draw(DrawList& list, const Shared<Shader>& replacement, const Camera* skyBehind = nullptr);
    /// Covers the view with a quad that stands in the world, so that a shader can tell each pixel's direction. Behind
    /// all, it shows only where nothing was drawn yet.
    void DrawSky(const Camera& camera, bool behindAll = false);
    /// Copying a picture onto a blank screen is many times faster than drawing it there.
    bool CopiedOntoBlankScreen(const DrawItem& item, const Texture* texture);
    void Fill(const Material& material, const Texture* texture, const Rect& area, int pass);
    void Submit(DrawCall call, int pass);

    Shared<RenderTexture> _target;
    Rect _region = Whole;
    Viewpoint _view;
    bool _idle = false;
    Shared<Mesh> _quad;
    Shared<Mesh> _strokes;
    Shared<Material> _plain;
    Shared<Material> _copy;
};

} // namespace Vantel
