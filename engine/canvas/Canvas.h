#pragma once

#include <memory>
#include <tuple>

#include "engine/canvas/RectTransform.h"

namespace Vantel {

class Camera;
class CanvasDrawing;
class CanvasTree;

enum class CanvasSpace { Screen, World };

/// The root of an interface: it draws the graphics on and below its object in tree order, and offers them to the
/// pointer. A canvas below another one stands on its own.
///
/// A screen canvas covers the screen. It keeps its transform's scale at 1 and its origin at the bottom left, so world
/// units on it are canvas units, whatever the resolution. It is drawn over all cameras or, when it has a camera, as
/// part of that one's picture. A world canvas is an ordinary rectangle in the scene, seen by every camera that sees its
/// layer and touched through its own camera or else the main one.
class Canvas final : public RectComponent {
public:
    static void Describe(Type<Canvas>& type);
    Canvas();
    ~Canvas() override;

    CanvasSpace Space() const { return _space; }
    /// Whether it is drawn over all cameras.
    bool IsOverlay() const { return _space == CanvasSpace::Screen && !_camera; }
    /// A higher one is drawn later and hit first.
    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }
    const Handle<Camera>& GetCamera() const { return _camera; }
    void SetCamera(Handle<Camera> camera) { _camera = camera; }
    /// How far in front of its camera a screen canvas lies: what is nearer hides it.
    float Distance() const { return _distance; }

    /// Pixels a canvas unit; 1 without a `CanvasScaler` and in the world.
    float ScaleFactor() const;

    /// The line of sight through a screen pixel, in the canvas's own space; nothing when no camera shows the canvas.
    std::optional<Ray> SightLine(Vec2 pixel) const;
    /// The way back, for a point in the canvas's own space; nothing behind the camera either.
    std::optional<Vec2> CanvasToScreen(Vec3 point) const;
    /// The canvas of the greater rank is in front: overlays, then by camera, by order and by nearness, as it is drawn.
    std::tuple<float, int, float> Rank() const;

    /// Gives a screen canvas the screen's size.
    void FitToScreen();
    /// The graphics as they stand now. It is worked out again only after something on the canvas has changed.
    const CanvasTree& Tree();

private:
    void OnCreate() override { FitToScreen(); }
    void OnEnable() override;
    void OnDisable() override;
    Handle<Camera> ViewingCamera() const;

    CanvasSpace _space = CanvasSpace::Screen;
    int _order = 0;
    Handle<Camera> _camera;
    float _distance = 1;
    std::unique_ptr<CanvasTree> _tree;
    std::unique_ptr<CanvasDrawing> _drawing;
};

} // namespace Vantel
