/*
 * Collects coloured polylines in pixels and paints them when the camera beside it has rendered.
 * The drawing methods turn their shapes into point lists, which end up in one of two queues: one
 * lasts until it is cleared, the other is emptied after a paint. `OnCreate` registers the instance
 * and makes the material that painting needs.
 */
#include "ui/scene/ScreenSpaceDraw.h"

#include <stdexcept>

#include "core/twins/VenturisCopy.h"
#include "engine/device/Screen.h"
#include "engine/math/Math.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/render/Shader.h"

using namespace Vantel;

namespace Pelmar::Common {

template <class Copy>
void LineDrawer<Copy>::DrawLine(PointList points, Color color, bool drawOnce) {
    // An empty pointer is dropped here, so `Paint` can follow `Points` without a check.
    if (points) (drawOnce ? _linesToDrawOnce : _linesToDraw).push_back({std::move(points), color});
}

template <class Copy>
void LineDrawer<Copy>::DrawLine(Vec3 p0, Vec3 p1, Color color, bool drawOnce) {
    DrawLine(MakeShared<std::vector<Vec3>>(std::vector{p0, p1}), color, drawOnce);
}

template <class Copy>
void LineDrawer<Copy>::DrawLine(const std::vector<Vec2>& points, Color color, bool drawOnce) {
    const auto line = MakeShared<std::vector<Vec3>>();
    for (const Vec2& point : points) line->emplace_back(point, 0);
    DrawLine(line, color, drawOnce);
}

template <class Copy>
void LineDrawer<Copy>::DrawPoint(Vec3 p, float pSize, Color color, bool drawOnce) {
    const Vec3 across = Axis::Right * pSize;
    const Vec3 up = Axis::Up * pSize;
    // One stroke draws both bars: left to right, back to the centre, then up and down through it.
    DrawLine(MakeShared<std::vector<Vec3>>(std::vector{p - across, p + across, p, p + up, p - up}), color, drawOnce);
}

template <class Copy>
void LineDrawer<Copy>::DrawDirection(Vec2 dir, Vec2 posOffset, Color color, bool drawOnce) {
    // For a `dir` of length 1 the line goes the screen's longer side both ways from `posOffset`; a
    // shorter `dir` shortens it.
    const Vec2 reach = dir * std::max(Screen::Size().x, Screen::Size().y);
    DrawLine(std::vector{posOffset - reach, posOffset + reach}, color, drawOnce);
}

template <class Copy>
void LineDrawer<Copy>::DrawCircle(Vec2 center, float radius, int resolution, Color color, bool drawOnce) {
    if (resolution < 1) return;
    std::vector<Vec2> points;
    // The last round repeats the first corner to close the outline: a `resolution` of 4 gives 5
    // points.
    for (int i = 0; i <= resolution; ++i) {
        const float angle = 2 * Pi / resolution * i;
        points.push_back(center + Vec2{std::cos(angle), -std::sin(angle)} * radius);
    }
    DrawLine(points, color, drawOnce);
}

template <class Copy>
void LineDrawer<Copy>::ClearLines() {
    _linesToDraw.clear();
    _linesToDrawOnce.clear();
}

template <class Copy>
Handle<LineDrawer<Copy>>& LineDrawer<Copy>::Instance() {
    // Each `Copy` instantiates its own template and so has its own static handle.
    static Handle<LineDrawer> instance;
    return instance;
}

template <class Copy>
void LineDrawer<Copy>::OnCreate() {
    if (Instance()) throw std::logic_error("There is a ScreenSpaceDraw already");
    Instance() = this;
    _material = MakeShared<Material>(Shader::Find("Unlit/Color"));
    GetComponent<Camera>()->OnPostRender.Add(this, [this] { Paint(); });
}

template <class Copy>
void LineDrawer<Copy>::Paint() {
    // Returning before the clear keeps the one-frame lines queued while the component is off; they
    // show once it is on again.
    if (!IsActiveAndEnabled()) return;
    for (const LineToDraw& line : _linesToDraw) Paint(line);
    for (const LineToDraw& line : _linesToDrawOnce) Paint(line);
    _linesToDrawOnce.clear();
}

template <class Copy>
void LineDrawer<Copy>::Paint(const LineToDraw& line) {
    // Checked at each paint, since the caller shares the list and may have shortened it since.
    if (line.Points->size() < 2) return;
    std::vector<Vec2> shares;
    // Pixels become shares of the screen, and z is dropped: x 960 on a width of 1920 gives 0.5.
    for (const Vec3& point : *line.Points) shares.push_back(Vec2{point} / Screen::Size());
    _material->SetColor(line.Color);
    Painter::Get().DrawPolyline(shares, *_material);
}

// The template bodies are in this source file, so both copies have to be instantiated here for
// other files to link.
template class LineDrawer<HostCopy>;
template class LineDrawer<Venturis::VenturisCopy>;

} // namespace Pelmar::Common

VANTEL_TYPE(Pelmar::Utils::ScreenSpaceDraw);
