#pragma once

#include "engine/render/Renderer.h"

namespace Vantel {

/// Draws a ribbon through its points that always faces the camera, by default with the shader "Line". The texture
/// coordinate x runs along the line, and y across it.
class LineRenderer final : public Renderer {
public:
    static void Describe(Type<LineRenderer>& type);

    int PointCount() const { return static_cast<int>(_points.size()); }
    /// New points are at the origin.
    void SetPointCount(int count) { _points.resize(std::max(count, 0)); }
    /// Both throw for a bad index.
    Vec3 Point(int index) const { return _points.at(index); }
    void SetPoint(int index, Vec3 point) { _points.at(index) = point; }

    void Collect(DrawList& list) override;

private:
    std::string_view DefaultShader() const override { return "Line"; }

    std::vector<Vec3> _points; ///< In the object's own space.
    bool _loop = false;
    float _width = 0.05f;
    std::optional<float> _endWidth;
    Color _color = Color::White;
    std::optional<Color> _endColor;
    Shared<Mesh> _ribbon;
};

} // namespace Vantel
