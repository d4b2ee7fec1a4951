/*
 * Rebuilds a ribbon mesh for the camera that is collecting, since its sideways direction depends
 * on where that camera looks from. Points are taken to world space, widened to a left and a right
 * vertex, and joined by quads to the pair before. The finished mesh goes to AddMesh.
 */
#include "engine/render/effects/LineRenderer.h"

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"

namespace Vantel {

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Base<Renderer>();
    type.Field("points", &LineRenderer::_points);
    type.Field("loop", &LineRenderer::_loop);
    type.Field("width", &LineRenderer::_width);
    type.Field("endWidth", &LineRenderer::_endWidth);
    type.Field("color", &LineRenderer::_color);
    type.Field("endColor", &LineRenderer::_endColor);
}
VANTEL_TYPE(LineRenderer);

void LineRenderer::Collect(DrawList& list) {
    if (_points.size() < 2 || !IsShownIn(list)) return;
    const Mat4 localToWorld = GetTransform().WorldMatrix();
    const float scale = glm::length(Vec3{localToWorld[0]});
    const Vec3 eye = list.camera->GetTransform().Position();
    const Vec3 forward = list.camera->GetTransform().Forward();
    const int count = PointCount();
    // Allows one step beyond either end. With four points in a loop, -1 gives point 3 and 4 gives
    // point 0; an open line repeats its end point.
    const auto at = [&](int i) {
        return TransformPoint(localToWorld, _points[_loop ? (i + count) % count : Clamp(i, 0, count - 1)]);
    };

    if (!_ribbon) _ribbon = MakeShared<Mesh>();
    Geometry geometry = _ribbon->Recycle();
    // A loop has one more segment, back to the start: four points make four quads, or three when
    // open. It is at least 1, so the division for t is sound.
    const int last = _loop ? count : count - 1;
    Vertex lastLeft, lastRight;
    for (int i = 0; i <= last; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(last);
        const Vec3 point = at(i);
        // Adding both neighbouring directions turns the ribbon's edge halfway at a corner.
        const Vec3 along = Normalized(at(i + 1) - point) + Normalized(point - at(i - 1));
        const Vec3 sight = list.camera->Orthographic() ? forward : point - eye;
        const float width = Lerp(_width, _endWidth.value_or(_width), t) * scale;
        const Vec3 side = Normalized(glm::cross(sight, along)) * (width / 2);
        const Color32 tint = Color32::From(Lerp(_color, _endColor.value_or(_color), t));
        const Vertex left{point + side, {t, 1}, tint};
        const Vertex right{point - side, {t, 0}, tint};
        if (i > 0) geometry.AddQuad(lastRight, lastLeft, left, right);
        lastLeft = left;
        lastRight = right;
    }
    _ribbon->SetGeometry(std::move(geometry));
    // The vertices are in world space already, so the matrix is the identity.
    AddMesh(list, _ribbon, Mat4{1});
}

} // namespace Vantel
