/*
 * Turns a shape given by a few measures into triangles. Build first rejects counts and ranges that
 * make no shape, then passes boxes, planes, extrusions and tubes to makers of their own. The round
 * solids and free profiles go through Profile, which draws half of their cross-section in radius
 * and height, and Lathe turns that line about the y axis.
 */
#include "tools/packer/mesh/Primitive.h"

#include "engine/reflect/Type.h"
#include "tools/packer/mesh/Solids.h"

namespace Vantel::Packer {
namespace {

constexpr int RoundSegments = 32;
constexpr int PipeSegments = 10;
constexpr int MaxSegments = 512;

/// The steps that `degrees` of a circle take, of which the whole takes `segments`.
int StepsFor(float degrees, int segments) {
    // Rounds up, so that a part of a circle is no coarser than the whole: 100 degrees at 32
    // segments is 8.9, which makes 9. The lower limit matters because the steps are divided by
    // later, the upper one for arcs of more than a turn.
    return Clamp(CeilToInt(segments * std::abs(degrees) / 360), 1, MaxSegments);
}

// Latitudes from 0 to 90 give a dome with a flat base. At -90 and 90 the arc already ends on the
// axis, and the closing points add nothing that shows.
Outline SphereProfile(const Primitive& sphere, int segments) {
    const Vec2 span = sphere.latitude;
    auto points = Outline::Arc({}, sphere.radius, span.x, span.y, StepsFor(span.y - span.x, segments));
    // A segment is closed by flat faces.
    points.insert(points.begin(), {0, points.front().y});
    points.emplace_back(0, points.back().y);
    return Outline{points, false}.Rounded(sphere.round);
}

Outline CapsuleProfile(const Primitive& capsule, int segments) {
    // Half of the straight part. At height 2 and radius 0.5 the caps are centred 0.5 above and
    // below the origin; a capsule no taller than it is wide becomes a sphere.
    const float reach = std::max(capsule.height / 2 - capsule.radius, 0.0f);
    const int steps = StepsFor(90, segments);
    auto points = Outline::Arc({0, -reach}, capsule.radius, -90, 0, steps);
    for (const Vec2& point : Outline::Arc({0, reach}, capsule.radius, 0, 90, steps)) points.push_back(point);
    return {points, false};
}

Outline CylinderProfile(const Primitive& cylinder, float topRadius) {
    const float half = cylinder.height / 2;
    const float inner = cylinder.innerRadius;
    // The outer side is walked upwards, so that it faces outwards. With an inner radius the line
    // closes round the wall of a pipe; otherwise it starts and ends on the axis.
    return Outline{{{inner, -half}, {cylinder.radius, -half}, {topRadius, half}, {inner, half}}, inner > 0}.Rounded(
        cylinder.round);
}

Outline Profile(const Primitive& solid, int segments) {
    switch (solid.shape) {
        case Shape::Sphere: return SphereProfile(solid, segments);
        case Shape::Capsule: return CapsuleProfile(solid, segments);
        case Shape::Cylinder: return CylinderProfile(solid, solid.topRadius.value_or(solid.radius));
        case Shape::Cone: return CylinderProfile(solid, solid.topRadius.value_or(0));
        case Shape::Torus: {
            const int sides = solid.tubeSegments.value_or(PipeSegments);
            return {Outline::Arc({solid.radius, 0}, solid.thickness / 2, 0, 360, sides), true};
        }
        // Walking inwards puts the outside above, so the disc faces up.
        case Shape::Disc: return {{{solid.radius, 0}, {solid.innerRadius, 0}}, false};
        default: return Outline{solid.points, false}.Rounded(solid.round);
    }
}

} // namespace

void Primitive::Describe(Type<Primitive>& type) {
    type.Field("shape", &Primitive::shape);
    type.Field("size", &Primitive::size);
    type.Field("radius", &Primitive::radius);
    type.Field("topRadius", &Primitive::topRadius);
    type.Field("innerRadius", &Primitive::innerRadius);
    type.Field("height", &Primitive::height);
    type.Field("thickness", &Primitive::thickness);
    type.Field("round", &Primitive::round);
    type.Field("arc", &Primitive::arc);
    type.Field("latitude", &Primitive::latitude);
    type.Field("points", &Primitive::points);
    type.Field("path", &Primitive::path);
    type.Field("segments", &Primitive::segments);
    type.Field("tubeSegments", &Primitive::tubeSegments);
}

Geometry Primitive::Build() const {
    if (segments && (*segments < 1 || *segments > MaxSegments))
        throw std::invalid_argument("segments must be from 1 to 512");
    if (tubeSegments && (*tubeSegments < 3 || *tubeSegments > MaxSegments))
        throw std::invalid_argument("tubeSegments must be from 3 to 512");
    if (arc.y <= arc.x || latitude.y <= latitude.x) throw std::invalid_argument("an arc or a latitude must rise");
    Geometry geometry;
    switch (shape) {
        case Shape::Group: return geometry;
        case Shape::Box: return RoundedBox(size, round);
        case Shape::Quad: geometry.AddQuad(Rect::FromCorners(size / -2.0f, size / 2.0f)); return geometry;
        case Shape::Plane: return Plane({size.x, size.z}, segments.value_or(1));
        case Shape::Extrusion: return Extrude(Outline{points, true}.Rounded(round), thickness, round / 2);
        case Shape::Tube: return Tube(path, thickness / 2, segments.value_or(PipeSegments));
        default:
            const int around = segments.value_or(RoundSegments);
            // One count serves both directions: by default a whole sphere has 32 steps about the
            // axis and 16 from pole to pole.
            return Lathe(Profile(*this, around), arc.x, arc.y, StepsFor(arc.y - arc.x, around));
    }
}

} // namespace Vantel::Packer
