#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Matrix.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace Vantel {

class Material;
class RenderTexture;
class Shader;

/// What a camera does before it draws. `Sky` covers the view with the camera's sky material.
enum class ClearMode { Sky, SolidColor, Depth, Nothing };

enum class DepthTextureMode { None, Depth, DepthNormals };
enum class RenderingPath { Forward, Deferred };

/// Wishes that game code passes from camera to camera. The engine keeps them, but has only one way of drawing.
struct CameraHints {
    DepthTextureMode depthTexture = DepthTextureMode::None;
    RenderingPath renderingPath = RenderingPath::Forward;
    bool occlusionCulling = false;
    bool highDynamicRange = false;
    bool dynamicResolution = false;
};

/// Draws the layers of its culling mask, looking along its forward axis. Every frame the cameras that have a target
/// texture render first, then those of the screen, each group by rising depth.
///
/// Its events and image effects run in every frame, whether or not that frame's pixels are drawn. A screen or viewport
/// point starts at the bottom left, and its z is the distance in front of the camera.
class Camera final : public Component {
public:
    static constexpr std::string_view MainTag = "MainCamera";

    static void Describe(Type<Camera>& type);

    /// The first enabled camera whose object has the main tag; empty without one.
    static Handle<Camera> Main();

    Event<> OnPreCull;
    Event<> OnPreRender;
    /// Raised before the image effects, with the `Painter` directed at the camera's picture.
    Event<> OnPostRender;

    ClearMode GetClearMode() const { return _clearMode; }
    void SetClearMode(ClearMode mode) { _clearMode = mode; }
    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }
    /// Drawn as a quad over the whole view, so it may as well be a flat picture. Without one the background shows.
    const Shared<Material>& Sky() const { return _sky; }
    void SetSky(Shared<Material> sky) { _sky = std::move(sky); }

    LayerMask CullingMask() const { return _cullingMask; }
    void SetCullingMask(LayerMask mask) { _cullingMask = mask; }
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    /// In fractions of the target.
    Rect ViewportRect() const { return _viewportRect; }
    void SetViewportRect(Rect rect) { _viewportRect = rect; }
    /// Empty for the screen.
    const Shared<RenderTexture>& TargetTexture() const { return _targetTexture; }
    void SetTargetTexture(Shared<RenderTexture> target) { _targetTexture = std::move(target); }
    /// While there is one, everything is drawn with it.
    const Shared<Shader>& ReplacementShader() const { return _replacementShader; }
    void SetReplacementShader(Shared<Shader> shader) { _replacementShader = std::move(shader); }
    /// Whether the edges of solid things are smoothed. Such a camera shares no depth with the others.
    bool Antialiasing() const { return _antialiasing; }
    void SetAntialiasing(bool antialiasing) { _antialiasing = antialiasing; }
    CameraHints& Hints() { return _hints; }
    const CameraHints& Hints() const { return _hints; }
    /// The share of the target's width and of its height that the picture takes while the hints allow dynamic
    /// resolution, from 0.25 to 1. The picture is stretched over its target; so a 3D view can take fewer pixels than
    /// the controls over it, which keep all of theirs.
    float ResolutionScale() const { return _resolutionScale; }
    void SetResolutionScale(float scale) { _resolutionScale = scale; }

    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    /// Half the height of an orthographic view.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float NearClip() const { return _nearClip; }
    void SetNearClip(float distance) { _nearClip = distance; }
    float FarClip() const { return _farClip; }
    void SetFarClip(float distance) { _farClip = distance; }

    /// The viewport in the pixels of the target texture or of the screen.
    Rect PixelRect() const;
    float Aspect() const;
    Mat4 Projection() const;
    /// Overrules the settings above, until it is given nothing.
    void SetProjection(std::optional<Mat4> projection) { _projection = projection; }
    /// Takes no account of scale.
    Mat4 WorldToCamera() const;

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    /// Both start on the near plane.
    Ray ViewportRay(Vec2 point) const;
    Ray ScreenRay(Vec2 point) const;

    /// Renders now, even while disabled. Does nothing from within its own rendering.
    void Render();

private:
    friend class CameraPass;

    void OnEnable() override;
    void OnDisable() override;

    Vec2 ScreenToViewport(Vec2 point) const;

    ClearMode _clearMode = ClearMode::SolidColor;
    Color _background = Color::Black;
    Shared<Material> _sky;
    LayerMask _cullingMask;
    float _depth = 0;
    Rect _viewportRect{0, 0, 1, 1};
    Shared<RenderTexture> _targetTexture;
    Shared<Shader> _replacementShader;
    bool _antialiasing = true;
    CameraHints _hints;
    float _resolutionScale = 1;

    float _fieldOfView = 60;
    bool _orthographic = false;
    float _orthographicSize = 5;
    float _nearClip = 0.1f;
    float _farClip = 1000;
    std::optional<Mat4> _projection;

    bool _rendering = false;
};

} // namespace Vantel
