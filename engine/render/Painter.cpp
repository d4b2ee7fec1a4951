/*
 * Turns meshes, quads, lines, pictures and whole draw lists into draw calls for the device. The
 * public drawing methods fill in a DrawCall and end in Submit, which checks it and sends its
 * passes one by one; Clear and the direct copies go to the device themselves. Target, region, view
 * and idle flag are shared state: CameraPass and RenderSystem, as friends, can set the view and
 * the flag around their work. The target reaches the device only when Device is called.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/device/RenderDevice.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Engine.h"

namespace Vantel {
namespace {

/// In the pixels of the phone's screen: one pixel of a window of half its size.
constexpr float HairlineWidth = 2;

/// The lights without the lamps whose reach ends short of the item's box, which would add nothing to its pixels; the
/// others keep their order, so that what they add comes out the same to the last bit.
Lighting LampsReaching(const Lighting& lights, const DrawItem& item) {
    Lighting reached = lights;
    // Only the count is reset. Lamps that reach the item are packed to the front, and what lies
    // beyond the count is left over and must not be read.
    reached.lampCount = 0;
    const Bounds box = item.mesh->GetBounds().Transformed(item.localToWorld);
    const Vec3 center = box.Center();
    const Vec3 extent = (box.max - box.min) / 2.0f;
    for (std::size_t i = 0; i < lights.lampCount; ++i) {
        const Vec4& place = lights.lampPlaces[i];
        // How far the lamp lies outside the box along each axis, 0 where it is within. With a box
        // from -1 to 1 on each axis, a lamp at (4, 0, 0) gives (3, 0, 0): a reach of 2 in w falls
        // short, a reach of 4 does not.
        const Vec3 outside = glm::max(glm::abs(Vec3{place} - center) - extent, Vec3{0});
        // A little to spare, for the rounding of the corners that the rasteriser interpolates between.
        if (glm::length(outside) >= place.w * 1.001f) continue;
        reached.lampPlaces[reached.lampCount] = place;
        reached.lampColors[reached.lampCount++] = lights.lampColors[i];
    }
    return reached;
}

/// Sees the unit square as the whole target.
Viewpoint Flat() {
    // Doubles and shifts, so that 0 lands on -1, 0.25 on -0.5 and 1 on 1 in clip space.
    return {.worldToClip = Compose({-1, -1, 0}, {}, {2, 2, 1}), .time = static_cast<float>(Clock::Now())};
}

} // namespace

Painter& Painter::Get() {
    return Engine::Get<Painter>();
}

Painter::Painter()
    : _quad(MakeShared<Mesh>()),
      _strokes(MakeShared<Mesh>()),
      _plain(MakeShared<Material>()),
      _copy(MakeShared<Material>(Shader::Find("Engine/Copy"))) {
    Geometry square;
    square.AddQuad(Whole);
    _quad->SetGeometry(std::move(square));
}

bool Painter::IsDrawing() const {
    return !_idle && Engine::Backend<RenderDevice>();
}

// Points the device at the target anew on each call, since SetTarget only notes it down. Whatever
// draws must get its device here, or it may land in an earlier target.
RenderDevice* Painter::Device() const {
    if (!IsDrawing()) return nullptr;
    RenderDevice* device = Engine::Backend<RenderDevice>();
    device->SetTarget(_target.Get(), _region);
    return device;
}

void Painter::SetTarget(Shared<RenderTexture> target, const Rect& region) {
    _target = std::move(target);
    _region = region;
}

void Painter::Clear(std::optional<Color> color) {
    if (RenderDevice* device = Device()) device->Clear(color);
}

void Painter::DrawMesh(const Mesh& mesh, const Mat4& localToWorld, const Material& material, std::size_t part,
                       int pass) {
    const Texture* texture = material.MainTexture().Get();
    Submit({mesh, part, *material.GetShader(), 0, material, texture, localToWorld, Color::White, _view}, pass);
}

void Painter::DrawQuad(const Material& material, const Rect& area, int pass) {
    Fill(material, material.MainTexture().Get(), area, pass);
}

void Painter::DrawPolyline(std::span<const Vec2> points, const Material& material) {
    if (!IsDrawing()) return;
    // The region's size in pixels. Directions and widths are worked out in pixels and divided back
    // into fractions, or lines would be thicker one way than the other where the region isn't
    // square.
    const Vec2 pixels = (_target ? _target->Size() : Screen::Size()) * _region.Size();
    // Takes back the memory of the previous polyline. With fewer than two points the loop adds
    // nothing, and Submit skips the empty part.
    Geometry strokes = _strokes->Recycle();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 &from = points[i - 1], &to = points[i];
        const Vec2 along = Normalized((to - from) * pixels);
        // Half the width to each side. On a region of 200 by 100 pixels a level line gets an
        // offset of (0, 0.01), one pixel up and one down.
        const Vec2 left = Vec2{-along.y, along.x} * (HairlineWidth / 2) / pixels;
        strokes.AddQuad({{from - left, 0}}, {{from + left, 0}}, {{to + left, 0}}, {{to - left, 0}});
    }
    _strokes->SetGeometry(std::move(strokes));
    Submit({*_strokes, 0, *material.GetShader(), 0, material, nullptr, Mat4{1}, Color::White, Flat()}, 0);
}

void Painter::Blit(const Shared<Texture>& source, const Shared<RenderTexture>& destination) {
    SetTarget(destination);
    // Going straight across spares a pass over every pixel, and resolving a multisampled picture first.
    const auto* picture = dynamic_cast<const RenderTexture*>(source.Get());
    // Asked for after SetTarget, so that the device is already directed at the destination. When
    // the source is no render texture, or the device declines the copy, the quad below does the
    // work.
    RenderDevice* device = Device();
    if (picture && device && device->Copy(*picture, destination.Get())) return;
    Fill(*_copy, &*source, Whole, AllPasses);
}

void Painter::Blit(const Shared<Texture>& source, const Shared<RenderTexture>& destination, const Material& material,
                   int pass) {
    SetTarget(destination);
    Fill(material, &*source, Whole, pass);
}

void Painter::Overlay(const Shared<Texture>& source) {
    Fill(*_plain, &*source, Whole, 0);
}

void Painter::Fill(const Material& material, const Texture* texture, const Rect& area, int pass) {
    // Scales the unit square to the area's size and moves it to the area's lower corner.
    const Mat4 placement = Compose({area.Min(), 0}, {}, {area.Size(), 1});
    Submit({*_quad, 0, *material.GetShader(), 0, material, texture, placement, Color::White, Flat()}, pass);
}

void Painter::DrawSky(const Camera& camera, bool behindAll) {
    // Halfway between the clip planes, so that neither cuts the quad away.
    const float distance = (camera.NearClip() + camera.FarClip()) / 2;
    const Vec3 corner = camera.ViewportToWorld({0, 0, distance});
    const Vec3 across = camera.ViewportToWorld({1, 0, distance}) - corner;
    const Vec3 up = camera.ViewportToWorld({0, 1, distance}) - corner;
    // The columns carry the unit quad onto the view: x along its width, y along its height, and
    // the origin to its corner. The third is perpendicular to both, which keeps the matrix
    // invertible.
    const Mat4 placement{Vec4{across, 0}, Vec4{up, 0}, Vec4{Normalized(glm::cross(across, up)), 0}, Vec4{corner, 1}};
    // DrawMesh takes its view from _view, so the flags are set there for this one draw and put
    // back to their usual values afterwards.
    _view.useDepth = behindAll;
    _view.behindAll = behindAll;
    DrawMesh(*_quad, placement, *camera.Sky());
    _view.useDepth = true;
    _view.behindAll = false;
}

// Sorts the list and submits it: solids first, then the sky if there is one, then everything else.
// Items without a material get the plain one, which is written into the caller's list.
void Painter::Draw(DrawList& list, const Shared<Shader>& replacement, const Camera* skyBehind) {
    std::vector<std::tuple<bool, int, float, std::size_t>> sequence;
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        DrawItem& item = list.items[i];
        if (!item.material) item.material = _plain;
        const float depth = (list.worldToClip * (item.localToWorld * Vec4{item.center, 1})).z;
        // A depth that is not a number has no place in an order, and sorting with it would be
        // undefined.
        if (std::isnan(depth) || item.part >= item.mesh->Parts().size()) continue;
        const bool solid = !list.IsOverlay() && item.material->GetShader()->IsSolid();
        // False sorts before true, so solids lead. Within the same order, solids at depths 2 and 5
        // are drawn as 2, 5 and the others as 5, 2, so that blending builds up from the back. The
        // index settles ties in favour of the list's order.
        sequence.emplace_back(!solid, item.order, solid ? depth : -depth, i);
    }
    std::ranges::sort(sequence);

    for (const auto& place : sequence) {
        const bool solid = !std::get<bool>(place);
        // The exchange empties skyBehind, so the sky is drawn once, ahead of the first item that
        // isn't solid. A list without such items gets it after the loop.
        if (!solid && skyBehind) DrawSky(*std::exchange(skyBehind, nullptr), true);
        const DrawItem& item = list.items[std::get<std::size_t>(place)];
        const Shader& shader = replacement ? *replacement : *item.material->GetShader();
        const Texture* texture = item.texture ? item.texture.Get() : item.material->MainTexture().Get();
        if (list.IsOverlay() && CopiedOntoBlankScreen(item, texture)) continue;
        Viewpoint view = _view;
        // Trimmed in a copy, as the next item may be within reach of lamps that this one is not.
        if (view.lights.lampCount > 0) view.lights = LampsReaching(view.lights, item);
        Submit({*item.mesh, item.part, shader, 0, *item.material, texture, item.localToWorld, item.tint, view},
               AllPasses);
    }
    if (skyBehind) DrawSky(*skyBehind, true);
}

bool Painter::CopiedOntoBlankScreen(const DrawItem& item, const Texture* texture) {
    const auto* picture = dynamic_cast<const RenderTexture*>(texture);
    RenderDevice* device = Device();
    // The copy itself comes last in the chain, so it is made only when all the conditions before
    // it hold.
    return item.fillsScreen && item.tint == Color::White && picture && device && !_target && _region == Whole &&
           device->CopyOntoBlankScreen(*picture);
}

void Painter::Submit(DrawCall call, int pass) {
    const std::size_t passes = call.program.Passes().size();
    // AllPasses is ruled out first because -1 turns into a huge number in the cast. Any other
    // negative pass does too, and so throws.
    if (pass != AllPasses && static_cast<std::size_t>(pass) >= passes) {
        throw std::out_of_range("The shader [" + call.program.Name() + "] has no pass " + std::to_string(pass));
    }
    // A missing part throws here. Both checks come before the device is asked for, so mistakes
    // show even in frames that aren't drawn.
    if (call.shape.Parts().at(call.part).count == 0) return;
    RenderDevice* device = Device();
    for (call.pass = 0; device && call.pass < passes; ++call.pass) {
        if (pass == AllPasses || call.pass == static_cast<std::size_t>(pass)) device->Draw(call);
    }
}

} // namespace Vantel
